#include "widgets/MainWindowPresence.h"

#include <QVariant>
#include <QWidget>

#include "core/ProcessValues.h"
#include "core/StartSwitches.h"
#include "platform/Displays.h"
#include "widgets/PopupHelpers.h"

namespace {
constexpr char kMainWindowOrPage[] = "senzoMainWindowOrPage";
}  // namespace

QPoint MainWindowPresence::placeFor(QSize window) const {
    return rememberedPlacePosition(m_place, window, m_placedSize);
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
