// The convertible-mode registry monitor on a temporary machine-wide root, and the device-mode
// handler on a real settings page.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <chrono>
#include <filesystem>
#include <thread>

#include "MainWindowTestSupport.h"
#include "core/FeatureSettings.h"
#include "guides/SwivoxModeWgt.h"
#include "mainwindow/ConvertibleMode.h"
#include "mainwindow/RegMonitorClass.h"
#include "settings/SettingPage.h"
#include "testing/TestPaths.h"
#include "testing/PumpUntil.h"

namespace {

using senzo::testing::pumpUntil;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DeviceMode : public MainWindowTest {
protected:
    // Fixture with two ways to set Mode in Brindle.ini under machineRoot, the file the monitor
    // watches: writeMode rewrites it in place and rewriteMode goes through QSettings. Between them
    // the tests cover both kinds of change on disk.
    fs::path brindle() const { return machineRoot / "Brindle.ini"; }
    // Written in place (opened, truncated, closed).
    void writeMode(int mode) {
        // The whole file becomes one [General] section, so writeMode(3) leaves exactly
        // "[General]\nMode=3\n". A failing ASSERT inside a void helper returns only from the
        // helper, so the calling test goes on after reporting it.
        ASSERT_TRUE(senzo::testing::writeFile(brindle(), "[General]\nMode=" + std::to_string(mode) + "\n"));
    }
    // Rewritten through a temporary file and a rename, as QSettings does.
    void rewriteMode(int mode) {
        // IniFormat puts a key without a group under [General], the same place writeMode uses.
        // Other keys already in the file are kept.
        QSettings ini(QString::fromStdString(brindle().string()), QSettings::IniFormat);
        ini.setValue("Mode", mode);
        // sync writes now instead of at destruction, so the change is on disk before the caller
        // starts pumping for the monitor's signal.
        ini.sync();
        ASSERT_EQ(ini.status(), QSettings::NoError);
    }
};

// Counts the monitor's signals on the GUI thread, as the main window's queued connection does.
struct ChangeCounter : QObject {
    // count is changed only by the queued slot, which runs on this object's thread. The tests can
    // therefore read it between pumps without a lock.
    int count = 0;
    // The optional also callback runs inside the same slot after the increment, so a test can act
    // while one change is being handled.
    explicit ChangeCounter(RegMonitorClass& monitor, std::function<void()> also = {}) {
        // Qt::QueuedConnection posts each signal from the monitor's thread to this object. A
        // signal is counted only once the test pumps events.
        connect(
            &monitor, &RegMonitorClass::RegistryChange, this,
            [this, also] {
                ++count;
                if (also) also();
            },
            Qt::QueuedConnection);
    }
};

TEST_F(DeviceMode, OneChangeAfterTheStartThenOneForEachWrite) {
    // The file must exist before start: with no key, start makes lastResult ENOENT and the thread
    // ends without any signal.
    writeMode(1);
    RegMonitorClass monitor;
    // Before start, lastResult is 0.
    EXPECT_EQ(monitor.lastResult(), 0);
    ChangeCounter changes(monitor);
    monitor.start();
    ASSERT_TRUE(pumpUntil([&] { return changes.count == 1; })) << "the event starts signalled";
    writeMode(1);  // the same value still wakes it
    ASSERT_TRUE(pumpUntil([&] { return changes.count == 2; }));
    rewriteMode(2);  // a rename over the file counts
    // The >= leaves room for the rename to produce more than one signal.
    ASSERT_TRUE(pumpUntil([&] { return changes.count >= 3; }));
    // Other.ini and Mode=4 are both written before the check. The >= 4 check therefore holds
    // whether or not the other file wakes the monitor; what it shows is that the thread still
    // runs.
    senzo::testing::writeFile(machineRoot / "Other.ini", "[General]\nX=1\n");  // another key
    writeMode(4);
    ASSERT_TRUE(pumpUntil([&] { return changes.count >= 4; }));
    EXPECT_TRUE(monitor.isRunning());
}

TEST_F(DeviceMode, AChangeWhileTheLastOneIsHandledWakesItAgain) {
    writeMode(1);
    RegMonitorClass monitor;
    int handled = 0;
    ChangeCounter changes(monitor, [&] {
        // The second handled signal comes from writeMode(3) below. Writing from inside its slot
        // checks that a change made during handling still wakes the monitor.
        if (++handled == 2) writeMode(2);  // written from inside the handler
    });
    monitor.start();
    ASSERT_TRUE(pumpUntil([&] { return changes.count == 1; }));
    writeMode(3);
    // Trace: 1 from the start, 2 from writeMode(3), 3 from the write inside the handler.
    ASSERT_TRUE(pumpUntil([&] { return changes.count >= 3; }));
}

TEST_F(DeviceMode, DestructionReturnsPromptlyInEveryState) {
    const struct {
        const char* what;
        bool present;
        bool removeWhileRunning;
    } rows[] = {{"key present, thread waiting", true, false},
                {"key missing from the start", false, false},
                {"key removed while the thread runs", true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts with no file, since an earlier row may have left one behind.
        fs::remove(brindle());
        if (row.present) writeMode(1);
        // Held in a unique_ptr so that reset below destroys the monitor at a chosen moment, which
        // the timer measures.
        auto monitor = std::make_unique<RegMonitorClass>();
        ChangeCounter changes(*monitor);
        monitor->start();
        if (!row.present) {
            // lastResult is already ENOENT when start returns, before any pumping.
            EXPECT_EQ(monitor->lastResult(), ENOENT);
            ASSERT_TRUE(pumpUntil([&] { return monitor->isFinished(); })) << "ends quietly";
            // One more round of events delivers any signal still queued before the count is
            // checked.
            QCoreApplication::processEvents();
            EXPECT_EQ(changes.count, 0);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return changes.count == 1; }));
        }
        if (row.removeWhileRunning) {
            fs::remove(brindle());
            ASSERT_TRUE(pumpUntil([&] { return monitor->isFinished(); })) << "ends after the key went";
            QCoreApplication::processEvents();
            // Trace: 1 from the start and 1 from the removal, then the thread ends.
            EXPECT_EQ(changes.count, 2) << "the removal is the last change";
        }
        QElapsedTimer timer;
        timer.start();
        monitor.reset();
        EXPECT_LT(timer.elapsed(), senzo::testing::scaled(std::chrono::milliseconds(1000)).count());
    }
}

TEST_F(DeviceMode, TheFolderGoingAwayEndsTheThread) {
    writeMode(1);
    RegMonitorClass monitor;
    ChangeCounter changes(monitor);
    monitor.start();
    ASSERT_TRUE(pumpUntil([&] { return changes.count == 1; }));
    // remove_all deletes the whole root, Brindle.ini included. Only the end of the thread is
    // checked, not the signal count.
    fs::remove_all(machineRoot);
    EXPECT_TRUE(pumpUntil([&] { return monitor.isFinished(); }));
}

// The parts of the main window the handler reaches, recorded.
struct RecordedParts : ConvertibleModeParts {
    bool master = true;
    int cameraCloses = 0;
    bool isMasterOn() const override { return master; }
    void closeCamera() override { ++cameraCloses; }
};

TEST_F(DeviceMode, TheHandlerSwitchesTheFeaturesByMode) {
    RecordedParts parts;
    SwivoxModeWgt notice;
    ConvertibleModeHandler handler(page(), notice, parts);
    // gLastDeviceMode is a global shared across tests, so it is reset to give the first row its
    // expected 0.
    gLastDeviceMode = 0;
    const struct {
        const char* what;
        int mode;  // 0: no key at all
        bool master;
        bool acts;
        QString switches;
        bool noticeShown;
        int lastMode;
    } rows[] = {
        {"no Brindle key: nothing", 0, true, false, "rdpaf", false, 0},
        {"mode 2: features off, notice shown", 2, true, true, "-----", true, 2},
        {"mode 2 again: nothing", 2, true, false, "-----", true, 2},
        {"mode 1: features back, notice hidden", 1, true, true, "rdpaf", false, 1},
        {"mode 4 with the master switch off: ignored, not remembered", 4, false, false, "rdpaf", false, 1},
        {"mode 4 with it on again: acts", 4, true, true, "-----", true, 4},
        {"mode 3: features back", 3, true, true, "rdpaf", false, 3},
    };
    // The rows run in order on one handler, and each row depends on the state the previous one
    // left. Example: the second "mode 2" does nothing because gLastDeviceMode is already 2, and
    // the master-off row keeps the 1 from the row before it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Mode 0 writes nothing, so that row sees no Brindle file at all.
        if (row.mode != 0) writeMode(row.mode);
        parts.master = row.master;
        parts.cameraCloses = 0;
        // Called directly, so every effect can be checked as soon as it returns.
        handler.SwivoChangMode();
        EXPECT_EQ(parts.cameraCloses, row.acts ? 1 : 0);
        EXPECT_EQ(activeSwitches(), row.switches);
        EXPECT_EQ(notice.isVisible(), row.noticeShown);
        EXPECT_EQ(gLastDeviceMode, row.lastMode);
    }
}

TEST_F(DeviceMode, AtStartTheHandlerRunsTwiceAndActsOnce) {
    writeMode(2);
    RecordedParts parts;
    SwivoxModeWgt notice;
    ConvertibleModeHandler handler(page(), notice, parts);
    gLastDeviceMode = 0;
    RegMonitorClass monitor;
    // Connected before the counter, so the handler's queued call is delivered first. Once count is
    // 1, the handler has already run for that signal.
    QObject::connect(&monitor, &RegMonitorClass::RegistryChange, &handler, &ConvertibleModeHandler::SwivoChangMode,
                     Qt::QueuedConnection);
    ChangeCounter changes(monitor);
    monitor.start();
    // The direct call acts on mode 2 and stores it. The monitor's first signal then runs the
    // handler again; with gLastDeviceMode already 2 it does nothing, so cameraCloses stays 1.
    handler.SwivoChangMode();
    ASSERT_TRUE(pumpUntil([&] { return changes.count == 1; }));
    EXPECT_EQ(parts.cameraCloses, 1);
    EXPECT_TRUE(notice.isVisible());
}

}  // namespace
