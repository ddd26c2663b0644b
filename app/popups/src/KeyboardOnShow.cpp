#include "popups/KeyboardOnShow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRect>
#include <QVector>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

#include "platform/WindowStacking.h"
#include "widgets/PopupHelpers.h"

namespace popups {
namespace {

// Qt hands Qt::WA_ShowWithoutActivating to the window system's window only when it makes that
// window; the X platform reads it from this property at every showing.
constexpr char kShowWithoutActivating[] = "_q_showWithoutActivating";

void setShowWithoutActivating(QWidget& window, bool on) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, on);
    if (QWindow* handle = window.windowHandle()) handle->setProperty(kShowWithoutActivating, on);
}

// A window that is not activated is stacked under the active window of the program in use by many
// window managers, and they need not honour a program's request to raise it: being kept above the
// other programs' windows is the one way to be sure it comes up in sight. Asked of the window
// manager alone: a change of the window's stay-on-top flag would make Qt replace its X window at
// the next showing, behind the widget's back.
void keepAbove(QWidget& window, bool above) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    platform::setKeptAbove(static_cast<std::uint32_t>(window.winId()), above);
}

// Until the user takes the window up (a click activates it) or it goes; from then on it is the
// ordinary window of its kind.
class AboveUntilTakenUp : public QObject {
public:
    explicit AboveUntilTakenUp(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && (event->type() == QEvent::WindowActivate || event->type() == QEvent::Hide)) {
            if (event->type() == QEvent::WindowActivate) keepAbove(window_, false);
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

bool aboveByItsKind(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// Placed as its window system's window shows: after the widget's own show, where a message box
// takes its size for the showing, and before the window is mapped, so that the window manager
// takes the place as asked. A window the window manager frames (the message box) is placed again
// by its frame once it is on screen, when the frame, which nobody knew before, reaches over what
// it must leave uncovered. A place the user dragged it to at an earlier showing gives way: the main
// window may have come or gone since.
class PlaceAsUnasked : public QObject {
public:
    explicit PlaceAsUnasked(QWidget& window) : QObject(&window), window_(window) {
        window.winId();  // the window system's window, whose show comes after the widget's
        window.windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_.windowHandle()) return false;
        if (event->type() == QEvent::Show) {
            window_.move(unaskedWindowPosition(window_));
            if (window_.windowFlags().testFlag(Qt::FramelessWindowHint)) done();
        } else if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            const QRect frame = window_.frameGeometry();
            const QVector<QRect> kept = shownWindowsKeptUncovered(&window_);
            if (std::any_of(kept.begin(), kept.end(), [&](const QRect& k) { return k.intersects(frame); }))
                window_.move(unaskedWindowPosition(window_));
            done();
        } else if (event->type() == QEvent::Hide) {
            done();
        }
        return false;
    }

private:
    void done() {
        window_.windowHandle()->removeEventFilter(this);
        deleteLater();
    }

    QWidget& window_;
};

void placeAsUnasked(QWidget& window) {
    keepUncoveredWhileShown(window);  // a reminder that comes meanwhile leaves it in sight
    new PlaceAsUnasked(window);
}

class EscapeAndEnter : public QObject {
public:
    EscapeAndEnter(QWidget& window, QAbstractButton& dismiss, QAbstractButton& byDefault)
        : QObject(&window), window_(window), dismiss_(dismiss), byDefault_(byDefault) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // Each showing starts at the default button, as a message box's does.
        if (event->type() == QEvent::Show) byDefault_.setFocus(Qt::OtherFocusReason);
        if (event->type() != QEvent::KeyPress) return false;
        // A key the focused widget left unanswered (a push button outside a dialog leaves Enter).
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        switch (key->key()) {
        case Qt::Key_Escape: dismiss_.click(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QPushButton*>(window_.focusWidget());
            (focused && focused->isVisible() && focused->isEnabled() ? static_cast<QAbstractButton*>(focused)
                                                                     : &byDefault_)
                ->click();
            return true;
        }
        default: return false;
        }
    }

private:
    QWidget& window_;
    QAbstractButton& dismiss_;
    QAbstractButton& byDefault_;
};

}  // namespace

void showLeavingKeyboard(QWidget& window) {
    if (window.isVisible()) return;
    placeAsUnasked(window);
    if (!aboveByItsKind(window)) {
        keepAbove(window, true);
        new AboveUntilTakenUp(window);
    }
    const bool before = window.testAttribute(Qt::WA_ShowWithoutActivating);
    setShowWithoutActivating(window, true);
    window.show();
    if (!before) setShowWithoutActivating(window, false);
}

bool programHoldsKeyboard() { return QApplication::activeWindow() != nullptr; }

void showAnsweringUser(QWidget& window) {
    if (!programHoldsKeyboard()) {
        showLeavingKeyboard(window);
        return;
    }
    // Shown for the user: an ordinary window, also when it was kept above at an earlier showing.
    if (!window.isVisible()) {
        placeAsUnasked(window);
        if (!aboveByItsKind(window)) keepAbove(window, false);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void answerEscapeAndEnter(QWidget& window, QAbstractButton& dismiss, QAbstractButton& byDefault) {
    new EscapeAndEnter(window, dismiss, byDefault);
}

}  // namespace popups
