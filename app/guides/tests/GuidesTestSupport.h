#pragma once
// A clean world for one guides test: English, the telemetry stand-in ready and recording, one
// 1920 x 1080 screen, and the telemetry events read back as "<category>/<action> key=value".

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Displays.h"

std::vector<std::string> recordedEvents();

class GuidesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::FakeDisplays screens;
};
