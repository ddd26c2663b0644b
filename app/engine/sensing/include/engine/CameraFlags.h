#pragma once
// The old flag names, for the two windows that still use them (guides/AdultPostureGuide.cpp,
// views/NoPeopleSenzo.cpp) until they ask gCameraManager themselves; nothing else includes this.
// Each name forwards to the program's camera manager.

#include "engine/CameraManager.h"
#include "engine/DistanceOptions.h"  // gPostureGuideDistance

struct CameraRunningName {
    operator bool() const { return gCameraManager.cameraRunning(); }
};

struct GuideRateName {
    operator bool() const { return gCameraManager.guideRateRequested(); }
    GuideRateName& operator=(bool on) {
        if (on)
            gCameraManager.requestGuideRate();
        else
            gCameraManager.releaseGuideRate();
        return *this;
    }
};

inline CameraRunningName gCameraRunning;
inline GuideRateName gFastMode;
