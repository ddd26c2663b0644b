#pragma once
// Empty: the camera state is the camera manager's (engine/CameraManager.h, engine/CaptureState.h).
