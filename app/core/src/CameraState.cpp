/*
 * Defines gCameraRunning, false at start, and registers it for the test reset of process values.
 */
#include "core/CameraState.h"

#include "core/ProcessValues.h"

std::atomic<bool> gCameraRunning{false};

namespace {
const ProcessValueDefaults cameraStateDefaults{gCameraRunning};
}  // namespace
