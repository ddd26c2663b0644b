#pragma once
// Process-wide state shared between the capture thread, the model initialisation thread and the
// GUI thread. Each flag is written by one side and polled by the other.

#include "core/CameraState.h"  // gCameraRunning
#include "bodypose/Torsoval.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"

#include <atomic>

extern std::atomic<bool> gCaptureStopRequested;  // every capture loop tests it
extern std::atomic<bool> gCameraFailed;          // the camera failure was reported
extern std::atomic<bool> gFastMode;              // a posture guide runs: 5 frames a second

// Set (release) once the model initialisation has ended, whatever its result; the capture thread
// reads it (acquire) before it touches the handles below.
extern std::atomic<bool> gModelsReady;
extern UpperBodyPoseHandle gUpperBodyPoseHandle;
extern HeadPoseHandle gHeadPoseHandle;
extern EyeMouthDetectHandle gEyeMouthHandle;

// Distance options (recommendedDistanceOptions).
extern int gPostureGuideDistance;  // cm below which the adult guide asks to move back
extern bool gAioSkuFlag;           // an all-in-one model: no battery snooze
