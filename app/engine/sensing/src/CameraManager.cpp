#include "engine/CameraManager.h"

#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "engine/CameraFlags.h"
#include "engine/FrameResult.h"
#include "engine/ImageCapturer.h"

std::atomic<bool> gSessionLocked{false};
CameraManager gCameraManager;

namespace {
const ProcessValueDefaults cameraManagerDefaults{gSessionLocked};
}  // namespace

CameraManager::CameraManager() = default;

CameraManager::~CameraManager() {
    if (capturer_) {
        capturer_->stopAndKillService();
        if (capturer_->isRunning()) {
            capturer_->quit();
            capturer_->wait();
        }
        delete capturer_;
    }
}

CameraManager& CameraManager::instance() { return gCameraManager; }

void CameraManager::setCaptureEnvironment(CaptureEnvironment environment) { environment_ = std::move(environment); }

void CameraManager::setConsentPrompt(ConsentPrompt* prompt) { consentPrompt_ = prompt; }

void CameraManager::onSigOpenCamera() {
    if (gSessionLocked) return;
    settings().cameraEnabled = true;
    startCapture();
}

void CameraManager::startCapture() {
    gCaptureStopRequested = false;
    if (!capturer_) {
        capturer_ = new ImageCapturer(nullptr, environment_);
        connect(capturer_, &ImageCapturer::sigCameraOpened, this, &CameraManager::sigCameraOpened2);
        connect(capturer_, &ImageCapturer::sigImageCaptured, this, &CameraManager::sigImageCaptured2);
        connect(capturer_, &ImageCapturer::sigComputerShutDown, this, &CameraManager::sigComputerShutDown2);
        connect(capturer_, &ImageCapturer::sigCameraOpenFailed, this, &CameraManager::sigCameraOpenFailed2);
        connect(capturer_, &ImageCapturer::sigNoCamera, this, &CameraManager::sigNoCamera2);
    }
    if (!capturer_->isRunning()) capturer_->start(QThread::InheritPriority);
}

void CameraManager::closeCamera() {
    gCaptureStopRequested = true;
    gCameraRunning = false;
    drainImageQueue();
    if (capturer_ && capturer_->isRunning()) {
        capturer_->quit();
        capturer_->wait();
    }
}

bool CameraManager::requestCameraPermission() {
    const bool accepted = consentPrompt_ && consentPrompt_->askCameraConsent();
    if (accepted) {
        settings().setCameraEnabled(true);
        onSigOpenCamera();
    } else {
        settings().setCameraEnabled(false);
    }
    settings().saveCameraEnabled();
    return settings().cameraEnabled;
}
