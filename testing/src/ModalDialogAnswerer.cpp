#include "testing/ModalDialogAnswerer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace senzo::testing {

ModalDialogAnswerer::ModalDialogAnswerer() { QCoreApplication::instance()->installEventFilter(this); }

ModalDialogAnswerer::~ModalDialogAnswerer() { QCoreApplication::instance()->removeEventFilter(this); }

void ModalDialogAnswerer::answerNext(const char* className, Action action) {
    answers_.push_back({QByteArray(className), std::move(action)});
}

void ModalDialogAnswerer::answerNext(const char* className, int result) {
    answerNext(className, [result](QDialog& dialog) { dialog.done(result); });
}

bool ModalDialogAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isModal()) return false;

    Action action;
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (dialog->inherits(it->className.constData())) {
            action = std::move(it->action);
            answers_.erase(it);
            break;
        }
    }
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    if (action) {
        answered_ << name;
    } else {
        unexpected_ << name;
        action = [](QDialog& d) { d.reject(); };
    }
    // exec() shows the dialog before it starts its event loop; an answer given now would be lost.
    QPointer<QDialog> target(dialog);
    QTimer::singleShot(0, dialog, [target, action] {
        if (target) action(*target);
    });
    return false;
}

}  // namespace senzo::testing
