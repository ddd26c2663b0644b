/*
 * Defines the attention, distance and posture pie report pages on top of a shared pie page. Each
 * page passes its own translation context, source text table, three level names and form details.
 * PastDayPiePage creates a PastDayGradeBar as the chart, labels its three slices with the
 * translated level names, and maps grades 1 to 3 onto the same names. Subclasses map a day's
 * record to three counts and write the report paragraph. The posture page also leaves out
 * unrecorded days and attaches a scaled breakdown of bad-posture amounts to the chart's last
 * slice.
 */
#include "views/PastDayPages.h"

#include "core/FeatureSettings.h"
#include "engine/PastDayCalculate.h"
#include "engine/PostureIssue.h"
#include "views/FatigueBar.h"
#include "views/PastDayGradeBar.h"

namespace {

// The source texts of each page in its own translation context (the form texts are Chinese, the
// texts set by the code English). Source texts are translation keys and stay as they are, slips
// included; the English translation words them properly.

const PastDayLevelPage::SourceTexts kAttentionTexts = {
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "注意力报告"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "在过去一周里，你的注意力水平良好。"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "过去7天"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", " 过去30天"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "良好"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "week"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "month"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "No data"),
    QT_TRANSLATE_NOOP("PastDayAttentionWgt", "-"),
};
// Level names are in slice order. verdictWord reads index grade - 1, so grade 1 gives the first
// name and grade 3 the last.
const char* const kAttentionLevels[3] = {QT_TRANSLATE_NOOP("PastDayAttentionWgt", "Excellent"),
                                         QT_TRANSLATE_NOOP("PastDayAttentionWgt", "Good"),
                                         QT_TRANSLATE_NOOP("PastDayAttentionWgt", "Poor")};

// Aggregate initialisation fills SourceTexts in member declaration order, so the ten entries must
// keep that order. QT_TRANSLATE_NOOP only marks each text for extraction; the lookup happens later
// in translated.
const PastDayLevelPage::SourceTexts kDistanceTexts = {
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "坐姿距离报告"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "在过去一周里，你的平均观看距离为45cm。"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "过去7天"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", " 过去30天"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "良好"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "week"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "month"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "No data"),
    QT_TRANSLATE_NOOP("PastDayDistanceWgt", "-"),
};
const char* const kDistanceLevels[3] = {QT_TRANSLATE_NOOP("PastDayDistanceWgt", "Excellent"),
                                        QT_TRANSLATE_NOOP("PastDayDistanceWgt", "Good"),
                                        QT_TRANSLATE_NOOP("PastDayDistanceWgt", "Poor")};

const PastDayLevelPage::SourceTexts kPostureTexts = {
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "健康坐姿报告"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "在过去一周里，你的坐姿总体良好。"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "过去7天"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", " 过去30天"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "良好"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "week"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "month"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "No data"),
    QT_TRANSLATE_NOOP("PastDayPostureWgt", "-"),
};
const char* const kPostureLevels[3] = {QT_TRANSLATE_NOOP("PastDayPostureWgt", "Excellent"),
                                       QT_TRANSLATE_NOOP("PastDayPostureWgt", "Good"),
                                       QT_TRANSLATE_NOOP("PastDayPostureWgt", "Poor")};

// Bad-posture amounts of the counted days, as stored.
PostureAmounts sumPostureAmounts(const QList<DayRecord>& days) {
    // Starts from a default PostureAmounts and adds every day passed in. Both callers pass only
    // counted days.
    PostureAmounts sum;
    for (const DayRecord& day : days) sum.add(day);
    return sum;
}

}  // namespace

// Every pie page has three levels and a new PastDayGradeBar, which the base constructor reparents
// into the form.
PastDayPiePage::PastDayPiePage(const char* context, const SourceTexts& texts, const char* const (&levels)[3],
                               const FormDetails& form, QWidget* parent)
    : PastDayLevelPage(context, 3, texts, form, new PastDayGradeBar, parent), m_levels(levels) {}

// The static_cast holds because the chart passed to the base constructor here is always a
// PastDayGradeBar.
PastDayGradeBar* PastDayPiePage::chart() const { return static_cast<PastDayGradeBar*>(chartWidget()); }

void PastDayPiePage::showShares(const QList<DayRecord>&, const QList<float>& shares) {
    QStringList labels;
    // Labels are translated on each call, in the page's context and in the same order as the level
    // counts.
    for (const char* level : m_levels) labels.append(translated(level));
    chart()->setData(shares, threeGradeColours(), labels);
}

int PastDayPiePage::grade(const PastDayCalculate& calculator) const { return calculator.grade(kGoodFrom, kPoorFrom); }

// Called only with grades 1 to 3, since updateTexts handles grade 0 before it gets here.
QString PastDayPiePage::verdictWord(int grade) const { return translated(m_levels[grade - 1]); }

// Attention

PastDayAttentionWgt::PastDayAttentionWgt(QWidget* parent)
    : PastDayPiePage("PastDayAttentionWgt", kAttentionTexts, kAttentionLevels, {25, 84, {344, 102, 313, 39}, "label_2"},
                     parent) {}

// focus, well and slack fill the first, second and third levels, matching Excellent, Good and
// Poor.
PastDayLevelPage::LevelCounts PastDayAttentionWgt::levelCounts(const DayRecord& day) const {
    return {day.attentionInfo.focus, day.attentionInfo.well, day.attentionInfo.slack};
}

QString PastDayAttentionWgt::paragraph(int grade, const QString& period, const QList<DayRecord>&) const {
    QString sentence;
    QString advice;
    switch (grade) {
    case 1:
        // The disambiguation argument gives each grade's sentence its own translation entry,
        // although the source text is the same.
        sentence = tr("In the past %1, your attention level was %2. ", "excellent").arg(period, blue(tr("excellent")));
        advice = tr("You were focused on your work or studies most of the time. ");
        break;
    case 2:
        sentence = tr("In the past %1, your attention level was %2. ", "good").arg(period, blue(tr("good")));
        advice = tr("You could stay focused on your work or studies most of the time. Keep it up. ");
        break;
    // The default branch covers grade 3 and any other value.
    default:
        sentence = tr("In the past %1, your attention level was %2. ", "poor").arg(period, blue(tr("poor")));
        advice =
            tr("You were unable to concentrate on your study or work most of the time. Please improve your "
               "concentration. ");
        break;
    }
    const QString note =
        tr("When we are focused, we can complete our tasks more quicklyand with fewer mistakes. Our productivityand "
           "quality of work increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest "
           "can give us the concentration we need when we return to our task. ");
    // The grade sentence and the advice run together, and the general note follows after a line
    // break.
    return sentence + advice + QStringLiteral("<br/>") + note;
}

// Distance

PastDayDistanceWgt::PastDayDistanceWgt(QWidget* parent)
    : PastDayPiePage("PastDayDistanceWgt", kDistanceTexts, kDistanceLevels, {21, 70, {344, 100, 313, 39}, "label_8"},
                     parent) {}

PastDayLevelPage::LevelCounts PastDayDistanceWgt::levelCounts(const DayRecord& day) const {
    return {day.distanceInfo.excellent, day.distanceInfo.good, day.distanceInfo.poor};
}

// Days with average 0 are left out of both the sum and the count, and the integer division
// truncates. For example, 44, 0 and 47 give 91 / 2 = 45.
int PastDayDistanceWgt::averageDistance(const QList<DayRecord>& days) {
    qint64 sum = 0;
    int measured = 0;
    for (const DayRecord& day : days) {
        if (day.distanceInfo.average == 0) continue;
        sum += day.distanceInfo.average;
        ++measured;
    }
    return measured == 0 ? 0 : static_cast<int>(sum / measured);
}

QString PastDayDistanceWgt::paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const {
    // No day with an average: no "0cm", the verdict alone.
    const int average = averageDistance(countedDays);
    const QString sentence =
        average > 0
            ? tr("In the past %1, your average viewing distance was %2. ").arg(period, blue(tr("%1cm").arg(average)))
            : QString();
    QString verdict;
    switch (grade) {
    case 1:
        verdict = tr("%1 viewing distance. Keep it up. ", "No Keep it up").arg(blue(tr("Excellent", "very good")));
        break;
    case 2:
        verdict = tr("%1 viewing distance, please keep it up! ", "No Keep it up").arg(blue(tr("Good", "promptStr")));
        break;
    default:
        // Grade 3 and any other value name the limit from kRecommendedDistanceCm.
        verdict = tr("You were often %1 to the screen(< %2cm). ")
                      .arg(blue(tr("too close")), QString::number(kRecommendedDistanceCm));
        break;
    }
    const QString note =
        tr("Based on ISO 9241-306:2018(E), the minimum safe viewing distance is 30cm and officially "
           "recommended viewing distance is 40cm. Sitting too close to the screen can harm your "
           "eyesight.");
    return sentence + verdict + QStringLiteral("<br>") + note;
}

// Posture

PastDayPostureWgt::PastDayPostureWgt(QWidget* parent)
    : PastDayPiePage("PastDayPostureWgt", kPostureTexts, kPostureLevels, {25, 70, {344, 100, 313, 39}, "label_8"},
                     parent) {}

// Days whose postureGoodTime is -1 are left out of the chart, the breakdown and the paragraph
// alike.
bool PastDayPostureWgt::countsDay(const DayRecord& day) const { return day.postureGoodTime != -1; }

PastDayLevelPage::LevelCounts PastDayPostureWgt::levelCounts(const DayRecord& day) const {
    return {day.postureInfo.excellent, day.postureInfo.good, day.postureInfo.poor};
}

void PastDayPostureWgt::showShares(const QList<DayRecord>& countedDays, const QList<float>& shares) {
    const PostureAmounts amounts = sumPostureAmounts(countedDays);
    const int bad = amounts.total();
    // With no shares or no bad-posture amount the breakdown is cleared, so the last slice's tip
    // falls back to its label and percent.
    if (shares.isEmpty() || bad <= 0) {
        chart()->clearPostureBreakdown();
    } else {
        // Head tilt, bent over and shoulder tilt fill the chart's second, third and fourth
        // placeholders in that order; the first is their sum.
        QList<int> breakdown = {amounts.headTilt, amounts.bentOver, amounts.shoulderTilt};
        // scaleToShare gets the last slice's share, which is the Poor level, plus the amounts'
        // total, and rewrites breakdown in place.
        PastDayCalculate::scaleToShare(shares.last(), breakdown, bad);
        chart()->setPostureBreakdown(breakdown);
    }
    // The base call then sends shares and labels to the chart. setData leaves the breakdown as it
    // is.
    PastDayPiePage::showShares(countedDays, shares);
}

QString PastDayPostureWgt::paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const {
    QString phrase;
    if (grade == 1) {
        phrase = tr("straight");
    } else {
        // For grades other than 1, the phrase names the dominant issue of the summed amounts. A
        // value outside the three cases leaves the phrase empty.
        switch (dominantPostureIssue(sumPostureAmounts(countedDays))) {
        case PostureIssue::BodySlanted: phrase = tr("with your body slanted"); break;
        case PostureIssue::ShouldersSlouched: phrase = tr("with your shoulders slouched"); break;
        case PostureIssue::HeadTilted: phrase = tr("with your head tilted"); break;
        }
    }
    QString verdict;
    switch (grade) {
    case 1:
        verdict = tr("Your sitting posture is generally %1, Keep it up. ", "excellent").arg(blue(tr("very good")));
        break;
    case 2: verdict = tr("Your sitting posture is generally %1. Keep it up. ", "good").arg(blue(tr("good"))); break;
    default:
        verdict = tr("Your sitting posture is generally %1. Please adjust your posture and sit up straight. ")
                      .arg(blue(tr("poor")));
        break;
    }
    // The verdict becomes the sentence's third argument, so it follows the posture phrase.
    const QString sentence = tr("In the past %1, you had sat up %2. %3").arg(period, blue(phrase), verdict);
    const QString note =
        tr("Try to maintain your head and neck in a straight line. A good sitting position is "
           "essential to promote a healthy back and spine.");
    return sentence + QStringLiteral("<br/>") + note;
}
