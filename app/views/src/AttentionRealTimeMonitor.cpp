/*
 * Shows the attention detail page: a grade word and advice for the latest counted sample, and
 * today's half-hour timeline. The attention statistics drive it through signals. Their score
 * signal is passed straight on. Each counted sample rewrites the texts and redraws the chart, but
 * only while the page is visible. A replaced slot set redraws the chart at once. showPage redraws
 * before showing, which makes up for samples counted while hidden.
 */
#include "views/AttentionRealTimeMonitor.h"

#include "core/Settings.h"
#include "ui_AttentionRealTimeMonitor.h"
#include "views/FatigueBar.h"

AttentionRealTimeMonitor::AttentionRealTimeMonitor(const AttentionStatistics& statistics, const LocalTimeSource& local,
                                                   QWidget* parent)
    : DetailPage(parent),
      ui(std::make_unique<Ui::AttentionRealTimeMonitor>()),
      m_statistics(statistics),
      m_local(local) {
    ui->setupUi(this);
    fitBubble(ui->labelPicAttention);
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
    // Fills the labels before the first sample arrives.
    setGradeText(0);
    connect(&statistics, &AttentionStatistics::sigScoreNum, this, &AttentionRealTimeMonitor::sigScoreNum);
    connect(&statistics, &AttentionStatistics::sigSampleCounted, this, &AttentionRealTimeMonitor::onSampleCounted);
    connect(&statistics, &AttentionStatistics::sigSlotsReplaced, this, &AttentionRealTimeMonitor::refreshChart);
}

AttentionRealTimeMonitor::~AttentionRealTimeMonitor() = default;

void AttentionRealTimeMonitor::onSampleCounted(int grade) {
    setGradeText(grade);
    // The chart is not redrawn while hidden; showPage catches up.
    if (!isHidden()) refreshChart();
}

void AttentionRealTimeMonitor::setGradeText(const int& grade) {
    QString word = QStringLiteral("-");
    QString advice;
    // While attention calculation is off in the active settings, the score reads "-" and the
    // advice stays empty, whatever the grade.
    if (settings().activeSettings.attentionCalculateEnabled) {
        switch (grade) {
        case AttentionStatistics::Focus:
            word = tr("Excellent");
            advice = tr("Very focused on your task! Keep it up.");
            break;
        case AttentionStatistics::Well:
            word = tr("Good");
            advice = tr("Keep your focus on your task. Keep it up.");
            break;
        case AttentionStatistics::Slack:
            word = tr("Poor");
            advice = tr("Please concentrate on your task and stay focused.");
            break;
        default: break;
        }
    }
    ui->labelScore->setText(word);
    ui->labelInfo->setText(advice);
}

void AttentionRealTimeMonitor::showPage() {
    refreshChart();
    show();
}

void AttentionRealTimeMonitor::refreshChart() {
    // Builds the timeline from the statistics' half-hour slots up to the current half hour of
    // local time.
    showDayTimeline(ui->widgetAttentionBar, threeGradeColours(), {tr("Excellent"), tr("Good"), tr("Poor")},
                    dayTimeline(m_statistics.halfHourSlots(), currentHalfHour(m_local)));
}
