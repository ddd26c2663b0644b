#include "mainwindow/ModelInitDone.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "engine/CameraManager.h"
#include "engine/ModelInitializeThread.h"

void showCriticalMessageBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

void onSigModelInitDone(bool ok, QWidget* parent, CriticalMessageBox box) {
    finishModelInit(gCameraManager, ok, [&] {
        box(parent, QCoreApplication::translate("TorvexSenzo", "Error"),
            QCoreApplication::translate("TorvexSenzo",
                                        "Failed initialization. No Screen Dist., Posture and Attention Reminders."));
    });
}
