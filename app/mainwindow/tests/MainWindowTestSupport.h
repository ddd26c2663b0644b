#pragma once
// A clean world for one main-window test: adult settings with every reminder on, English, a
// 1920 x 1080 screen (work area 1920 x 1040), empty registry roots and data folder, a stepped
// clock on 2024-03-07 10:00, silent voice prompts, no frame results waiting, no guide running.

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <filesystem>

#include "EngineFakes.h"
#include "platform/Displays.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A value in the settings store, read through a fresh QSettings.
    static QVariant storedValue(const char* key);
    static void storeValue(const char* key, const QVariant& value);

    platform::FakeDisplays displays;
    FakeClock clock;
    std::filesystem::path dataFolder;
    QString dataPath() const { return QString::fromStdString(dataFolder.string()); }
};
