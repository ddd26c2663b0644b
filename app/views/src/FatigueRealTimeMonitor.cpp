#include "views/FatigueRealTimeMonitor.h"

#include "core/FeatureSettings.h"
#include "ui_FatigueRealTimeMonitor.h"
#include "views/FatigueBar.h"

namespace {
bool hasLevelCounts(const HalfHourSlot& slot)
{
    return slot.slackCount + slot.slightCount + slot.goodCount + slot.excellentCount != 0;
}
}  // namespace

FatigueRealTimeMonitor::FatigueRealTimeMonitor(QWidget* parent)
    : FatigueRealTimeMonitor(systemLocalTime(), parent)
{
}

FatigueRealTimeMonitor::FatigueRealTimeMonitor(const LocalTimeSource& local, QWidget* parent)
    : DetailPage(parent), ui(std::make_unique<Ui::FatigueRealTimeMonitor>()), m_local(local),
      m_statistics(local)
{
    ui->setupUi(this);
    setLevelTexts(0);
    fitBubble(ui->labelPicDistance);
    fitBubble(ui->labelPicDistance_2);
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
    resetHalfHourSlots();
}

FatigueRealTimeMonitor::~FatigueRealTimeMonitor() = default;

void FatigueRealTimeMonitor::addScore(float score)
{
    if (!activeSettings.fatigueCalculateEnabled)
        return;
    if (fatigueScoreAboveLevel(score, activeSettings.fatigueLevel))
        emit sigFatigueRemindWgtShow();
    const int level = fatigueLevelOfScore(score);
    m_statistics.countLevel(level);
    setLevel(level);
    m_statistics.foldMinute();
    if (!isHidden())
        updateChart();
}

void FatigueRealTimeMonitor::addLevel(Level level)
{
    m_statistics.countLevel(level);
    m_statistics.foldMinute();
}

void FatigueRealTimeMonitor::setLevel(int level)
{
    emit sigScoreNum(static_cast<RealTimeGrade>(level));
    setLevelTexts(level);
    m_currentLevel = level;
}

void FatigueRealTimeMonitor::setLevelTexts(const int& level)
{
    QString word = QStringLiteral("-");
    QString advice = QStringLiteral(" ");
    if (activeSettings.fatigueCalculateEnabled) {
        switch (level) {
        case Good:
            word = tr("Good");
            advice = tr("Energetic and alert! Keep it up.");
            break;
        case Fair:
            word = tr("Fair");
            advice = tr("You look a little tired. Please get up and move around.");
            break;
        case Poor:
            word = tr("Poor");
            advice = tr("You look weary. Please take a break.");
            break;
        case Exhausted:
            word = tr("Exhausted");
            advice = tr("You look exhausted. Please take a break and rest.");
            break;
        default:
            break;
        }
    }
    ui->labelScore->setText(word);
    ui->labelInfo->setText(advice);
}

void FatigueRealTimeMonitor::showDetail()
{
    updateChart();
    show();
}

void FatigueRealTimeMonitor::updateChart()
{
    showDayTimeline(ui->widgetFatigueBar,
                    {QColor(93, 213, 237), QColor(182, 202, 206), QColor(247, 216, 0), QColor(255, 130, 50)},
                    {tr("Good"), tr("Fair"), tr("Poor"), tr("Exhausted")},
                    dayTimeline(halfHourSlots(), currentHalfHour(m_local), firstNonEmptySlot,
                                lastNonEmptySlot));
}

void FatigueRealTimeMonitor::setHalfHourSlots(const HalfHourSeries& series)
{
    m_statistics.fold().setSeries(series);
    updateChart();
}

int FatigueRealTimeMonitor::firstNonEmptySlot(const HalfHourSeries& series)
{
    return firstSlotWhere(series, hasLevelCounts);
}

int FatigueRealTimeMonitor::lastNonEmptySlot(const HalfHourSeries& series)
{
    return lastSlotWhere(series, hasLevelCounts);
}
