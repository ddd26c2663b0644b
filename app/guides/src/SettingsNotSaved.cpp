/*
 * Tells the user when the settings file cannot be written, giving the file and the reason, in a
 * stay-on-top box that deletes itself on close.
 */
#include "guides/SettingsNotSaved.h"

#include "core/Settings.h"
#include "guides/InfomationWgt.h"
#include "popups/KeyboardOnShow.h"

namespace settingsnotsaved {

namespace {

// A write fails whatever the user is doing then, here or in another program.
void show(const QString& file, const QString& reason) { popups::showLeavingKeyboard(*makeNotice(file, reason)); }

}  // namespace

InfomationWgt* makeNotice(const QString& file, const QString& reason) {
    auto* notice = new InfomationWgt(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->setText(withWriteReason(
        InfomationWgt::tr(
            "Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1")
            .arg(shownFilePath(file)),
        file, reason));
    return notice;
}

QMetaObject::Connection tellTheUser() {
    // The signal is connected before writeFailure is read, so a failure recorded earlier is shown
    // at once and later ones arrive through the signal. The returned connection lets the caller
    // end this.
    const QMetaObject::Connection connection =
        QObject::connect(&settings(), &Settings::settingsNotSaved, &settings(),
                         [](const QString& file, const QString& reason) { show(file, reason); });
    if (!settings().writeFailure.file.isEmpty()) show(settings().writeFailure.file, settings().writeFailure.reason);
    return connection;
}

}  // namespace settingsnotsaved
