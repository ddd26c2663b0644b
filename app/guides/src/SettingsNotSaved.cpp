#include "guides/SettingsNotSaved.h"

#include "core/Settings.h"
#include "guides/InfomationWgt.h"
#include "popups/KeyboardOnShow.h"

namespace settingsnotsaved {

namespace {

// A write fails whatever the user is doing then, here or in another program.
void show(const QString& file) { popups::showLeavingKeyboard(*makeNotice(file)); }

}  // namespace

InfomationWgt* makeNotice(const QString& file) {
    auto* notice = new InfomationWgt(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->setText(InfomationWgt::tr(
                        "Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1")
                        .arg(shownFilePath(file)));
    return notice;
}

QMetaObject::Connection tellTheUser() {
    const QMetaObject::Connection connection = QObject::connect(
        &settings(), &Settings::settingsNotSaved, &settings(), [](const QString& file, const QString&) { show(file); });
    if (!settings().writeFailure.file.isEmpty()) show(settings().writeFailure.file);
    return connection;
}

}  // namespace settingsnotsaved
