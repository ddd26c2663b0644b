#include "views/AttentionRealTimeMonitor.h"

#include "core/FeatureSettings.h"
#include "ui_AttentionRealTimeMonitor.h"
#include "views/FatigueBar.h"

AttentionRealTimeMonitor::AttentionRealTimeMonitor(QWidget* parent)
    : AttentionRealTimeMonitor(systemLocalTime(), parent)
{
}

AttentionRealTimeMonitor::AttentionRealTimeMonitor(const LocalTimeSource& local, QWidget* parent)
    : DetailPage(parent), ui(std::make_unique<Ui::AttentionRealTimeMonitor>()), m_local(local),
      m_statistics(local)
{
    ui->setupUi(this);
    fitBubble(ui->labelPicAttention);
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
    resetDay();
    setGradeText(0);
}

AttentionRealTimeMonitor::~AttentionRealTimeMonitor() = default;

void AttentionRealTimeMonitor::addHeadYaw(float yaw)
{
    if (!activeSettings.attentionCalculateEnabled)
        return;
    const int grade = m_statistics.addYaw(yaw);
    setGrade(grade);
    m_statistics.addGrade(grade);
    if (!isHidden())
        refreshChart();
}

void AttentionRealTimeMonitor::setGrade(int grade)
{
    emit sigScoreNum(static_cast<RealTimeGrade>(grade));
    setGradeText(grade);
    m_currentGrade = grade;
}

void AttentionRealTimeMonitor::setGradeText(const int& grade)
{
    QString word = QStringLiteral("-");
    QString advice;
    if (activeSettings.attentionCalculateEnabled) {
        switch (grade) {
        case Focus:
            word = tr("Excellent");
            advice = tr("Very focused on your task! Keep it up.");
            break;
        case Well:
            word = tr("Good");
            advice = tr("Keep your focus on your task. Keep it up.");
            break;
        case Slack:
            word = tr("Poor");
            advice = tr("Please concentrate on your task and stay focused.");
            break;
        default:
            break;
        }
    }
    ui->labelScore->setText(word);
    ui->labelInfo->setText(advice);
}

void AttentionRealTimeMonitor::showPage()
{
    refreshChart();
    show();
}

void AttentionRealTimeMonitor::refreshChart()
{
    showDayTimeline(ui->widgetAttentionBar, threeGradeColours(),
                    {tr("Excellent"), tr("Good"), tr("Poor")},
                    dayTimeline(halfHourSlots(), currentHalfHour(m_local)));
}

void AttentionRealTimeMonitor::setHalfHourSlots(const HalfHourSeries& series)
{
    m_statistics.fold().setSeries(series);
    refreshChart();
}
