/*
 * Tests the health notice's check for yesterday's use against the stored using-data setting, its
 * placement in the bottom-right corner of the work area and beside the running notice, its morning
 * and evening texts with their hide timer, the pointer pausing that timer, and the variant flag
 * its buttons send. Before each test the fixture builds a fresh notice on the fixture's clock.
 * sendToNotice delivers pointer events synchronously, so each expectation can read the result
 * right after it.
 */
#include <QSettings>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QPushButton>
#include <QSignalSpy>

#include "MainWindowTestSupport.h"
#include "core/SettingKeys.h"
#include "engine/HealthReportSchedule.h"
#include "mainwindow/HealthReport.h"
#include "popups/RunningMessageBox.h"
#include "testing/PumpUntil.h"
#include "widgets/PopupHelpers.h"

namespace {

// Both the stored values and the expected value go through this Qt::TextDate formatting, so the
// check compares equal strings.
QString usingData(const QDate& day) { return day.toString(Qt::TextDate); }

class Report : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        notice = std::make_unique<HealthReport>(nullptr, clock, clock);  // placed on the test's screen
    }
    // Enter is sent as a QEnterEvent with a position inside the notice, at (5, 5). Every other
    // type goes as a plain QEvent.
    void sendToNotice(QEvent::Type type) {
        if (type == QEvent::Enter) {
            QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(notice.get(), &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(notice.get(), &event);
        }
    }
    std::unique_ptr<HealthReport> notice;
};

// An invalid QVariant row removes the key instead of storing it. Only a value holding the day
// exactly one before the clock's day counts as used yesterday. Whatever was stored, the key holds
// today's text after every call.
TEST_F(Report, UsedYesterdayOnlyWhenUsingDataHoldsYesterdayAndTodayIsStoredEveryTime) {
    const QDate today(2024, 3, 7);
    const struct {
        const char* name;
        QVariant stored;
        bool usedYesterday;
    } rows[] = {{"empty", QVariant(), false},
                {"unparsable", QStringLiteral("last Tuesday"), false},
                {"yesterday", usingData(today.addDays(-1)), true},
                {"two days ago", usingData(today.addDays(-2)), false},
                {"today", usingData(today), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.stored.isValid())
            storeValue(SettingKeys::UsingData, row.stored);
        else
            QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).remove(SettingKeys::UsingData);
        EXPECT_EQ(notice->checkUsedYesterday(), row.usedYesterday);
        EXPECT_EQ(storedValue(SettingKeys::UsingData).toString(), usingData(today));
    }
    // The second start of the same morning finds today.
    storeValue(SettingKeys::UsingData, usingData(today.addDays(-1)));
    EXPECT_TRUE(notice->checkUsedYesterday());
    EXPECT_FALSE(notice->checkUsedYesterday());
}

TEST_F(Report, PlacedInTheCornerLikeAReminder) {
    // The whole notice ends at the corner of the 1920 x 1040 work area.
    EXPECT_EQ(notice->geometry(), QRect(1920 - 468, 1040 - 334, 468, 334));
    EXPECT_FALSE(notice->isVisible());
}

TEST_F(Report, OnScreenWithTheRunningNoticeNeitherCoversTheOther) {
    // A hidden start after a day of use: the morning notice, and a second later the running notice;
    // or the other way round.
    const QRect workArea(0, 0, 1920, 1040);
    RunningMessageBox running(nullptr, clock);
    // Both show orders are tried. Hiding both at the end of each pass lets the next pass start
    // with nothing on screen.
    for (const bool reportFirst : {true, false}) {
        SCOPED_TRACE(reportFirst ? "report first" : "running notice first");
        if (reportFirst) {
            notice->showMorningReport();
            running.showMessage(false);
        } else {
            running.showMessage(false);
            notice->showMorningReport();
        }
        ASSERT_TRUE(notice->isVisible() && running.isVisible());
        EXPECT_FALSE(notice->geometry().intersects(running.geometry()));
        EXPECT_TRUE(workArea.contains(notice->geometry()));
        EXPECT_TRUE(workArea.contains(running.geometry()));
        notice->hide();
        running.hide();
    }
    // Alone, each goes to the corner.
    notice->showEveningReport();
    EXPECT_EQ(notice->geometry(), QRect(1920 - 468, 1040 - 334, 468, 334));
}

TEST_F(Report, MorningAndEveningTextsAndTheirHideTimer) {
    notice->showMorningReport();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->eveningVariant());
    EXPECT_EQ(notice->text(), "Good morning you have a new health report.");
    EXPECT_EQ(notice->hideTimer()->interval(), 8000);
    EXPECT_TRUE(notice->hideTimer()->isActive());

    // The evening notice does not restart a running timer.
    notice->hideTimer()->start(3000);
    notice->showEveningReport();
    EXPECT_TRUE(notice->eveningVariant());
    EXPECT_EQ(notice->text(), "Honey, today's health report.");
    EXPECT_EQ(notice->hideTimer()->interval(), 3000);
    notice->onHideTimeout();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_FALSE(notice->hideTimer()->isActive());
    notice->showEveningReport();
    EXPECT_EQ(notice->hideTimer()->interval(), 8000);

    // A morning notice always starts afresh.
    notice->hideTimer()->start(3000);
    notice->showMorningReport();
    EXPECT_EQ(notice->hideTimer()->interval(), 8000);
}

TEST_F(Report, ThePointerOnTheNoticeHoldsTheHideTimer) {
    notice->showMorningReport();
    // Waiting until the timer counts makes the clock advances below count against it.
    ASSERT_TRUE(senzo::testing::pumpUntil([&] { return notice->hideTimer()->isCounting(); }));
    // 7000 of the 8000 ms pass, then Enter stops the timer. A further minute leaves the notice
    // shown. Leave restarts the full 8000 ms, so after 7999 ms it is still visible and the last
    // millisecond hides it.
    clock.advanceMs(7000);
    sendToNotice(QEvent::Enter);
    EXPECT_FALSE(notice->hideTimer()->isActive());
    clock.advanceSeconds(60);
    EXPECT_TRUE(notice->isVisible());
    sendToNotice(QEvent::Leave);
    EXPECT_TRUE(notice->hideTimer()->isActive());
    EXPECT_EQ(notice->hideTimer()->interval(), 8000);
    clock.advanceMs(7999);
    EXPECT_TRUE(notice->isVisible()) << "8 s from leaving";
    clock.advanceMs(1);
    EXPECT_FALSE(notice->isVisible());
    sendToNotice(QEvent::Leave);  // hidden: nothing starts
    EXPECT_FALSE(notice->hideTimer()->isActive());
}

TEST_F(Report, TheButtonsHandTheVariantBack) {
    // Each signal carries the variant as its first argument: the evening notice sends true with
    // OK, the morning notice false with close. OK leaves the notice shown, while close hides it
    // itself.
    QSignalSpy pass(notice.get(), &HealthReport::sigPassClicked);
    QSignalSpy close(notice.get(), &HealthReport::sigCloseClicked);
    notice->showEveningReport();
    notice->findChild<QPushButton*>("btnOK")->click();
    ASSERT_EQ(pass.count(), 1);
    EXPECT_TRUE(pass.at(0).at(0).toBool());
    EXPECT_TRUE(notice->isVisible());  // the receiver hides it
    notice->showMorningReport();
    notice->findChild<QPushButton*>("btnClose")->click();
    ASSERT_EQ(close.count(), 1);
    EXPECT_FALSE(close.at(0).at(0).toBool());
    EXPECT_FALSE(notice->isVisible());
}

}  // namespace
