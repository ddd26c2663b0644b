#pragma once
// What the GUI thread and the threads a camera manager starts (the capture thread and the model
// start-up) share. One CaptureState per camera manager; the threads get it by reference when they
// are made. Each flag says which side writes it; the other side polls it.

#include "bodypose/Torsoval.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"

#include <atomic>

// Written by the model start-up thread before it signals its end; read by the capture thread only
// after it has seen CaptureState::modelsReady.
struct ModelHandles {
    UpperBodyPoseHandle upperBodyPose = nullptr;
    HeadPoseHandle headPose = nullptr;
    EyeMouthDetectHandle eyeMouth = nullptr;
};

struct CaptureState {
    // Every capture loop tests it. Set by the GUI thread (close, session end) and by the capture
    // thread when it sees the session end; cleared by the GUI thread when capture starts.
    std::atomic<bool> stopRequested{false};
    // Set by the capture thread at the first frame after a camera start, cleared when the camera
    // fails or closes; windows read it to show the camera state.
    std::atomic<bool> cameraRunning{false};
    // The capture thread reported the camera failure; cleared at the next first frame.
    std::atomic<bool> cameraFailed{false};
    // A posture guide runs (GUI thread): the capture thread asks for 5 frames a second and
    // measures the distance whatever the settings say.
    std::atomic<bool> guideRate{false};
    // The console session is locked (GUI thread only): the camera does not open meanwhile.
    std::atomic<bool> sessionLocked{false};
    // Set (release) once the model start-up has ended, whatever its result; the capture thread
    // reads it (acquire) before it touches the handles.
    std::atomic<bool> modelsReady{false};
    ModelHandles models;
};
