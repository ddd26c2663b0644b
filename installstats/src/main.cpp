// Sends one install or uninstall event through the telemetry library, gives it a second to go
// out, and ends with code 0 whatever happened.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/ProgramStart.h"
#include "senzo/BuildSecrets.h"
#include "trak/trak.h"

namespace {

constexpr const char16_t* kEventName = INSTALLSTATS_EVENT_NAME;
constexpr const char16_t* kEventValue = u"True";

bool gTelemetryReady = false;

// Versions and the key are plain ASCII: one byte per UTF-16 unit.
std::u16string widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

void initTelemetry(const std::string& version) {
    const std::u16string appKey = widen(senzo::build::kTelemetryAppKey);
    const std::u16string wideVersion = widen(version);
    gTelemetryReady = initialize(0, appKey.c_str(), wideVersion.c_str(), 1, 0, u"PRELOAD", u"", 0, 2, 0) == 0;
}

void printTrackResult(int32_t code) {
    std::printf("Trak trackEvent Callbace return %d", code);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    platform::beginProgram(argc, argv);
    std::string version = "1.0";
    if (argc > 1) version = argv[1];

    initTelemetry(version);
    if (gTelemetryReady) {
        auto* pairs = new TrakPair[1]{{kEventName, kEventValue}};
        trackEventWithCallback(kEventName, kEventName, 0, 1, 1, pairs, &printTrackResult);
        delete[] pairs;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    finish(true);
    return 0;
}
