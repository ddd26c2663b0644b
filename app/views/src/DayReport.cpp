/*
 * Builds the day health report shown in the view's labels from a use time in minutes and four
 * grades: distance, posture, fatigue and attention. showToday reads the grades from the live
 * statistics objects and yesterday's minutes from the record store, while showYesterday reads
 * every value from the stored records. Both clear the sentence lists in beginEvaluation and then
 * run updateTexts. Each grade updater turns its number into a word, a style, an area tally and a
 * good or bad sentence. updateSummary then weighs the tallies into one verdict and resets them.
 * The setters must run before showToday, as its assertion requires.
 */
#include "views/DayReport.h"

#include <cstdlib>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "engine/DayRecord.h"
#include "engine/DayRecordStore.h"
#include "engine/DistanceGradeStats.h"
#include "engine/HalfHourSlot.h"
#include "engine/PostureGradeStats.h"
#include "engine/WorkTimeManager.h"
#include "ui_DayReport.h"
#include "widgets/TileGrade.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureIssue.h"

namespace {

// A use time of -1 shows "-" instead of hours and minutes, and updateSummary then adds no sentence
// about use time.
constexpr int kNoUse = -1;
// 480 minutes. At or under it the use time is praised; above it the summary notes the excess.
constexpr int kRecommendedMinutes = 8 * 60;
constexpr int kLongDayHours = 8;
// Normal grade words use kNormalGrade; a row flagged orange switches to kWorstGrade.
const char* const kNormalGrade = "font-size: 24px;color:rgba(0,0,0,204);";
const char* const kWorstGrade = "font-size: 24px;color:rgba(255,99,0,204);";

// The number and unit styles of the use time.
QString number(int value) {
    return QStringLiteral("<font style = 'font-size:30px;font-family:\"Gotham Book\";'>%1</font>").arg(value);
}
// The leading space separates the minutes from an hour figure drawn before them.
QString spacedNumber(int value) {
    return QStringLiteral("<font style = 'font-size:30px;font-family:\"Gotham Book\";'> %1</font>").arg(value);
}
QString unit(const QString& text) {
    return QStringLiteral("<font style = 'font-size:24px;font-family:FZLanTingHeiS-R-GB;'>%1</font>").arg(text);
}

}  // namespace

// The record store gets the same local time source, so its days match the dates this view computes
// from m_local.
DayReport::DayReport(QWidget* parent, const LocalTimeSource& local)
    : QWidget(parent),
      ui(std::make_unique<Ui::DayReport>()),
      m_local(local),
      recordStore(std::make_unique<DayRecordStore>(local)) {
    ui->setupUi(this);
}

DayReport::~DayReport() = default;

// A null manager is ignored and any earlier manager stays in use.
void DayReport::setWorkTimeManager(const WorkTimeManager* manager) {
    if (manager) workTimeManager = manager;
}

// These sources may be null. showGrade then shows "-" for that grade in either view and counts no
// area for it.
void DayReport::setDistanceGradeStats(DistanceGradeStats* stats) { distanceStats = stats; }
void DayReport::setPostureGradeStats(PostureGradeStats* stats) { postureStats = stats; }
void DayReport::setFatigueMonitor(const FatigueStatistics* stats) { fatigueStats = stats; }
void DayReport::setAttentionMonitor(const AttentionStatistics* stats) { attentionStats = stats; }

// The file is reloaded on every showing, so records written since the last report are seen.
void DayReport::loadRecords() { recordStore->load(QString::fromStdString(gDataDir) + QStringLiteral("/record.json")); }

// Only the sentence lists are cleared here; the area tallies are reset at the end of
// updateSummary.
void DayReport::beginEvaluation(const QString& day, const QString& comparisonDay, const QString& title) {
    dayName = day;
    comparisonDayName = comparisonDay;
    ui->labReport->setText(title);
    goodItems.clear();
    badItems.clear();
}

void DayReport::showToday() {
    // The report area hands the sources over before the first evaluation.
    Q_ASSERT(workTimeManager && distanceStats && postureStats && fatigueStats && attentionStats);
    beginEvaluation(tr("Today"), tr("yesterday"), tr("Today's Health Report"));
    usageMinutes = workTimeManager->totalMinutes();

    const QDate today = m_local.today();
    shownDay = today;
    loadRecords();
    DayRecord yesterday;
    // Yesterday's stored work time is the comparison for today's use time in updateSummary.
    recordStore->dayRecord(yesterday, today.addDays(-1));
    comparisonMinutes = yesterday.workTime;

    distanceGrade = distanceStats->dayGrade();
    postureGrade = postureStats->dayGrade();
    // Left at -1 when the statistics name no peak: no hour of an earlier evaluation.
    worstFatigueSlot = -1;
    // The peak half-hour index, if the statistics give one, feeds the fatigue sentence.
    fatigueGrade = fatigueStats->dayGrade(&worstFatigueSlot);
    attentionGrade = attentionStats->dayGrade();
    updateTexts();
}

bool DayReport::showYesterday() {
    beginEvaluation(tr("yesterday"), tr("the day before yesterday"), tr("Yesterday's health report"));

    const QDate today = m_local.today();
    loadRecords();
    DayRecord yesterday;
    recordStore->dayRecord(yesterday, today.addDays(-1));
    // Returns false, drawing no grades, when yesterday's record holds no score in any area.
    if (yesterday.YesterdayDistanceScore == 0 && yesterday.YesterdayPostureScore == 0 &&
        yesterday.YesterdayFatigueScore == 0 && yesterday.YesterdayAttentionScore == 0)
        return false;
    // Not a minute of use: nothing to report on, whatever the few samples graded.
    if (yesterday.workTime == 0) return false;

    DayRecord dayBefore;
    recordStore->dayRecord(dayBefore, today.addDays(-2));
    // shownDay decides whose record dominantPostureIssue reads for the posture sentence.
    shownDay = today.addDays(-1);
    comparisonMinutes = dayBefore.workTime;
    usageMinutes = yesterday.workTime;
    distanceGrade = yesterday.YesterdayDistanceScore;
    postureGrade = yesterday.YesterdayPostureScore;
    fatigueGrade = yesterday.YesterdayFatigueScore;
    attentionGrade = yesterday.YesterdayAttentionScore;
    // Stored index of the most tired half hour, range-checked in updateFatigueText.
    worstFatigueSlot = yesterday.fatigueInfo.time;
    updateTexts();
    return true;
}

void DayReport::updateTexts() {
    // Under a minute of use gives the day no grade: a few samples at start-up are no verdict, and
    // the report says "No data" as the other pages do.
    if (usageMinutes == 0) distanceGrade = postureGrade = fatigueGrade = attentionGrade = 0;
    updateWorkTimeText();
    // Cleared after the use time, which draws its own label, and before the four grade updaters
    // push their rows.
    shownGrades.clear();
    updateDistanceText();
    updatePostureText();
    updateFatigueText();
    updateAttentionText();
    // The four grades stand in one row: one size for all of them.
    showTileGrades(shownGrades);
    updateSummary();
}

// Area::None adds to no tally, so it leaves the verdict's average unchanged.
void DayReport::count(Area area) {
    switch (area) {
    case Area::Excellent: ++excellentAreas; break;
    case Area::Good: ++goodAreas; break;
    case Area::Poor: ++poorAreas; break;
    case Area::None: break;
    }
}

void DayReport::appendItem(const QString& text, bool good) {
    if (good)
        goodItems += text;
    else
        badItems += text;
}

// Example: 125 minutes gives h = 2 and r = 5, counting Excellent. 540 minutes gives h = 9,
// counting Poor.
void DayReport::updateWorkTimeText() {
    const int m = usageMinutes;
    if (m == kNoUse) {
        ui->labelTotalWorkTime->setText(
            QStringLiteral("<p style = 'font-family:\"Gotham Medium\";font-size:32px;'>-</p>"));
        return;
    }
    const int h = m / 60;
    const int r = m % 60;
    // Whole hours below 8, and 8 h 00 to 8 h 59, count for no area.
    if (r > 0 && h < kLongDayHours)
        count(Area::Excellent);
    else if (h > kLongDayHours)
        count(Area::Poor);

    // Two translation contexts: the long minute word when there are no hours, for example " 45
    // min", and the short one after hours, as in "2 hr 5 min".
    QString minutesUnit = tr("min", "long");
    QString text;
    if (h > 0) {
        minutesUnit = tr("min", "short");
        text = number(h) + unit(tr("hr"));
    }
    text += spacedNumber(r) + unit(minutesUnit);
    ui->labelTotalWorkTime->setText(text);
}

// A row with an empty word (a grade of 0 or any unlisted value) or a missing source shows "-" in
// the normal style, counts no area and adds no sentence.
void DayReport::showGrade(QLabel* label, bool sourceSet, const GradeRow& row) {
    QString word = tr("-");
    QString style = QString::fromLatin1(kNormalGrade);
    if (sourceSet && !row.word.isEmpty()) {
        word = row.word;
        if (row.orange) style = QString::fromLatin1(kWorstGrade);
        count(row.area);
        if (!row.sentence.isEmpty()) appendItem(row.sentence, row.good);
    }
    shownGrades.push_back({label, word, style});
}

// Grades 1 to 3 map to Excellent, Good and Poor. Only Poor is orange and goes to the note list.
void DayReport::updateDistanceText() {
    GradeRow row;
    switch (distanceGrade) {
    case 1:
        row = {tr("Excellent", "distance"), Area::Excellent, false, tr("Very good viewing distance from the screen. "),
               true};
        break;
    case 2:
        row = {tr("Good", "distance"), Area::Good, false, tr("Fairly adequate viewing distance from the screen. "),
               true};
        break;
    case 3:
        row = {tr("Poor", "distance"), Area::Poor, true, tr("Please do not sit too close to the screen. "), false};
        break;
    default: break;
    }
    showGrade(ui->labelDistanceGrade, distanceStats != nullptr, row);
}

void DayReport::updatePostureText() {
    GradeRow row;
    switch (postureGrade) {
    case 1:
        row = {tr("Excellent", "posture"), Area::Excellent, false,
               tr("You have maintained an excellent sitting posture. "), true};
        break;
    case 2:
        row = {tr("Good", "posture"), Area::Good, false,
               tr("You have maintained a good sitting posture most of the time. "), true};
        break;
    // The poor sentence names the most frequent posture issue in the shown day's record.
    case 3:
        row = {tr("Poor", "posture"), Area::Poor, true,
               tr("Your sitting posture is poor. You often sit %1. ").arg(dominantPostureIssue()), false};
        break;
    default: break;
    }
    showGrade(ui->labelPostureGrade, postureStats != nullptr, row);
}

void DayReport::updateFatigueText() {
    // worstFatigueSlot counts half hours from midnight. For example, slot 27 gives "13:00-14:00",
    // since 27 / 2 = 13.
    const auto tiredSentence = [this](const QString& degree) {
        // Without a peak half hour the sentence names no hour.
        if (worstFatigueSlot < 0 || worstFatigueSlot >= kHalfHourSlotsPerDay)
            return tr("You are %1 tired. ").arg(degree);
        return tr("You are %1 tired during %2:00-%3:00. ")
            .arg(degree, QString::number(worstFatigueSlot / 2), QString::number(worstFatigueSlot / 2 + 1));
    };
    GradeRow row;
    switch (fatigueGrade) {
    case 1: row = {tr("Good", "fatigue"), Area::Excellent, false, tr("Energetic all the time. "), true}; break;
    case 2: row = {tr("Fair", "fatigue"), Area::Good, false, tr("Energetic most of the time. "), true}; break;
    // Grade 3 counts as Poor but keeps the normal colour; only grade 4 is drawn orange.
    case 3: row = {tr("Poor", "fatigue"), Area::Poor, false, tiredSentence(tr("Moderate fatigue")), false}; break;
    case 4: row = {tr("Exhausted", "fatigue"), Area::Poor, true, tiredSentence(tr("Excessive fatigue")), false}; break;
    default: break;
    }
    showGrade(ui->labelFatigueGrade, fatigueStats != nullptr, row);
}

void DayReport::updateAttentionText() {
    GradeRow row;
    switch (attentionGrade) {
    case 1:
        row = {tr("Excellent", "attention"), Area::Excellent, false, tr("Very focused and attentive. "), true};
        break;
    case 2: row = {tr("Good", "attention"), Area::Good, false, tr("Distracted sometimes. "), true}; break;
    case 4: row = {tr("Poor", "attention"), Area::Poor, true, tr("Distracted frequently. "), false}; break;
    default: break;  // 3 does not occur; like any unknown grade it shows "-"
    }
    showGrade(ui->labelAttentionGrade, attentionStats != nullptr, row);
}

// Sums the posture amounts of the record for shownDay. HeadTilted and any other result fall
// through to "slanted".
QString DayReport::dominantPostureIssue() const {
    DayRecord day;
    recordStore->dayRecord(day, shownDay);
    PostureAmounts amounts;
    amounts.add(day);
    switch (::dominantPostureIssue(amounts)) {
    case PostureIssue::BodySlanted: return tr("lean forward");
    case PostureIssue::ShouldersSlouched: return tr("slouch your shoulders");
    case PostureIssue::HeadTilted: break;
    }
    return tr("slanted");
}

// Examples: 61 minutes gives "1 hour and 1 minute", 120 gives "2 hours" and 0 gives an empty
// string.
QString DayReport::formatDuration(int minutes) {
    const int h = minutes / 60;
    const int r = minutes % 60;
    QString hours;
    if (h == 1)
        hours = tr("%1 hour").arg(1);
    else if (h > 1)
        hours = tr("%1 hours").arg(h);
    if (r == 0) return hours;
    const QString mins = r == 1 ? tr("%1 minute").arg(1) : tr("%1 minutes").arg(r);
    if (h == 0) return mins;
    return tr("%1 and %2").arg(hours, mins);
}

void DayReport::updateSummary() {
    // Zero tallies means no grade and no use time counted, so there is no average to take.
    const int n = excellentAreas + goodAreas + poorAreas;
    if (n == 0) {
        ui->labelTodayState->setText(tr("No data"));
        return;
    }
    // Weighted mean of the areas. For example, one excellent, one good and two poor give (1.0 +
    // 0.8 + 1.0) / 4 = 0.7, which is "good".
    const double score = (poorAreas * 0.5 + goodAreas * 0.8 + excellentAreas * 1.0) / n;
    // Reset here so the next evaluation starts its tallies from zero.
    excellentAreas = goodAreas = poorAreas = 0;
    QString overall;
    if (score < 0.65)
        overall = tr("poor", "all state");
    else if (score < 0.85)
        overall = tr("good", "all state");
    else
        overall = tr("excellent", "all state");

    const int u = usageMinutes;
    const int c = comparisonMinutes;
    // An unknown use time gives no sentence about it; the verdict of the grades still shows.
    if (u != kNoUse && u <= kRecommendedMinutes) {
        appendItem(tr("Acceptable PC usage time"), true);
    } else if (u > kRecommendedMinutes) {
        // Example: u = 600 and c = 500 give over = "2 hours" and diff = "1 hour and 40 minutes",
        // with the "more than" sentence.
        const QString over = formatDuration(u - kRecommendedMinutes);
        const QString diff = formatDuration(std::abs(u - c));
        const QString onlyOver = tr("Your computer usage time is %1 more than the recommended 8 hours. ").arg(over);
        // With no comparison minutes, or an equal amount, only the excess over 8 hours is
        // reported.
        if (c < 1)
            appendItem(onlyOver, false);
        else if (c < u)
            appendItem(
                tr("You spent %1 more than %2.Your computer usage time is %3 more than the recommended 8 hours. ")
                    .arg(diff, comparisonDayName, over),
                false);
        else if (u < c)
            appendItem(
                tr("You spent %1 less than %2.Your computer usage time is %3 more than the recommended 8 hours. ")
                    .arg(diff, comparisonDayName, over),
                false);
        else
            appendItem(onlyOver, false);
    }

    // English, Korean and Spanish do not open the verdict with the day's name.
    if (gLanguageIndex == UiLanguage::English || gLanguageIndex == UiLanguage::Korean ||
        gLanguageIndex == UiLanguage::Spanish)
        dayName.clear();
    // The arguments fill %1, %2 and %3 in order, so the day's name (or nothing) comes first, then
    // the verdict, then the good sentences.
    QString summary = tr("%2Overall is %1. %3").arg(overall, dayName, goodItems);
    // Bad sentences go on their own line after "Note: ", and only when there are any.
    if (!badItems.isEmpty()) summary += QStringLiteral("<br/>") + tr("Note: ") + badItems;
    ui->labelTodayState->setText(
        QStringLiteral("<p style='line-height:27px;font-size:14px;color:rgba(0,0,0,204);'>%1</p>").arg(summary));
}
