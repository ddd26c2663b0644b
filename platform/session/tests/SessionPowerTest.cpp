// The real session and power layer against two private buses (system and session) on which
// build/tests/dbus_fake_services plays logind, UPower and the screen saver.
#include "platform/SessionPower.h"

#include "testing/ForgingName.h"
#include "testing/HostPeer.h"
#include "testing/PrivateDBus.h"
#include "testing/PumpUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace std::chrono_literals;
using senzo::testing::HostPeer;

// Declared in Qt's namespace so gtest finds it by argument-dependent lookup and prints failing
// string lists readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }
QT_END_NAMESPACE

namespace {

using senzo::testing::pumpUntil;

// Filled by recordLog while it is the Qt message handler, so tests can check which source the
// layer logged.
QStringList gLog;
void recordLog(QtMsgType, const QMessageLogContext&, const QString& text) { gLog << text; }

// Every event of the layer as one line, and whether each came on the GUI thread.
struct EventLog {
    QStringList events;
    bool allOnGuiThread = true;

    // Connects to every signal of the layer; each note also checks the current thread, which would
    // catch an event, such as the end from the watcher's thread, emitted off the GUI thread.
    void watch(platform::SessionPower& layer) {
        auto note = [this](const QString& text) {
            allOnGuiThread = allOnGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
            events << text;
        };
        QObject::connect(&layer, &platform::SessionPower::powerStatusChanged, [=] { note("power"); });
        QObject::connect(&layer, &platform::SessionPower::sessionLocked,
                         [=](quint32 s) { note(QStringLiteral("lock %1").arg(s)); });
        QObject::connect(&layer, &platform::SessionPower::sessionUnlocked,
                         [=](quint32 s) { note(QStringLiteral("unlock %1").arg(s)); });
        QObject::connect(&layer, &platform::SessionPower::displayStateChanged,
                         [=](int d) { note(QStringLiteral("display %1").arg(d)); });
        QObject::connect(&layer, &platform::SessionPower::sessionEnded, [=] { note("end"); });
    }
    // Runs the event loop until at least count events have arrived; false if pumpUntil gives up
    // first.
    bool waitFor(int count) {
        return pumpUntil([&] { return events.size() >= count; });
    }
};

// Each test gets fresh private system and session buses and a helper process that serves the fake
// services on both; every command sent through serve must be answered with ok.
class SessionLayer : public ::testing::Test {
protected:
    senzo::testing::PrivateDBus system, session;
    std::unique_ptr<HostPeer> services;

    void SetUp() override {
        std::string why;
        ASSERT_TRUE(system.start(&why)) << why;
        ASSERT_TRUE(session.start(&why)) << why;
        services = HostPeer::start({SENZO_DBUS_FAKE_SERVICES, system.address(), session.address()});
        ASSERT_TRUE(services);
        gLog.clear();
        // From here on the layer's log lines land in gLog; TearDown restores the default handler.
        qInstallMessageHandler(recordLog);
    }
    void TearDown() override { qInstallMessageHandler(nullptr); }

    void serve(const std::string& command) { ASSERT_EQ(services->ask(command), "ok") << command; }

    // Explicit addresses and own session, so nothing is taken from the environment or from the
    // machine's own logind.
    std::unique_ptr<platform::SessionPower> connectLayer(const std::string& ownSession = "c1") {
        return platform::connectSessionPower(
            {QString::fromStdString(system.address()), QString::fromStdString(session.address()), ownSession});
    }
};

// The first query reads UPower's current value through a call; each later value comes from a
// change signal and yields one power event.
TEST_F(SessionLayer, OnBatteryGivesTheAcLineStatusAndItsChangesComeOnce) {
    serve("upower 1");
    auto layer = connectLayer();
    EventLog log;
    log.watch(*layer);
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineOffline);
    serve("upower 0");
    ASSERT_TRUE(log.waitFor(1));
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineOnline);
    serve("upower 1");
    ASSERT_TRUE(log.waitFor(2));
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineOffline);
    EXPECT_EQ(log.events, (QStringList{"power", "power"}));
    EXPECT_TRUE(log.allOnGuiThread);
}

// No upower command is served, so the query gets no bool and the status stays unknown.
TEST_F(SessionLayer, WithoutUPowerTheStatusIsUnknown) {
    auto layer = connectLayer();
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineUnknown);
}

// The fake holds the call unanswered; the query must end within kBusQueryTimeout plus a second of
// slack.
TEST_F(SessionLayer, AHangingUPowerCostsTheQueryAtMostItsTimeOut) {
    serve("upower-hang");
    auto layer = connectLayer();
    QElapsedTimer waited;
    waited.start();
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineUnknown);
    EXPECT_LT(waited.elapsed(), platform::kBusQueryTimeout.count() + 1000);
}

// c1 is the own session and 7 the active one. c1's lock reveals c1's number; the test then waits
// until activeConsoleSession differs from it, which shows the asynchronous seat0 read has landed,
// and records 7's number for its lock and unlock.
TEST_F(SessionLayer, LockUnlockAndSessionEndArriveOnceWithComparableSessionNumbers) {
    serve("logind");
    serve("session c1");
    serve("session 7");  // a digit first: its object path is escaped
    serve("active 7");
    serve("upower 1");
    auto layer = connectLayer("c1");
    EventLog log;
    log.watch(*layer);

    serve("locked c1 1");
    ASSERT_TRUE(log.waitFor(1));
    // mid(5) drops the "lock " prefix and keeps the number.
    const QString own = log.events[0].mid(5);
    // seat0's answer comes in the background; until then the own session stands for it.
    ASSERT_TRUE(pumpUntil([&] { return QString::number(layer->activeConsoleSession()) != own; }));
    const QString active = QString::number(layer->activeConsoleSession());

    serve("locked 7 1");
    serve("locked 7 0");
    // The end comes through the watcher's own connection: it may overtake the lock signals.
    ASSERT_TRUE(log.waitFor(3));
    serve("removed c2");  // another session: no end
    serve("removed c1");
    ASSERT_TRUE(log.waitFor(4));
    // The seat change and the next power change go out in this order on the system bus, so by the
    // fifth event the seat change has been handled too.
    serve("active c1");
    serve("upower 0");
    ASSERT_TRUE(log.waitFor(5));
    EXPECT_EQ(log.events, (QStringList{"lock " + own, "lock " + active, "unlock " + active, "end", "power"}));
    EXPECT_EQ(QString::number(layer->activeConsoleSession()), own) << "seat0 now shows c1";
    EXPECT_TRUE(log.allOnGuiThread);
}

// With both sources present the screen saver is chosen; saver 1 then saver 0 give the off and then
// the on display state.
TEST_F(SessionLayer, ScreenSaverGivesTheDisplayStateAndIsTheLoggedSource) {
    serve("logind");
    serve("session c1");
    serve("screensaver");
    serve("upower 0");
    auto layer = connectLayer("c1");
    EventLog log;
    log.watch(*layer);
    serve("saver 1");
    serve("saver 0");
    ASSERT_TRUE(log.waitFor(2));
    // The screen saver is on the other bus: what follows on the system bus may overtake it.
    serve("idle c1 1");  // not the chosen source
    serve("upower 1");
    // The power change follows the ignored IdleHint on the same bus, so reaching three events
    // shows that the hint gave no display event.
    ASSERT_TRUE(log.waitFor(3));
    EXPECT_EQ(log.events, (QStringList{"display 0", "display 1", "power"}));
    EXPECT_TRUE(gLog.join('\n').contains("display state from the screen saver")) << gLog.join('\n').toStdString();
}

// With no screen saver the own session's IdleHint is used; c2's hint is filtered out by session,
// and c1's 1 then 0 gives off then on.
TEST_F(SessionLayer, WithoutAScreenSaverTheOwnSessionsIdleHintGivesTheDisplayState) {
    serve("logind");
    serve("session c1");
    serve("session c2");
    serve("upower 0");
    auto layer = connectLayer("c1");
    EventLog log;
    log.watch(*layer);
    serve("idle c2 1");  // another session
    serve("idle c1 1");
    serve("idle c1 0");
    serve("upower 1");
    ASSERT_TRUE(log.waitFor(3));
    EXPECT_EQ(log.events, (QStringList{"display 0", "display 1", "power"}));
    EXPECT_TRUE(gLog.join('\n').contains("IdleHint of session c1")) << gLog.join('\n').toStdString();
}

// Addresses that cannot connect: the layer still builds, reports unknown power and session 0 for
// the empty own session, and logs both the missing system bus and the missing display source.
TEST(SessionLayerWithoutBuses, NothingIsAnErrorAndTheChoiceIsLogged) {
    gLog.clear();
    qInstallMessageHandler(recordLog);
    auto layer = platform::connectSessionPower({QStringLiteral("unix:path=/nonexistent/system"),
                                                QStringLiteral("unix:path=/nonexistent/session"), std::string()});
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(layer->acLineStatus(), platform::kAcLineUnknown);
    EXPECT_EQ(layer->activeConsoleSession(), 0u);
    const QString log = gLog.join('\n');
    EXPECT_TRUE(log.contains("no system bus")) << log.toStdString();
    EXPECT_TRUE(log.contains("no display state source")) << log.toStdString();
}

// The bus address comes from the environment and the bus's message names it: whatever the
// address holds, the line shows it cleaned.
TEST(SessionLayerWithoutBuses, AnAddressInTheLineShowsCleanOnOneLine) {
    // The system address carries the testing library's name encoded by hexBytes; each line logged
    // while connecting must stay on one line and pass the showsForgery check.
    const std::string escaped = senzo::testing::hexBytes(senzo::testing::kForgingName, "%");
    gLog.clear();
    qInstallMessageHandler(recordLog);
    auto layer = platform::connectSessionPower({QString::fromStdString("unix:path=/nonexistent/" + escaped),
                                                QStringLiteral("unix:path=/nonexistent/session"), std::string()});
    qInstallMessageHandler(nullptr);
    ASSERT_FALSE(gLog.filter("no system bus").isEmpty()) << gLog.join('\n').toStdString();
    for (const QString& line : gLog) {
        EXPECT_FALSE(line.contains('\n')) << line.toStdString();
        EXPECT_FALSE(senzo::testing::showsForgery(line.toStdString())) << line.toStdString();
    }
}

// The fake replaces the real layer both for sessionPower() and for the free acLineStatus(), which
// goes through it; acQueries shows that the call reached the fake once, and clearing it keeps
// later tests on the real path.
TEST(SessionLayerFake, IsTheProcessWideSourceWhileInstalled) {
    platform::FakeSessionPower fake;
    fake.acStatus = platform::kAcLineOffline;
    platform::setSessionPowerForTesting(&fake);
    EXPECT_EQ(&platform::sessionPower(), &fake);
    EXPECT_EQ(platform::acLineStatus(), platform::kAcLineOffline);
    EXPECT_EQ(fake.acQueries, 1);
    platform::setSessionPowerForTesting(nullptr);
}

}  // namespace
