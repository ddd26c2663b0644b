/*
 * Runs the report area: a stack holding the day report at index 0 and the period pages after it,
 * chosen by an exclusive button group whose ids are the stack indexes. A repeating slideshow timer
 * steps through the pages by clicking their buttons. The pointer entering the widget stops the
 * timer, and leaving it starts the timer again. Telemetry records page clicks and how long the day
 * report stayed open; both are skipped while the slideshow runs. Yesterday mode hides the buttons
 * and pins the stack to the day report.
 */
#include "views/DataStatisticsWgt.h"

#include <QButtonGroup>
#include <QEvent>

#include "core/Telemetry.h"
#include "ui_DataStatisticsWgt.h"
#include "views/DayReport.h"
#include "views/PastDayFatigueData.h"
#include "views/PastDayPages.h"
#include "views/PastDaysWgt.h"

namespace {
// Telemetry key of the pages 1 to 5 when the user selects them.
const char16_t* const kPageKeys[] = {TelemetryKeys::PageWorkTimeReport, TelemetryKeys::PageAttentionReport,
                                     TelemetryKeys::PageFatigueReport, TelemetryKeys::PageDistanceReport,
                                     TelemetryKeys::PagePostureReport};
}  // namespace

DataStatisticsWgt::DataStatisticsWgt(QWidget* parent, const LocalTimeSource& local, const ProgramClock& clock)
    : QWidget(parent),
      ui(std::make_unique<Ui::DataStatisticsWgt>()),
      m_pageButtons(std::make_unique<QButtonGroup>()),
      m_slideshowTimer(std::make_unique<ClockTimer>(clock, kSlideshowMs, ClockTimer::Kind::Repeating,
                                                    [this] { onSlideshowTimeOut(); })),
      m_dayReportShownAt(clock) {
    ui->setupUi(this);

    // The pages in stack order; the stack index is the page id.
    m_dayReport = new DayReport(nullptr, local);
    m_dayReport->setObjectName(QStringLiteral("pageDayReport"));
    m_periodPages[0] = new PastDaysWgt;
    m_periodPages[0]->setObjectName(QStringLiteral("pageWorkTimeReport"));
    m_periodPages[1] = new PastDayAttentionWgt;
    m_periodPages[1]->setObjectName(QStringLiteral("pagePastDayAttention"));
    m_periodPages[2] = new PastDayFatigueData;
    m_periodPages[2]->setObjectName(QStringLiteral("pagePastDayFatigue"));
    m_periodPages[3] = new PastDayDistanceWgt;
    m_periodPages[3]->setObjectName(QStringLiteral("pagePastDayDistance"));
    m_periodPages[4] = new PastDayPostureWgt;
    m_periodPages[4]->setObjectName(QStringLiteral("pagePastDayPosture"));
    ui->stackedWidgetReport->addWidget(m_dayReport);
    // The day report comes first, so period page i sits at stack index i + 1.
    for (PastPeriodPage* page : m_periodPages) ui->stackedWidgetReport->addWidget(page);
    ui->stackedWidgetReport->setCurrentIndex(0);

    m_pageButtons->setExclusive(true);
    const QList<QPushButton*> buttons = pageButtons();
    // A button's id is the stack index it shows.
    for (int id = 0; id < kPageCount; ++id) m_pageButtons->addButton(buttons[id], id);
    connect(m_pageButtons.get(), &QButtonGroup::idToggled, this, &DataStatisticsWgt::UpdateReportStackPage);
    connect(ui->btnLeftPage, &QPushButton::clicked, this, &DataStatisticsWgt::onBtnLeftPageClicked);
    connect(ui->btnRightPage, &QPushButton::clicked, this, &DataStatisticsWgt::onBtnRightPageClicked);
    installEventFilter(this);
}

DataStatisticsWgt::~DataStatisticsWgt() {
    // Stops the timer before its owner is destroyed.
    if (m_slideshowTimer->isActive()) m_slideshowTimer->stop();
}

QList<QPushButton*> DataStatisticsWgt::pageButtons() const {
    return {ui->btnTodayReport,        ui->btnTimeReport,         ui->btnPastDayAttentionData,
            ui->btnPastDayFatigueData, ui->btnPastDayPostureData, ui->btnPastDayDistanceData};
}

void DataStatisticsWgt::setStatisticsSources(DistanceGradeStats* distance, PostureGradeStats* posture,
                                             const FatigueStatistics* fatigue, const AttentionStatistics* attention,
                                             const WorkTimeManager* workTime) {
    m_dayReport->setDistanceGradeStats(distance);
    m_dayReport->setPostureGradeStats(posture);
    m_dayReport->setWorkTimeManager(workTime);
    m_dayReport->setAttentionMonitor(attention);
    m_dayReport->setFatigueMonitor(fatigue);
}

void DataStatisticsWgt::setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek) {
    for (PastPeriodPage* page : m_periodPages) page->setWeekRecords(lastWeek, previousWeek);
}

void DataStatisticsWgt::setMonthRecords(const QList<DayRecord>& lastMonth) {
    for (PastPeriodPage* page : m_periodPages) page->setMonthRecords(lastMonth);
}

bool DataStatisticsWgt::showYesterdayReport() { return m_dayReport->showYesterday(); }

void DataStatisticsWgt::UpdateReportStackPage(int id, bool checked) {
    // While the page buttons are hidden (yesterday mode) page 0 keeps yesterday's report.
    if (!ui->btnTodayReport->isVisibleTo(this) || !checked) return;
    m_currentPageId = id;
    ui->stackedWidgetReport->setCurrentIndex(id);
    // Leaving page 0 reports how long the day report was open, if it was being measured.
    if (id != 0) reportDayReportTime();
    if (id == 0) {
        startDayReportTime();
        m_dayReport->showToday();
    } else if (id < kPageCount) {
        // Every entry to a period page asks for the week. If its week button is already checked,
        // this does nothing and the page keeps what it showed before.
        m_periodPages[id - 1]->selectWeek();
        trackPageClicked(kPageKeys[id - 1]);
    }
}

void DataStatisticsWgt::trackPageClicked(const char16_t* key) {
    // Pages reached by the slideshow are not counted as user clicks.
    if (m_slideshowTimer->isActive()) return;
    Telemetry::instance()->trackSwitch(key, true, u"Switch", u"Clicked");
}

// When the button is already checked, the exclusive group emits no toggle, so nothing changes.
void DataStatisticsWgt::clickPage(int id) { m_pageButtons->button(id)->click(); }

void DataStatisticsWgt::startSlideshow() {
    // Page 0 is shown before the timer starts, so startDayReportTime still measures and tracks it,
    // unless a slideshow was already running.
    clickPage(0);
    // Refreshes the day report also when page 0 was already checked.
    UpdateReportStackPage(0, true);
    m_slideshowTimer->start(kSlideshowMs);
}

void DataStatisticsWgt::onSlideshowTimeOut() {
    // Wraps around after the last page to page 0.
    m_currentPageId = (m_currentPageId + 1) % kPageCount;
    clickPage(m_currentPageId);
}

void DataStatisticsWgt::onBtnRightPageClicked() {
    m_currentPageId = (m_currentPageId + 1) % kPageCount;
    clickPage(m_currentPageId);
}

void DataStatisticsWgt::onBtnLeftPageClicked() {
    // Adding kPageCount keeps the operand from going negative: from page 0 this gives kPageCount -
    // 1, not -1.
    m_currentPageId = (m_currentPageId + kPageCount - 1) % kPageCount;
    clickPage(m_currentPageId);
}

bool DataStatisticsWgt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this) {
        // Leave starts the timer whether or not a slideshow was running before.
        if (event->type() == QEvent::Enter)
            m_slideshowTimer->stop();
        else if (event->type() == QEvent::Leave)
            m_slideshowTimer->start(kSlideshowMs);
    }
    return QWidget::eventFilter(watched, event);
}

void DataStatisticsWgt::startDayReportTime() {
    if (m_slideshowTimer->isActive()) return;
    m_dayReportShownAt.start();
    Telemetry::instance()->trackSwitch(TelemetryKeys::PageDayReport, true, u"Switch", u"Clicked");
}

void DataStatisticsWgt::reportDayReportTime() {
    // Sends only while a measurement runs, so moving between period pages reports nothing. stop
    // then ends the measurement.
    if (m_dayReportShownAt.isMeasuring())
        Telemetry::instance()->trackValue(TelemetryKeys::OpenDayReportTime, m_dayReportShownAt.seconds(), u"ComboBox",
                                          u"Changed");
    m_dayReportShownAt.stop();
}

void DataStatisticsWgt::setYesterdayMode(bool on) {
    // With the buttons hidden, UpdateReportStackPage ignores toggles. When the mode is turned off,
    // the buttons come back but the stack index is left as it is.
    if (on) m_dayReport->showYesterday();
    for (QPushButton* button : pageButtons()) button->setVisible(!on);
    if (on) ui->stackedWidgetReport->setCurrentIndex(0);
}
