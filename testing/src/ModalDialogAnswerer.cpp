/*
 * Answers modal dialogs during tests. As an application-wide event filter it sees every Show
 * event. Once the event loop runs, a dialog that is still visible and modal is matched against
 * queued answers by class. A dialog with no queued answer is recorded as unexpected and rejected.
 */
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
    // For example, result QDialog::Accepted closes the dialog as if accepted.
    answerNext(className, [result](QDialog& dialog) { dialog.done(result); });
}

bool ModalDialogAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog) return false;
    // Judged once the dialog's own event loop runs: a dialog may be shown first and made modal
    // then (one that leaves the keyboard where it is as it shows).
    QPointer<QDialog> shown(dialog);
    // QPointer skips a dialog deleted before the timer fires. Using this as the context drops the
    // call if the answerer is gone.
    QTimer::singleShot(0, this, [this, shown] {
        if (shown && shown->isVisible() && shown->isModal()) answer(*shown);
    });
    // Returning false lets the Show event still reach the dialog.
    return false;
}

void ModalDialogAnswerer::answer(QDialog& dialog) {
    Action action;
    // The first queued entry whose class the dialog inherits is used and removed, so a base class
    // name also matches subclasses.
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        if (dialog.inherits(it->className.constData())) {
            action = std::move(it->action);
            answers_.erase(it);
            break;
        }
    }
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    if (action) {
        answered_ << name;
    } else {
        unexpected_ << name;
        action = [](QDialog& d) { d.reject(); };
    }
    action(dialog);
}

}  // namespace senzo::testing
