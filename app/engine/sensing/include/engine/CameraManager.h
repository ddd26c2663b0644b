#pragma once
// The process-wide owner of the capture thread: opens and closes the camera, asks for camera
// consent and relays the capture thread's signals on the GUI thread.

#include "engine/CaptureSeams.h"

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

    // Shows the consent dialog; stores the answer under "cameraEnabled" and opens the camera on
    // consent. No prompt installed: no consent.
    bool requestCameraPermission();
    // Marks the camera stopped, drops the frames still queued, stops the capture thread and waits
    // for it.
    void closeCamera();
    // The open's start: clears the stop request and starts the capture thread when it is not
    // running, whatever the lock state and without touching cameraEnabled (the reopen after an
    // unlock, while gSessionLocked is still set).
    void startCapture();

    ImageCapturer* capturer() const { return capturer_; }

signals:
    void sigImageCaptured2();
    void sigCameraOpenFailed2();
    void sigCameraOpened2();
    void sigComputerShutDown2();
    void sigNoCamera2();

public slots:
    void onSigOpenCamera();

private:
    ImageCapturer* capturer_ = nullptr;
    CaptureEnvironment environment_;
    ConsentPrompt* consentPrompt_ = nullptr;
};

// The console session is locked (set by the session-lock messages in mainwindow's
// SystemNotifications); the camera does not open meanwhile.
extern std::atomic<bool> gSessionLocked;

extern CameraManager gCameraManager;
