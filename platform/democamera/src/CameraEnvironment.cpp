/*
 * Collects the back-end and scene variables that are set and non-empty, back end first. A relative
 * scene path is then made absolute, so a process started from another folder finds the same file.
 */
#include "platform/democamera/CameraEnvironment.h"

#include "platform/democamera/DemoScene.h"

#include <cstdlib>
#include <filesystem>

namespace demoscene {

std::vector<EnvironmentValue> cameraEnvironment() {
    std::vector<EnvironmentValue> values;
    for (const char* name : {kBackendEnvironmentName, kSceneEnvironmentName}) {
        const char* value = std::getenv(name);
        if (value && *value) values.push_back({name, value});
    }
    for (EnvironmentValue& v : values) {
        // Only a scene value that does not start with '/' is changed, and it is kept as it was if
        // absolute() fails.
        if (v.name != kSceneEnvironmentName || v.value.front() == '/') continue;
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(v.value, error);
        if (!error) v.value = absolute.string();
    }
    return values;
}

}  // namespace demoscene
