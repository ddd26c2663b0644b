#pragma once
// Set by the capture thread when the first frame after a camera start arrives, cleared on the GUI
// thread when the camera closes; read by windows that show the camera state.

#include <atomic>

extern std::atomic<bool> gCameraRunning;
