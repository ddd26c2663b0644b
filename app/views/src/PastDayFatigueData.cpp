/*
 * Fatigue variant of the past-days level page. It supplies four level colours and texts, reads
 * four fatigue counts from each day record, grades through fourLevelGrade with fixed thresholds,
 * and writes the summary paragraph. The paragraph can name the hour with the most counted days.
 * showShares passes the level shares to PastDayFatiguebar, with short words for the axis and
 * longer names for the tips.
 */
#include "views/PastDayFatigueData.h"

#include "engine/PastDayCalculate.h"
#include "views/PastDayFatiguebar.h"

namespace {

// Half-hour slots of a day, indexed 0 to 47.
constexpr int kSlotsPerDay = 48;

const QList<QColor> kLevelColours = {QColor(93, 213, 237), QColor(182, 202, 206), QColor(247, 216, 0),
                                     QColor(255, 142, 70)};

// Source texts are translation keys and stay as they are; the form texts are Chinese.
const PastDayLevelPage::SourceTexts kTexts = {
    QT_TRANSLATE_NOOP("PastDayFatigueData", "疲劳度报告"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "在过去一周里，你的疲劳程度良好。你大部分时间都精力充沛。"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "过去7天"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", " 过去30天"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "良好"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "以上信息仅供参考并非医疗建议，请始终咨询医生或者其他合格专业人士"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "week"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "month"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "No data"),
    QT_TRANSLATE_NOOP("PastDayFatigueData", "-"),
};

}  // namespace

PastDayFatigueData::PastDayFatigueData(QWidget* parent)
    : PastDayLevelPage("PastDayFatigueData", 4, kTexts, {25, 0, {344, 100, 319, 43}, "label_8"}, new PastDayFatiguebar,
                       parent) {}

// The cast holds because the constructor hands the base page a PastDayFatiguebar as its chart.
PastDayFatiguebar* PastDayFatigueData::chart() const { return static_cast<PastDayFatiguebar*>(chartWidget()); }

PastDayLevelPage::LevelCounts PastDayFatigueData::levelCounts(const DayRecord& day) const {
    const auto& f = day.fatigueInfo;
    // The order sober, mild, moderate, severe matches the colour and word order Good to Exhausted.
    return {f.sober, f.mild, f.moderate, f.severe};
}

// Only the shares are used; the days are ignored.
void PastDayFatigueData::showShares(const QList<DayRecord>&, const QList<float>& shares) {
    chart()->setData(shares, kLevelColours, {tr("Good"), tr("Fair"), tr("Poor"), tr("Exhausted")},
                     {tr("Good"), tr("Mild Fatigue"), tr("Moderate Fatigue"), tr("Severe Fatigue")});
}

int PastDayFatigueData::grade(const PastDayCalculate& calculator) const {
    return calculator.fourLevelGrade(kFairFrom, kPoorFrom, kExhaustedFrom);
}

// Grades 1 to 3 are named and any other value reads as Exhausted. The "Upper" context lets
// capitalised words translate apart from the lowercase ones used in the paragraph.
QString PastDayFatigueData::verdictWord(int grade) const {
    switch (grade) {
    case 1: return tr("Good", "Upper");
    case 2: return tr("Fair", "Upper");
    case 3: return tr("Poor", "Upper");
    default: return tr("Exhausted", "Upper");
    }
}

int PastDayFatigueData::peakHour(const QList<DayRecord>& days) {
    // One count per hour of the day.
    int counts[24] = {};
    for (const DayRecord& day : days) {
        // The peak is a half hour of the day's samples: a day whose counts were read as missing
        // (damaged, and so dropped) has none left to vouch for it.
        const auto& f = day.fatigueInfo;
        // Summed in 64 bits so four large counts cannot overflow int.
        const int64_t samples = int64_t(f.sober) + f.mild + f.moderate + f.severe;
        const int slot = f.time;
        // Slot 29 falls in hour 14.
        if (samples > 0 && slot >= 0 && slot < kSlotsPerDay) ++counts[slot / 2];
    }
    int peak = 0;
    // A strict comparison keeps the earliest hour on ties: hours 9 and 14 with 3 days each give 9.
    // With no valid day, -1 is returned.
    for (int hour = 1; hour < 24; ++hour) {
        if (counts[hour] > counts[peak]) peak = hour;
    }
    return counts[peak] > 0 ? peak : -1;
}

// The hour range reads as the language writes one ("de 14:00 a 15:00" in Spanish).
QString PastDayFatigueData::peakText(int hour) { return tr("%1:00-%2:00", "hour range").arg(hour).arg(hour + 1); }

QString PastDayFatigueData::paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const {
    // Without a day that named its peak half hour, the advice names no hour.
    const int hour = peakHour(countedDays);
    const QString peak = hour >= 0 ? blue(peakText(hour)) : QString();
    QString level;
    QString advice;
    switch (grade) {
    case 1:
        level = tr("good", "Lower");
        advice = tr("You are energetic most of the time. ");
        break;
    case 2:
        level = tr("fair", "Lower");
        // The "fair" and "exhausted" contexts keep identical English sources apart so translations
        // can differ.
        advice = hour >= 0 ? tr("Please remember to take breaks, especially during %1. ", "fair").arg(peak)
                           : tr("Please remember to take breaks. ", "fair");
        break;
    case 3:
        level = tr("poor", "Lower");
        advice = hour >= 0
                     ? tr("Please remember to move around and refresh your mind, especially during %1. ").arg(peak)
                     : tr("Please remember to move around and refresh your mind. ");
        break;
    default:
        level = tr("exhausted", "Lower");
        advice = hour >= 0 ? tr("Please remember to take breaks, especially during %1. ", "exhausted").arg(peak)
                           : tr("Please remember to take breaks. ", "exhausted");
        break;
    }
    // Period, then the level in blue, then the advice; the general note follows after a line
    // break.
    const QString sentence = tr("In the past %1, your fatigue level was %2. %3").arg(period, blue(level), advice);
    const QString note =
        tr("Fatigue can be caused by lack of sleep or poor quality sleep. When we are tired, our "
           "productivity decreases. Proper rest and relaxation, as well as positive lifestyle "
           "changes can help to alleviate fatigue. ");
    return sentence + QStringLiteral("<br>") + note;
}
