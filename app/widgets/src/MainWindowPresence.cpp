#include "widgets/MainWindowPresence.h"

#include "core/ProcessValues.h"
#include "widgets/PopupHelpers.h"

QPoint MainWindowPresence::sidePagePlace(QSize page) const { return sidePagePosition(m_place, page); }

MainWindowPresence& mainWindowPresence() {
    static MainWindowPresence presence;
    return presence;
}

namespace {
const ProcessValueDefaults presenceDefaults{mainWindowPresence()};
}  // namespace
