#include "popups/KeyboardOnShow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstdint>

#include "platform/WindowStacking.h"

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

}  // namespace

void showLeavingKeyboard(QWidget& window) {
    if (window.isVisible()) return;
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
    if (!window.isVisible() && !aboveByItsKind(window)) keepAbove(window, false);
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace popups
