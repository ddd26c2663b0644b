#include "GuidesTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "core/SettingsStore.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "trak/TrakRecord.h"

std::vector<std::string> recordedEvents() {
    std::vector<std::string> out;
    for (const trak::RecordedEvent& e : trak::readRecordedEvents()) {
        std::string text = e.category + "/" + e.action + " ";
        for (std::size_t i = 0; i < e.pairs.size(); ++i) text += (i ? ";" : "") + e.pairs[i].first + "=" + e.pairs[i].second;
        out.push_back(text);
    }
    return out;
}

void GuidesTest::SetUp() {
    unsetenv("TRAK_FAIL_INITIALIZE");
    std::filesystem::remove(trak::recordFilePath());
    experienceImproveEnabled = true;
    ASSERT_EQ(Telemetry::instance()->init(), 0);
    gLanguageIndex = 0;
    gScaleFactor = 1.0;
    gWindowPos = QPoint(90, 60);
    screens.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&screens);
}

void GuidesTest::TearDown() { platform::setDisplaysForTesting(nullptr); }
