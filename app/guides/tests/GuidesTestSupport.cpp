/*
 * Prepares each guides test and gives the tests shared helpers. GuidesTest::SetUp resets the
 * process values, deletes the telemetry record file and initialises telemetry again, so
 * recordedEvents returns only events sent during the current test. It also sets English and a
 * scale of 1.0, places the main window at (90, 60) and installs one fake screen. LiveGuidesTest
 * builds on that setup and sends process exits to exitCodes instead of ending the run. mark and
 * timeline merge the recorded events with the test's own marks in the order they happened.
 */
#include "GuidesTestSupport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "engine/CameraManager.h"
#include "core/ProcessValues.h"
#include "core/ProcessControl.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "trak/TrakRecord.h"
#include "widgets/MainWindowPresence.h"

std::vector<std::string> recordedEvents() {
    std::vector<std::string> out;
    for (const trak::RecordedEvent& e : trak::readRecordedEvents()) {
        // Each event becomes "<category>/<action> " followed by its pairs as key=value, joined by
        // ';', for example "Switch/Clicked NewGuideWgtNext=On".
        std::string text = e.category + "/" + e.action + " ";
        for (std::size_t i = 0; i < e.pairs.size(); ++i)
            text += (i ? ";" : "") + e.pairs[i].first + "=" + e.pairs[i].second;
        out.push_back(text);
    }
    return out;
}

void GuidesTest::SetUp() {
    resetProcessValuesForTesting();
    // Cleared so that a value left by an earlier test cannot reach the init asserted on below.
    unsetenv("TRAK_FAIL_INITIALIZE");
    std::filesystem::remove(trak::recordFilePath());
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    gLanguageIndex = 0;
    gScaleFactor = 1.0;
    mainWindowPresence().recordPlace(QPoint(90, 60));
    screens.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&screens);
}

// Unhooks the fake screens before they are destroyed along with the fixture.
void GuidesTest::TearDown() { platform::setDisplaysForTesting(nullptr); }

void LiveGuidesTest::SetUp() {
    GuidesTest::SetUp();
    gCameraManager.captureState().cameraRunning = true;
    gCameraManager.captureState().guideRate = true;
    mainWindowPresence().holdBack();
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).remove(SettingKeys::studentModelNum);
    // The hook captures this, so TearDown clears it before the fixture goes away; an exit is
    // marked into the timeline as "exit <code>".
    processcontrol::setExitForTesting([this](int code, processcontrol::ProcessEnd) {
        mark("exit " + std::to_string(code));
        exitCodes.push_back(code);
    });
}

void LiveGuidesTest::TearDown() {
    processcontrol::setExitForTesting(nullptr);
    runDeferredDeletes();
    GuidesTest::TearDown();
}

void LiveGuidesTest::mark(const std::string& what) {
    timeline();
    entries.push_back(what);
}

std::vector<std::string> LiveGuidesTest::timeline() {
    const std::vector<std::string> events = recordedEvents();
    // eventsSeen counts the recorded events already copied into entries, so each event is appended
    // only once, however often timeline or mark is called.
    for (; eventsSeen < events.size(); ++eventsSeen) entries.push_back(events[eventsSeen]);
    return entries;
}

void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeFromWindowSystem(QWidget& window) {
    ASSERT_NE(window.windowHandle(), nullptr) << "show the window first";
    QCloseEvent close;
    // The close event goes to the QWindow rather than the widget, so it takes the path of a close
    // request from the window system.
    QApplication::sendEvent(window.windowHandle(), &close);
}

QImage snapshot(QWidget& widget) { return widget.grab().toImage(); }

bool nearColour(QColor a, QColor b, int tolerance) {
    // Only red, green and blue are compared; alpha is ignored.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}
