#pragma once
// The environment values that choose the camera: the back end the media-capture runtime takes
// (SENZO_CAMERA_BACKEND = demo | v4l2 | auto) and the demo camera's scene file (SENZO_DEMO_SCENE).
// A program started with the same values takes the same camera; a start from outside the program
// (the log-on entry) does not inherit them and must be given them.

#include <string>
#include <vector>

namespace demoscene {

inline constexpr const char* kBackendEnvironmentName = "SENZO_CAMERA_BACKEND";

struct EnvironmentValue {
    std::string name;
    std::string value;
};

// This process's values, the back end first. An unset or empty value chooses nothing and is left
// out; a relative scene file is made absolute against the current folder, which a later start
// does not share.
std::vector<EnvironmentValue> cameraEnvironment();

}  // namespace demoscene
