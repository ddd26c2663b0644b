#pragma once
// A clean world for one pop-up test: a fake 1920 × 1080 screen (work area 1920 × 1040), scale 1,
// English, empty registry roots, every silence flag allowed, a fixed "today".

#include <QDate>
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/Displays.h"

class OnScreenTimer;
class QWidget;
struct FakeClock;

// Waits until the shown window is on screen (its first expose, which follows show() through the
// event queue); false when it does not come within a few seconds.
bool onScreen(QWidget& window);

// The timer counts (once its window's expose has come) its full interval from the clock's present
// reading.
::testing::AssertionResult countsFromNow(const OnScreenTimer* timer, const FakeClock& clock);

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes an INI key file of the kids-mode shell (user or machine scope).
    void writeUserQzk(const std::string& text);
    void writeMachineQzk(const std::string& text);
    // A value in the settings store, read through a fresh QSettings.
    static QVariant storedValue(const char* key);

    platform::FakeDisplays displays;
    std::filesystem::path userRoot, machineRoot;
};
