/*
 * Wraps the event-tracking library behind a lazily created single instance. init must succeed,
 * setting telemetryReady, before any track call sends. Each track method also checks the
 * experience-improvement setting first. All sends funnel through send, which builds the library's
 * pair array from pointers into the caller's strings; results come back only through
 * onTrackResult.
 */
#include "core/Telemetry.h"

#include <cstdio>
#include <memory>

#include "core/SettingsStore.h"
#include "core/StartupValues.h"
#include "core/TextHelpers.h"
#include "senzo/BuildSecrets.h"
#include "trak/trak.h"

// Set only by init; true only after a zero result from the library's initialize.
bool telemetryReady = false;

namespace {
Telemetry* gTelemetry = nullptr;
}

// Not guarded by a lock, so the first call must not race another thread.
Telemetry* Telemetry::instance() {
    if (!gTelemetry) gTelemetry = new Telemetry();
    return gTelemetry;
}

// Resetting the pointer lets a later instance() build a fresh object instead of using a deleted
// one.
void Telemetry::destroyInstance() {
    delete gTelemetry;
    gTelemetry = nullptr;
}

int Telemetry::init() {
    // Both texts must outlive the initialize call, which receives only their raw pointers.
    const WideText version = widenText(gAppVersion.toStdString());
    const std::u16string appKey = widenText(senzo::build::kTelemetryAppKey);
    const int result = initialize(0, appKey.c_str(), version.c_str(), 1, 0, u"PRELOAD", u"", 0, 2, 0);
    telemetryReady = (result == 0);
    return result;
}

int Telemetry::send(const char16_t* first, const char16_t* second,
                    const std::vector<std::pair<const char16_t*, const char16_t*>>& pairs) {
    // The array holds borrowed pointers only, so every string behind pairs must stay alive until
    // trackEventWithCallback returns; the array itself is freed when send returns.
    auto array = std::make_unique<TrakPair[]>(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) array[i] = TrakPair{pairs[i].first, pairs[i].second};
    // The library's entry point returns nothing; its result arrives through the callback.
    trackEventWithCallback(first, second, 0, 1, static_cast<int32_t>(pairs.size()), array.get(),
                           &Telemetry::onTrackResult);
    return 0;
}

int Telemetry::trackSwitch(const char16_t* key, bool value, const char16_t* first, const char16_t* second) {
    // Returns 0 with nothing sent when tracking is off or init failed, the same value a real send
    // gives.
    if (!settings().experienceImproveEnabled || !telemetryReady) return 0;
    const WideText text = onOffText(value);
    return send(first, second, {{key, text.c_str()}});
}

int Telemetry::trackValue(const char16_t* key, int value, const char16_t* first, const char16_t* second) {
    if (!settings().experienceImproveEnabled || !telemetryReady) return 0;
    const WideText text = toWideNumber(value);
    return send(first, second, {{key, text.c_str()}});
}

// Unlike the single-value track methods, an empty list is reported as 1 and nothing is sent.
int Telemetry::trackSurvey(const std::vector<std::pair<WideText, WideText>>& pairs) {
    if (!settings().experienceImproveEnabled || !telemetryReady) return 0;
    if (pairs.empty()) return 1;
    std::vector<std::pair<const char16_t*, const char16_t*>> view;
    view.reserve(pairs.size());
    for (const auto& pair : pairs) view.emplace_back(pair.first.c_str(), pair.second.c_str());
    return send(u"Survey", u"SurveyInfo", view);
}

// The leading "::" reaches the library's free function instead of calling this member again.
void Telemetry::finish() { ::finish(true); }

void Telemetry::onTrackResult(int code) {
    // No line end is written, so the flush pushes the text out at once.
    std::printf("Trak trackEvent Callbace return %d", code);
    std::fflush(stdout);
}
