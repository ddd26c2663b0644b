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
