#include "engine/CameraFlags.h"

#include "core/ProcessValues.h"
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

namespace {
// The queues and the models belong to the capture and the inference; gModelsReady follows the models.
const ProcessValueDefaults sensingDefaults{gCaptureStopRequested, gCameraFailed, gFastMode, gPostureGuideDistance,
                                           gAioSkuFlag};
}  // namespace

bool tryPopFrameResult(FrameResult& out) {
    if (gFrameResultQueue.empty()) return false;
    out = gFrameResultQueue.waitAndPop();
    return true;
}

void drainImageQueue() {
    while (!gImageQueue.empty()) gImageQueue.waitAndPop();
}
