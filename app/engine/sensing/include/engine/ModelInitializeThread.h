#pragma once
// Creates the three inference handles once, on a thread of its own, and reports with one signal
// whether all three were created.

#include <QThread>
#include <functional>
#include <string>

class ModelInitializeThread : public QThread {
    Q_OBJECT
public:
    explicit ModelInitializeThread(QObject* parent = nullptr);
    ~ModelInitializeThread() override;

    // The handles in gUpperBodyPoseHandle, gHeadPoseHandle, gEyeMouthHandle through
    // inferenceApi(). True when every step gave status 0; the first failure (or an exception)
    // stops there.
    static bool initModels();
    // applicationDirPath + "/model/", UTF-8.
    static std::string modelFolder();

signals:
    void SigModelInit(bool ok);

protected:
    void run() override;
};

// The end of the reaction to SigModelInit, in this order: on failure reportFailure (the main
// window's modal message box, mainwindow/ModelInitDone.h), then in every case gModelsReady
// (release order).
void finishModelInit(bool ok, const std::function<void()>& reportFailure);
