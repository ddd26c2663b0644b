#pragma once
// A clean world for one guides test: English, the telemetry stand-in ready and recording, one
// 1920 x 1080 screen, and the telemetry events read back as "<category>/<action> key=value".

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/Clocks.h"
#include "enginetesting/EngineFakes.h"
#include "platform/Displays.h"

class QWidget;

std::vector<std::string> recordedEvents();

class GuidesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::FakeDisplays screens;
};

// The guides that run on detection results: the camera running, guide mode on, the main window
// not allowed, the process end and the open times recorded, and one timeline of usage events and
// the signals the test marks into it.
class LiveGuidesTest : public GuidesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the usage events sent since the last look, then the mark.
    void mark(const std::string& what);
    std::vector<std::string> timeline();

    FakeClock clock;
    std::vector<int> exitCodes;

private:
    std::vector<std::string> entries;
    std::size_t eventsSeen = 0;
};

// Carries out the deferred deletions posted so far.
void runDeferredDeletes();
// Delivers a close request from the window system (the widget must be shown).
void closeFromWindowSystem(QWidget& window);
// The widget as painted now, children included.
QImage snapshot(QWidget& widget);
bool nearColour(QColor a, QColor b, int tolerance = 6);
