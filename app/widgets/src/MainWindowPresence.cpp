#include "widgets/MainWindowPresence.h"

#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "core/ProcessValues.h"
#include "core/StartSwitches.h"
#include "platform/Displays.h"
#include "widgets/PopupHelpers.h"

namespace {
constexpr char kMainWindowOrPage[] = "senzoMainWindowOrPage";

bool mainWindowOrPageShown() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->isMinimized() && isMainWindowOrPage(*window)) return true;
    return false;
}
}  // namespace

QPoint MainWindowPresence::placeFor(QSize window) const {
    if (placeInSight()) return inSightPlacePosition(m_place, window, m_placedSize);
    return rememberedPlacePosition(m_place, window, m_placedSize);
}

bool MainWindowPresence::placeInSight() const { return m_handingOver || mainWindowOrPageShown(); }

void MainWindowPresence::windowHidden() {
    if (mainWindowOrPageShown()) return;
    // The next window of the sequence shows in this turn of the event loop, if any does.
    m_handingOver = true;
    QTimer::singleShot(0, [] { mainWindowPresence().m_handingOver = false; });
}

QString restartPlaceArgument() {
    // The window system's reports of a move made before the change may still wait behind it, when
    // the GUI thread was busy (a translucent window's card recut): taken first, so the place
    // handed over is where the user left the window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return startswitches::placeArgument(platform::displays().toDevicePoint(mainWindowPresence().place()));
}

void markAsMainWindowOrPage(QWidget& window) { window.setProperty(kMainWindowOrPage, true); }

bool isMainWindowOrPage(const QWidget& window) { return window.property(kMainWindowOrPage).toBool(); }

MainWindowPresence& mainWindowPresence() {
    static MainWindowPresence presence;
    return presence;
}

namespace {
const ProcessValueDefaults presenceDefaults{mainWindowPresence()};
}  // namespace
