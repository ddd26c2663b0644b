/*
 * Decides when the day's health-report notices appear. The morning check creates the notice on
 * first use and shows yesterday's report if it is available. The evening check needs that notice,
 * a late enough hour, today's permission and enough work minutes. Passing a report hides the
 * notice and opens the report area.
 */
#include "engine/HealthReportSchedule.h"

#include "core/Settings.h"

HealthReportSchedule::HealthReportSchedule(HealthReportHost& host, SensingControl& sensing,
                                           const LocalTimeSource& local)
    : m_host(host), m_sensing(sensing), m_local(local) {}

HealthReportSchedule::~HealthReportSchedule() = default;

// The status page refreshes on every call, even when no report follows. Once the report is shown,
// the report reminder is silenced for today, so it appears at most once a day.
void HealthReportSchedule::checkEveningReport() {
    m_host.refreshStatusPage();
    if (m_local.now().time().hour() < kEveningHour || !settings().reportPopAllowedToday || !m_notice ||
        m_sensing.workMinutesToday() <= kMinimumWorkMinutes)
        return;
    // The other pop-ups and notices step aside.
    m_sensing.hideReminders(false);
    m_notice->showEveningReport();
    settings().silenceReminderToday(ReminderDay::Report, m_local.today());
}

void HealthReportSchedule::checkMorningReport() {
    // The notice is made lazily here. An evening check that runs before any morning check does
    // nothing, because m_notice is still null.
    if (!m_notice) m_notice = m_host.makeNotice(*this);
    if (m_notice->checkUsedYesterday() && m_host.loadYesterdayReport()) m_notice->showMorningReport();
}

void HealthReportSchedule::startNewDay() {
    checkEveningReport();
    checkMorningReport();
}

// The notice must already exist here. Passing the evening report silences it for today, while
// passing the morning one marks yesterday's report for display.
void HealthReportSchedule::onPassHealthReport(bool evening) {
    if (evening) {
        m_showYesterday = false;
        settings().silenceReminderToday(ReminderDay::Report, m_local.today());
    } else {
        m_showYesterday = true;
    }
    m_notice->hideNotice();
    m_host.openReportArea();
}
