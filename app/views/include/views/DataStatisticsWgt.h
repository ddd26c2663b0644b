#pragma once
// The report tab: six report pages in a stack (the day report, then the 7/30-day PC use,
// attention, fatigue, distance and posture pages) with a row of page buttons, two arrows and a
// slideshow that turns the page every 5 seconds while the pointer is outside the area. Yesterday
// mode shows yesterday's day report alone. Page views and the seconds the day report was open go
// to telemetry; pages reached by the slideshow are not reported.

#include <QList>
#include <QWidget>
#include <memory>

#include "engine/ClockTimer.h"
#include "engine/Clocks.h"
#include "engine/DayRecord.h"
#include "engine/OpenTimeMeter.h"

class AttentionStatistics;
class DayReport;
class DistanceGradeStats;
class FatigueStatistics;
class PastPeriodPage;
class PostureGradeStats;
class QButtonGroup;
class QPushButton;
class WorkTimeManager;
namespace Ui {
class DataStatisticsWgt;
}

class DataStatisticsWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPageCount = 6;
    static constexpr int kSlideshowMs = 5000;

    explicit DataStatisticsWgt(QWidget* parent = nullptr, const LocalTimeSource& local = systemLocalTime(),
                               const ProgramClock& clock = systemProgramClock());
    ~DataStatisticsWgt() override;

    // Handed to the day report once, while the main window sets up its pages.
    void setStatisticsSources(DistanceGradeStats* distance, PostureGradeStats* posture,
                              const FatigueStatistics* fatigue, const AttentionStatistics* attention,
                              const WorkTimeManager* workTime);
    // Stored by the five period pages; each shows them at its next period toggle.
    void setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek);
    void setMonthRecords(const QList<DayRecord>& lastMonth);
    // Loads yesterday's report into page 0; whether there was one.
    bool showYesterdayReport();
    void setYesterdayMode(bool on);
    // Page 0 with a fresh day report, then the slideshow.
    void startSlideshow();
    // Starts measuring how long the day report is open, unless the slideshow runs.
    void startDayReportTime();
    // Sends the seconds measured, if any, and stops measuring.
    void reportDayReportTime();

    int currentPageId() const { return m_currentPageId; }
    DayReport* dayReport() const { return m_dayReport; }
    ClockTimer* slideshowTimer() const { return m_slideshowTimer.get(); }

public slots:
    void UpdateReportStackPage(int id, bool checked);
    void onSlideshowTimeOut();
    void onBtnRightPageClicked();
    void onBtnLeftPageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void trackPageClicked(const char16_t* key);
    void clickPage(int id);
    // In id order.
    QList<QPushButton*> pageButtons() const;

    std::unique_ptr<Ui::DataStatisticsWgt> ui;
    std::unique_ptr<QButtonGroup> m_pageButtons;
    std::unique_ptr<ClockTimer> m_slideshowTimer;
    DayReport* m_dayReport;
    PastPeriodPage* m_periodPages[kPageCount - 1];  // ids 1 to 5
    int m_currentPageId = 0;
    OpenTimeMeter m_dayReportShownAt;
};
