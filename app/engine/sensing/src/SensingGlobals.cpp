#include "engine/CameraFlags.h"
#include "engine/FrameResult.h"

BlockingQueue<FrameResult> gFrameResultQueue;
BlockingQueue<cv::Mat> gImageQueue;

std::atomic<bool> gCaptureStopRequested{false};
std::atomic<bool> gCameraFailed{false};
std::atomic<bool> gFastMode{false};

std::atomic<bool> gModelsReady{false};
UpperBodyPoseHandle gUpperBodyPoseHandle = nullptr;
HeadPoseHandle gHeadPoseHandle = nullptr;
EyeMouthDetectHandle gEyeMouthHandle = nullptr;

int gPostureGuideDistance = 40;
bool gAioSkuFlag = false;

bool tryPopFrameResult(FrameResult& out) {
    if (gFrameResultQueue.empty()) return false;
    out = gFrameResultQueue.waitAndPop();
    return true;
}

void drainImageQueue() {
    while (!gImageQueue.empty()) gImageQueue.waitAndPop();
}
