#include "engine/CameraManager.h"

#include "core/ProcessValues.h"
#include "core/Settings.h"
#include "engine/FrameResult.h"
#include "engine/ImageCapturer.h"

CameraManager gCameraManager;

namespace {
// The program's manager is process-wide for the windows' tests: its flags go back with the other
// values. The models and their readiness follow the inference, not a test.
CaptureState& programState = gCameraManager.captureState();
const ProcessValueDefaults cameraManagerDefaults{programState.stopRequested, programState.cameraRunning,
                                                 programState.cameraFailed, programState.guideRate,
                                                 programState.sessionLocked};
}  // namespace

CameraManager::CameraManager() = default;

// Stops the service before waiting, so the stop request and the killed process let run() return;
// the capturer is created without a parent, so this delete is what releases it.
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
    if (state_.sessionLocked) return;
    if (!consentGranted(askConsent())) return;
    startCapture();
}

void CameraManager::startCapture() {
    // Cleared before starting so that a thread started again after a close does not leave its loop
    // at once. The capturer is kept across opens, so its signals are connected only when it is
    // first created.
    state_.stopRequested = false;
    if (!capturer_) {
        capturer_ = new ImageCapturer(state_, nullptr, environment_);
        connect(capturer_, &ImageCapturer::sigCameraOpened, this, &CameraManager::sigCameraOpened2);
        connect(capturer_, &ImageCapturer::sigImageCaptured, this, &CameraManager::sigImageCaptured2);
        connect(capturer_, &ImageCapturer::sigComputerShutDown, this, &CameraManager::sigComputerShutDown2);
        connect(capturer_, &ImageCapturer::sigCameraOpenFailed, this, &CameraManager::sigCameraOpenFailed2);
        connect(capturer_, &ImageCapturer::sigNoCamera, this, &CameraManager::sigNoCamera2);
    }
    if (!capturer_->isRunning()) capturer_->start(QThread::InheritPriority);
}

void CameraManager::requestCaptureStop() { state_.stopRequested = true; }

void CameraManager::markCameraStopped() {
    state_.stopRequested = true;
    state_.cameraRunning = false;
}

void CameraManager::requestGuideRate() { state_.guideRate = true; }

void CameraManager::releaseGuideRate() { state_.guideRate = false; }

void CameraManager::setSessionLocked(bool locked) { state_.sessionLocked = locked; }

void CameraManager::markModelsReady() { state_.modelsReady.store(true, std::memory_order_release); }

void CameraManager::closeCamera() {
    // Sets the flags the loop polls before waiting, and wait() then blocks the calling thread
    // until run() has returned.
    markCameraStopped();
    drainImageQueue();
    if (capturer_ && capturer_->isRunning()) {
        capturer_->quit();
        capturer_->wait();
    }
}

CameraConsent CameraManager::askConsent() {
    if (settings().cameraEnabled) return CameraConsent::Stored;
    // A second road of the same action, or one that runs while the question waits (a timer, a
    // message), gets no question of its own.
    if (asking_ || (consentScopes_ > 0 && refusedInScope_)) return CameraConsent::NotGiven;
    asking_ = true;
    // With no prompt set, agreed is false, and that is stored and handled like a refusal, which
    // switches the camera features off.
    const bool agreed = consentPrompt_ && consentPrompt_->askCameraConsent();
    asking_ = false;
    settings().setCameraEnabled(agreed);
    settings().saveCameraEnabled();
    if (agreed) return CameraConsent::Given;
    settings().switchCameraFeaturesOff();
    // A refusal sticks only inside a scope; outside any scope, the next request asks again.
    if (consentScopes_ > 0) refusedInScope_ = true;
    return CameraConsent::Refused;
}

bool CameraManager::requestCameraPermission() {
    if (!consentGranted(askConsent())) return false;
    // Returns true once consent is granted, even when onSigOpenCamera then starts nothing, for
    // example while the session is locked.
    onSigOpenCamera();
    return true;
}

ConsentScope::ConsentScope(CameraManager& manager) : m_manager(manager) { ++m_manager.consentScopes_; }

ConsentScope::~ConsentScope() {
    // Only the end of the outermost scope clears the refusal, so nested scopes share one answer.
    if (--m_manager.consentScopes_ == 0) m_manager.refusedInScope_ = false;
}
