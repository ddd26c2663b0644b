/*
 * Ends the model start-up through finishModelInit and has the failure text shown through a box
 * function that tests can replace.
 */
#include "mainwindow/ModelInitDone.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "engine/CameraManager.h"
#include "engine/ModelInitializeThread.h"
#include "popups/KeyboardOnShow.h"

void showCriticalMessageBox(QWidget* parent, const QString& title, const QString& text) {
    // Made on the heap and deleted by its own close, so the caller keeps nothing.
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // A modal box takes the keyboard as it comes.
    box->setWindowModality(Qt::NonModal);
    popups::showLeavingKeyboard(*box);
}

void onSigModelInitDone(bool ok, QWidget* parent, CriticalMessageBox box) {
    finishModelInit(gCameraManager, ok, [&] {
        box(parent, QCoreApplication::translate("TorvexSenzo", "Error"),
            QCoreApplication::translate("TorvexSenzo",
                                        "Failed initialization. No Screen Dist., Posture and Attention Reminders."));
    });
}
