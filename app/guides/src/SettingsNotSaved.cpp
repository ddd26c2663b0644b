#include "guides/SettingsNotSaved.h"

#include <QDir>

#include "core/Settings.h"
#include "guides/InfomationWgt.h"
#include "popups/KeyboardOnShow.h"

namespace settingsnotsaved {

namespace {

// The path as the user's file manager shows it: the home folder as "~".
QString shownPath(const QString& file) {
    const QString home = QDir::homePath();
    if (home.size() > 1 && file.startsWith(home + QLatin1Char('/'))) return QLatin1Char('~') + file.mid(home.size());
    return file;
}

// A write fails whatever the user is doing then, here or in another program.
void show(const QString& file) { popups::showLeavingKeyboard(*makeNotice(file)); }

}  // namespace

InfomationWgt* makeNotice(const QString& file) {
    auto* notice = new InfomationWgt(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->setText(InfomationWgt::tr(
                        "Your settings cannot be saved, so changes are lost when the program closes. Settings file: %1")
                        .arg(shownPath(file)));
    return notice;
}

QMetaObject::Connection tellTheUser() {
    const QMetaObject::Connection connection = QObject::connect(
        &settings(), &Settings::settingsNotSaved, &settings(), [](const QString& file, const QString&) { show(file); });
    if (!settings().writeFailure.file.isEmpty()) show(settings().writeFailure.file);
    return connection;
}

}  // namespace settingsnotsaved
