#pragma once
// Creates the three inference handles once, on a thread of its own, and reports with one signal
// whether all three were created.

#include <QThread>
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

class QWidget;
class QString;

// The main window's reaction to SigModelInit: on failure one modal critical box ("Error",
// "Failed initialization. ..."), then in every case gModelsReady (release order). The box is a
// parameter so that tests count it.
using CriticalMessageBox = void (*)(QWidget* parent, const QString& title, const QString& text);
void showCriticalMessageBox(QWidget* parent, const QString& title, const QString& text);
void onSigModelInitDone(bool ok, QWidget* parent, CriticalMessageBox box = showCriticalMessageBox);
