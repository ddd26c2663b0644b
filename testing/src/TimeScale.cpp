/*
 * Gives the factor by which tests stretch their waits. A whole-number SENZO_TEST_LOAD_SCALE of 1
 * or more wins, capped at 1000. Otherwise the factor is the first figure of /proc/loadavg per
 * online processor, rounded up and clamped to 1..kMostLoadScale. loadTimeScale works this out once
 * per process.
 */
#include "testing/TimeScale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace senzo::testing {

int loadTimeScaleOf(const char* setting, const char* loadAverage, long processors) {
    if (setting && *setting) {
        char* end = nullptr;
        const long value = std::strtol(setting, &end, 10);
        if (*end == '\0' && value >= 1) return static_cast<int>(std::min<long>(value, 1000));
    }
    double load = 0;
    if (!loadAverage || std::sscanf(loadAverage, "%lf", &load) != 1 || !(load >= 0) || processors < 1) return 1;
    // A load of 6.4 on 4 processors gives ceil(1.6) = 2. Load text that is unreadable or negative,
    // or a processor count below 1, gives 1.
    const double perProcessor = std::ceil(load / static_cast<double>(processors));
    return static_cast<int>(std::clamp(perProcessor, 1.0, static_cast<double>(kMostLoadScale)));
}

int loadTimeScale() {
    static const int scale = [] {
        std::string text;
        if (std::FILE* file = std::fopen("/proc/loadavg", "re")) {
            char buffer[128] = {};
            if (std::fgets(buffer, sizeof buffer, file)) text = buffer;
            std::fclose(file);
        }
        return loadTimeScaleOf(std::getenv("SENZO_TEST_LOAD_SCALE"), text.c_str(), ::sysconf(_SC_NPROCESSORS_ONLN));
    }();
    return scale;
}

}  // namespace senzo::testing
