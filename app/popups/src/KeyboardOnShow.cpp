#include "popups/KeyboardOnShow.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace popups {
namespace {

// Qt hands Qt::WA_ShowWithoutActivating to the window system's window only when it makes that
// window; the X platform reads it from this property at every showing.
constexpr char kShowWithoutActivating[] = "_q_showWithoutActivating";

void setShowWithoutActivating(QWidget& window, bool on) {
    window.setAttribute(Qt::WA_ShowWithoutActivating, on);
    if (QWindow* handle = window.windowHandle()) handle->setProperty(kShowWithoutActivating, on);
}

}  // namespace

void showLeavingKeyboard(QWidget& window) {
    if (window.isVisible()) return;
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
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace popups
