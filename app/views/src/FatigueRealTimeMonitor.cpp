/*
 * Shows the live fatigue page: a word and advice for the latest level, and a day chart of
 * half-hour slots. The constructor wires the statistics object's signals. Each counted sample
 * refreshes the texts, and redraws the chart only while the page is visible. A replaced slot list
 * always redraws the chart, and the score-number signal is forwarded unchanged. The chart's span
 * is trimmed to the first and last slots that hold any level counts.
 */
#include "views/FatigueRealTimeMonitor.h"

#include "core/Settings.h"
#include "ui_FatigueRealTimeMonitor.h"
#include "views/FatigueBar.h"

namespace {
// A slot counts as non-empty when any of its four level counts is nonzero; its seconds are not
// looked at.
bool hasLevelCounts(const HalfHourSlot& slot) {
    return slot.slackCount + slot.slightCount + slot.goodCount + slot.excellentCount != 0;
}
}  // namespace

FatigueRealTimeMonitor::FatigueRealTimeMonitor(const FatigueStatistics& statistics, const LocalTimeSource& local,
                                               QWidget* parent)
    : DetailPage(parent), ui(std::make_unique<Ui::FatigueRealTimeMonitor>()), m_statistics(statistics), m_local(local) {
    ui->setupUi(this);
    // Level 0 matches no case, so the page opens showing "-" and a blank advice line until the
    // first sample arrives.
    setLevelTexts(0);
    fitBubble(ui->labelPicDistance);
    fitBubble(ui->labelPicDistance_2);
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
    connect(&statistics, &FatigueStatistics::sigScoreNum, this, &FatigueRealTimeMonitor::sigScoreNum);
    connect(&statistics, &FatigueStatistics::sigSampleCounted, this, &FatigueRealTimeMonitor::onSampleCounted);
    connect(&statistics, &FatigueStatistics::sigSlotsReplaced, this, &FatigueRealTimeMonitor::updateChart);
}

FatigueRealTimeMonitor::~FatigueRealTimeMonitor() = default;

void FatigueRealTimeMonitor::onSampleCounted(int level) {
    setLevelTexts(level);
    // A hidden page skips the redraw; showDetail redraws before showing, so the chart is current
    // when it appears.
    if (!isHidden()) updateChart();
}

void FatigueRealTimeMonitor::setLevelTexts(const int& level) {
    QString word = QStringLiteral("-");
    QString advice = QStringLiteral(" ");
    // With fatigue calculation off in the active settings, every level shows the placeholders.
    if (settings().activeSettings.fatigueCalculateEnabled) {
        switch (level) {
        case FatigueStatistics::Good:
            word = tr("Good");
            advice = tr("Energetic and alert! Keep it up.");
            break;
        case FatigueStatistics::Fair:
            word = tr("Fair");
            advice = tr("You look a little tired. Please get up and move around.");
            break;
        case FatigueStatistics::Poor:
            word = tr("Poor");
            advice = tr("You look weary. Please take a break.");
            break;
        case FatigueStatistics::Exhausted:
            word = tr("Exhausted");
            advice = tr("You look exhausted. Please take a break and rest.");
            break;
        default: break;
        }
    }
    ui->labelScore->setText(word);
    ui->labelInfo->setText(advice);
}

void FatigueRealTimeMonitor::showDetail() {
    updateChart();
    show();
}

void FatigueRealTimeMonitor::updateChart() {
    // Colours and words run in the order Good, Fair, Poor, Exhausted, and both lists must keep
    // that order. The two span functions give dayTimeline the first and last slots to show.
    showDayTimeline(
        ui->widgetFatigueBar, {QColor(93, 213, 237), QColor(182, 202, 206), QColor(247, 216, 0), QColor(255, 130, 50)},
        {tr("Good"), tr("Fair"), tr("Poor"), tr("Exhausted")},
        dayTimeline(m_statistics.halfHourSlots(), currentHalfHour(m_local), firstNonEmptySlot, lastNonEmptySlot));
}

int FatigueRealTimeMonitor::firstNonEmptySlot(const HalfHourSeries& series) {
    return firstSlotWhere(series, hasLevelCounts);
}

int FatigueRealTimeMonitor::lastNonEmptySlot(const HalfHourSeries& series) {
    return lastSlotWhere(series, hasLevelCounts);
}
