#pragma once
// The program's single gateway to the telemetry library. Nothing is sent unless the user allows
// it (experienceImproveEnabled) and the library initialised. GUI thread only.

#include <string>
#include <utility>
#include <vector>

#include "core/TelemetryKeys.h"

using WideText = std::u16string;

// True when the library's initialize returned 0.
extern bool telemetryReady;

class Telemetry {
public:
    static Telemetry* instance();
    static void destroyInstance();

    // Initialises the library with the application key and the program version; 0 = success.
    int init();
    // key = "On" / "Off".
    int trackSwitch(const char16_t* key, bool value, const char16_t* first, const char16_t* second);
    // key = the decimal text of the value.
    int trackValue(const char16_t* key, int value, const char16_t* first, const char16_t* second);
    // All pairs in one "Survey" / "SurveyInfo" event; 1 without a call when the list is empty.
    int trackSurvey(const std::vector<std::pair<WideText, WideText>>& pairs);
    void finish();

    static void onTrackResult(int code);

private:
    Telemetry() = default;
    int send(const char16_t* first, const char16_t* second,
             const std::vector<std::pair<const char16_t*, const char16_t*>>& pairs);
};
