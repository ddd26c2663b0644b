/*
 * Tests when the health report notice is made and shown. The morning notice needs use on the day
 * before and yesterday's report. The evening notice comes once a day from 18:00 after more than 30
 * minutes of work. The view button opens the report area. RecordingHost stands for both the main
 * window and the sensing core: it logs calls in order and makes the notice, keeping a pointer to
 * it for the checks. The fixture clears the stored QSettings, so any stored day value comes from
 * this test.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "engine/HealthReportSchedule.h"
#include "enginetesting/EngineFakes.h"

namespace {

// The notice window: shown or not, which variant, and "UsingData" as a flag that the first check
// of a day clears (the window stores today there).
struct FakeNotice : HealthReportNotice {
    bool usedYesterday = false;
    bool visible = false;
    bool evening = true;

    // Returns the flag and clears it, so only the first check after it is set sees a use
    // yesterday.
    bool checkUsedYesterday() override { return std::exchange(usedYesterday, false); }
    void showMorningReport() override {
        visible = true;
        evening = false;
    }
    void showEveningReport() override {
        visible = true;
        evening = true;
    }
    void hideNotice() override { visible = false; }
};

// The main window's and the sensing core's parts of the schedule, in one list.
struct RecordingHost : HealthReportHost, SensingControl {
    Events events;
    int workMinutes = 31;
    bool yesterdayReport = true;
    bool usedYesterday = false;  // what the notice finds when it is made
    FakeNotice* notice = nullptr;

    // The schedule takes ownership of the notice; the raw pointer the host keeps is valid while
    // the schedule holds it.
    std::unique_ptr<HealthReportNotice> makeNotice(HealthReportSchedule&) override {
        events.push_back("make notice");
        auto made = std::make_unique<FakeNotice>();
        made->usedYesterday = usedYesterday;
        notice = made.get();
        return made;
    }
    void refreshStatusPage() override { events.push_back("refresh status page"); }
    int workMinutesToday() const override { return workMinutes; }
    void hideReminders(bool qualityNoticeOnly) override {
        events.push_back(qualityNoticeOnly ? "hide exposure" : "hide reminders");
    }
    void setWorkTimeRunning(bool) override { events.push_back("work time"); }
    void resetReminders() override { events.push_back("reset reminders"); }
    bool loadYesterdayReport() override {
        events.push_back("load yesterday");
        return yesterdayReport;
    }
    void openReportArea() override { events.push_back("open report area"); }
    Events take() { return std::exchange(events, {}); }
};

class ReportSchedule : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        // Clears the values stored under the organisation and application keys that storedValue
        // reads.
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();
    }
    void at(int hour, int minute) { clock.local = QDateTime(QDate(2024, 3, 7), QTime(hour, minute)); }
    static QVariant storedValue(const char* key) {
        return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(QString::fromLatin1(key));
    }
    FakeClock clock;
    RecordingHost host;
    HealthReportSchedule schedule{host, host, clock};
};

TEST_F(ReportSchedule, TheMorningNoticeNeedsAUseYesterdayAndYesterdaysReport) {
    host.usedYesterday = true;
    host.yesterdayReport = false;
    schedule.checkMorningReport();
    ASSERT_NE(schedule.notice(), nullptr);
    EXPECT_EQ(schedule.notice(), host.notice);
    EXPECT_FALSE(host.notice->visible);
    // The first morning check makes the notice. A use yesterday leads to loading yesterday's
    // report, and a false result from that load leaves the notice hidden.
    EXPECT_EQ(host.take(), (Events{"make notice", "load yesterday"}));

    host.notice->usedYesterday = true;
    host.yesterdayReport = true;
    schedule.checkMorningReport();  // made once
    EXPECT_TRUE(host.notice->visible);
    EXPECT_FALSE(host.notice->evening);
    EXPECT_EQ(host.take(), (Events{"load yesterday"}));

    host.notice->hideNotice();
    schedule.checkMorningReport();  // not used yesterday any more: the report area is not asked
    EXPECT_FALSE(host.notice->visible);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(ReportSchedule, TheEveningNoticeComesOnceADayFromSixAfterHalfAnHourOfWork) {
    at(19, 0);
    schedule.checkEveningReport();  // no notice made yet
    EXPECT_EQ(host.take(), (Events{"refresh status page"}));
    schedule.checkMorningReport();
    host.take();

    const struct {
        int hour, minute, workMinutes;
        bool allowedToday, shown;
    } rows[] = {
        {17, 59, 31, true, false}, {18, 0, 30, true, false}, {18, 0, 31, false, false}, {18, 0, 31, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.hour << ":" << row.minute << " " << row.workMinutes << " "
                                        << row.allowedToday);
        at(row.hour, row.minute);
        host.workMinutes = row.workMinutes;
        settings().reportPopAllowedToday = row.allowedToday;
        schedule.checkEveningReport();
        EXPECT_EQ(host.notice->visible, row.shown);
        const Events expected =
            row.shown ? Events{"refresh status page", "hide reminders"} : Events{"refresh status page"};
        EXPECT_EQ(host.take(), expected);
    }
    EXPECT_TRUE(host.notice->evening);
    // Showing the evening notice clears the day flag, so it comes only once a day.
    EXPECT_FALSE(settings().reportPopAllowedToday);
    // The stored value is the month and day of the clock's date: 7 March gives "3-7".
    EXPECT_EQ(storedValue(SettingKeys::reportPopTodayDiabled).toString(), "3-7");
    host.notice->hideNotice();
    // Stays hidden because the day flag is already cleared.
    schedule.checkEveningReport();
    EXPECT_FALSE(host.notice->visible);
}

TEST_F(ReportSchedule, ANewDayChecksTheEveningThenTheMorning) {
    at(19, 0);
    schedule.checkMorningReport();
    host.take();
    host.notice->usedYesterday = true;
    // The evening check runs first: it refreshes the page and shows the notice, since it is 19:00
    // with 31 minutes of work, then hides the reminders. The morning check follows, loads
    // yesterday's report and leaves the morning variant showing.
    schedule.startNewDay();
    EXPECT_EQ(host.take(), (Events{"refresh status page", "hide reminders", "load yesterday"}));
    EXPECT_FALSE(host.notice->evening) << "the morning notice came last";
}

TEST_F(ReportSchedule, TheViewButtonOpensTheReportAreaOnTheRightDay) {
    schedule.checkMorningReport();
    host.notice->showMorningReport();
    host.take();
    // false stands for the morning notice: it selects yesterday, hides the notice and leaves the
    // day flag set. true stands for the evening notice: it selects today, clears the flag and
    // stores the date.
    schedule.onPassHealthReport(false);
    EXPECT_TRUE(schedule.showYesterday());
    EXPECT_FALSE(host.notice->visible);
    EXPECT_TRUE(settings().reportPopAllowedToday);
    EXPECT_EQ(host.take(), (Events{"open report area"}));

    host.notice->showEveningReport();
    schedule.onPassHealthReport(true);
    EXPECT_FALSE(schedule.showYesterday());
    EXPECT_FALSE(settings().reportPopAllowedToday);
    EXPECT_EQ(storedValue(SettingKeys::reportPopTodayDiabled).toString(), "3-7");
    EXPECT_FALSE(host.notice->visible);
    EXPECT_EQ(host.take(), (Events{"open report area"}));
}

}  // namespace
