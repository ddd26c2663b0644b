#pragma once
// When the health report notice shows. In the morning (at start-up and on a new day) it offers
// yesterday's report when the program ran yesterday and the report area has one; from 18:00 it
// offers today's once a day, after more than 30 minutes of work. Its view button opens the report
// area, on yesterday's report for the morning notice. Today's work time and the reminders are the
// sensing core's (SensingControl); the notice and the pages are the main window's (HealthReportHost).

#include <QObject>
#include <memory>

#include "engine/Clocks.h"
#include "engine/SensingControl.h"

class HealthReportSchedule;

// The notice window (HealthReport, beside the main window).
class HealthReportNotice {
public:
    virtual ~HealthReportNotice() = default;
    // Whether "UsingData" held yesterday; then today goes there, whatever it held.
    virtual bool checkUsedYesterday() = 0;
    virtual void showMorningReport() = 0;
    virtual void showEveningReport() = 0;
    virtual void hideNotice() = 0;
};

// What the schedule needs of the main window.
class HealthReportHost {
public:
    virtual ~HealthReportHost() = default;
    // The notice, hidden, its view button connected to the schedule's onPassHealthReport.
    virtual std::unique_ptr<HealthReportNotice> makeNotice(HealthReportSchedule& schedule) = 0;
    // The status page's work time and banner, when the status page is the one shown.
    virtual void refreshStatusPage() = 0;
    // The report area loads yesterday's report; whether there was one.
    virtual bool loadYesterdayReport() = 0;
    // Clicks the statistics tab.
    virtual void openReportArea() = 0;
};

class HealthReportSchedule : public QObject {
    Q_OBJECT

public:
    static constexpr int kEveningHour = 18;
    static constexpr int kMinimumWorkMinutes = 30;

    HealthReportSchedule(HealthReportHost& host, SensingControl& sensing,
                         const LocalTimeSource& local = systemLocalTime());
    ~HealthReportSchedule() override;

    // The status page refresh, then the evening notice when it is due.
    void checkEveningReport();
    // Makes the notice on first use; the morning notice when it is due ("UsingData" is rewritten
    // either way).
    void checkMorningReport();
    // A new day: the evening check, then the morning one.
    void startNewDay();

    // The report area shows yesterday's report (set by the morning notice's view button).
    bool showYesterday() const { return m_showYesterday; }
    void clearShowYesterday() { m_showYesterday = false; }
    HealthReportNotice* notice() const { return m_notice.get(); }

public slots:
    void onPassHealthReport(bool evening);

private:
    HealthReportHost& m_host;
    SensingControl& m_sensing;
    const LocalTimeSource& m_local;
    std::unique_ptr<HealthReportNotice> m_notice;
    bool m_showYesterday = false;
};
