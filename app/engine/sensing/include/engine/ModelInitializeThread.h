#pragma once
// Creates the three inference handles once, on a thread of its own, and reports with one signal
// whether all three were created.

#include "engine/CaptureState.h"

#include "core/SeenThread.h"
#include <functional>
#include <string>

class CameraManager;

class ModelInitializeThread : public SeenThread {
    Q_OBJECT
public:
    // models: the camera manager's (CameraManager::modelHandles), which outlive the thread.
    explicit ModelInitializeThread(ModelHandles& models, QObject* parent = nullptr);
    ~ModelInitializeThread() override;

    // The three handles into models through inferenceApi(). True when every step gave status 0;
    // the first failure (or an exception) stops there.
    static bool initModels(ModelHandles& models);
    // "model/" in the program's folder, as the file system names it (platform::executableFolder).
    static std::string modelFolder();

signals:
    void SigModelInit(bool ok);

protected:
    void run() override;

private:
    ModelHandles& models_;
};

// The end of the reaction to SigModelInit, in this order: on failure reportFailure (the main
// window's modal message box, mainwindow/ModelInitDone.h), then in every case the camera's
// CameraManager::markModelsReady (release order).
void finishModelInit(CameraManager& camera, bool ok, const std::function<void()>& reportFailure);
