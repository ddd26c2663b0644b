#include "widgets/PopupHelpers.h"

#include <algorithm>

#include "core/StartupValues.h"
#include "platform/Displays.h"
#include "platform/ForeignRegistry.h"

namespace {
const QString kQzkKey = QStringLiteral("Qzk");
}

int kidsModeTaskbarHeight() {
    const float width = static_cast<float>(platform::displays().primaryScreenSize().width());
    return static_cast<int>(width / 1920.0f * 72.0f);
}

void calcPopupPosition(int& x, int& y, int width, int height) {
    const platform::Displays& d = platform::displays();
    // Placed within the primary screen, whose origin is often not the desktop's (a monitor to
    // its left): the panel side is where its work area leaves the screen's edge.
    const QRect screen = d.primaryScreenGeometry();
    const QRect work = d.primaryWorkArea().translated(-screen.topLeft());

    const int w = static_cast<int>(width * gScaleFactor);
    const int h = static_cast<int>(height * gScaleFactor);

    if (work.left() != 0 || work.top() != 0) {
        x = screen.width() - w;
        y = screen.height() - h;
    } else {
        x = work.width() - w;
        y = work.height() - h;
    }

    const int taskBarHeight =
        platform::readRegistryInt(platform::RegistryScope::User, kQzkKey, QStringLiteral("TaskBarHeight"));
    if (taskBarHeight != 0) {
        if (platform::readRegistryInt(platform::RegistryScope::User, kQzkKey, QStringLiteral("KidsModeUI")) == 1) {
            x = screen.width() - w;
            y = screen.height() - h - taskBarHeight;
        }
    } else if (platform::readRegistryInt(platform::RegistryScope::Machine, kQzkKey, QStringLiteral("KidsMode")) == 1) {
        x = screen.width() - w;
        y = screen.height() - h - kidsModeTaskbarHeight();
    }

    x = static_cast<int>((screen.left() + x) / gScaleFactor);
    y = static_cast<int>((screen.top() + y) / gScaleFactor);
}

QPoint popupCornerPosition(QSize window) {
    int x = 0;
    int y = 0;
    calcPopupPosition(x, y, window.width(), window.height());
    return keepInsideArea(QRect(QPoint(x, y), window), platform::displays().logicalWorkAreaOf(nullptr));
}

QPoint primaryCentrePosition(QSize window) {
    const QRect area = platform::displays().logicalWorkAreaOf(nullptr);
    const QPoint centred(area.x() + (area.width() - window.width()) / 2,
                         area.y() + (area.height() - window.height()) / 2);
    return keepInsideArea(QRect(centred, window), area);
}

QPoint sidePagePosition(QSize page) {
    const QRect atWindow(gWindowPos, page);
    return keepInsideArea(atWindow, platform::displays().logicalWorkAreaAt(atWindow.center()));
}

QPoint keepInsideArea(const QRect& window, const QRect& area) {
    const int x = std::max(std::min(window.x(), area.x() + area.width() - window.width()), area.x());
    const int y = std::max(std::min(window.y(), area.y() + area.height() - window.height()), area.y());
    return {x, y};
}
