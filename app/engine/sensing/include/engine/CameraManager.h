#pragma once
// The owner of the capture thread and of what it shares with the GUI thread (CaptureState): opens
// and closes the camera, asks for camera consent and relays the capture thread's signals on the
// GUI thread. The program has one, gCameraManager.

#include "engine/CaptureSeams.h"
#include "engine/CaptureState.h"

#include <QObject>
#include <functional>

class ImageCapturer;

// Shows the modal camera consent dialog and answers whether the user agreed. The program
// installs RequestAuthorityPrompt (popups/RequestAuthorityWgt.h); tests record.
class ConsentPrompt {
public:
    virtual ~ConsentPrompt() = default;
    virtual bool askCameraConsent() = 0;
};

// Where the consent stands after the gate (CameraManager::askConsent).
enum class CameraConsent {
    Stored,   // stored before: nothing was asked
    Given,    // asked now and agreed
    Refused,  // asked now and refused
    NotGiven  // not asked: refused earlier in the same user action, or the question is on screen
};
inline bool consentGranted(CameraConsent consent) {
    return consent == CameraConsent::Stored || consent == CameraConsent::Given;
}

class CameraManager : public QObject {
    Q_OBJECT
public:
    CameraManager();
    ~CameraManager() override;

    static CameraManager& instance();

    // Used for the capture thread when it is first created (the program passes the frame channel
    // over libFrameshm).
    void setCaptureEnvironment(CaptureEnvironment environment);
    void setConsentPrompt(ConsentPrompt* prompt);  // not owned

    // The one gate before the camera opens. With the consent stored it asks nothing. Otherwise the
    // question comes (no prompt installed: a refusal), at most once per user action (ConsentScope),
    // and the answer is stored under "cameraEnabled"; a refusal switches every camera feature off
    // (Settings::switchCameraFeaturesOff), so nothing shows a feature the camera does not serve.
    CameraConsent askConsent();
    // The gate, then the camera opens on consent; whether the consent stands.
    bool requestCameraPermission();
    // Marks the camera stopped, drops the frames still queued, stops the capture thread and waits
    // for it.
    void closeCamera();
    // The open's start: clears the stop request and starts the capture thread when it is not
    // running, whatever the lock state and without touching cameraEnabled (the reopen after an
    // unlock, while the session still counts as locked).
    void startCapture();
    // Asks the capture loops to end (the session ends); nothing waits for them.
    void requestCaptureStop();
    bool captureStopRequested() const { return state_.stopRequested; }
    // The exit path: the capture loops are asked to end and the camera counts as stopped; nothing
    // waits for the thread.
    void markCameraStopped();

    // A posture guide runs: 5 frames a second and the distance whatever the settings say, until
    // released.
    void requestGuideRate();
    void releaseGuideRate();
    bool guideRateRequested() const { return state_.guideRate; }

    // The session-lock messages tell it; the camera does not open while locked.
    void setSessionLocked(bool locked);
    bool sessionLocked() const { return state_.sessionLocked; }

    bool cameraRunning() const { return state_.cameraRunning; }
    bool cameraFailed() const { return state_.cameraFailed; }
    // The model start-up has ended (release order, after the handles are in place).
    void markModelsReady();
    bool modelsReady() const { return state_.modelsReady.load(std::memory_order_acquire); }

    // What the capture thread and the model start-up share with the GUI thread; the handles go to
    // the model start-up thread when it is made.
    CaptureState& captureState() { return state_; }
    ModelHandles& modelHandles() { return state_.models; }

    ImageCapturer* capturer() const { return capturer_; }

signals:
    void sigImageCaptured2();
    void sigCameraOpenFailed2();
    void sigCameraOpened2();
    void sigComputerShutDown2();
    void sigNoCamera2();

public slots:
    // Opens the camera through the gate; nothing while the session is locked.
    void onSigOpenCamera();

private:
    friend class ConsentScope;
    int consentScopes_ = 0;
    bool refusedInScope_ = false;
    bool asking_ = false;
    CaptureState state_;
    ImageCapturer* capturer_ = nullptr;
    CaptureEnvironment environment_;
    ConsentPrompt* consentPrompt_ = nullptr;
};

extern CameraManager gCameraManager;

// One user action (a click, Start, a mode change, a command, the launch): inside it the consent
// question comes at most once, and a later ask gets the refusal without a second question. Scopes
// nest; the outermost one ends the action.
class ConsentScope {
public:
    explicit ConsentScope(CameraManager& manager = gCameraManager);
    ~ConsentScope();
    ConsentScope(const ConsentScope&) = delete;
    ConsentScope& operator=(const ConsentScope&) = delete;

private:
    CameraManager& m_manager;
};
