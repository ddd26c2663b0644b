#include "core/CameraState.h"

std::atomic<bool> gCameraRunning{false};
