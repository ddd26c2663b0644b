/*
 * Schedules the health report notice, which it makes at the first morning check and owns; the pass
 * button hides it and opens the report area.
 */
#include "mainwindow/HealthReportSchedule.h"

#include "core/SettingsStore.h"
#include "mainwindow/HealthReport.h"

HealthReportSchedule::HealthReportSchedule(HealthReportHost& host, const LocalTimeSource& local)
    : m_host(host), m_local(local)
{
}

HealthReportSchedule::~HealthReportSchedule() { delete m_notice; }

void HealthReportSchedule::checkEveningReport()
{
    m_host.refreshStatusPage();
    // The notice exists only once checkMorningReport has run, so until then the evening check
    // shows nothing; work must exceed kMinimumWorkMinutes, not merely reach it.
    if (m_local.now().time().hour() < kEveningHour || !reportPopAllowedToday || !m_notice
        || m_host.workMinutesToday() <= kMinimumWorkMinutes)
        return;
    m_host.hideReminderWindows();
    m_notice->showEveningReport();
    silenceReminderToday(ReminderDay::Report, m_local.today());
}

void HealthReportSchedule::checkMorningReport()
{
    if (!m_notice) {
        m_notice = new HealthReport(nullptr, m_local);
        connect(m_notice, &HealthReport::sigPassClicked, this, &HealthReportSchedule::onPassHealthReport);
    }
    // The host loads yesterday's report only when yesterday was a day of use.
    if (m_notice->checkUsedYesterday() && m_host.loadYesterdayReport())
        m_notice->showMorningReport();
}

void HealthReportSchedule::onPassHealthReport(bool evening)
{
    // An evening pass silences the report for today and clears m_showYesterday; a morning pass
    // sets it.
    if (evening) {
        m_showYesterday = false;
        silenceReminderToday(ReminderDay::Report, m_local.today());
    } else {
        m_showYesterday = true;
    }
    m_notice->hide();
    m_host.openReportArea();
}
