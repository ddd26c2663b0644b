/*
 * Computes where the program's windows go. Popups start in a corner of the primary screen, chosen
 * from its work area and from registry values, and are then moved clear of other notices. Dialogs
 * and unasked windows centre over the largest suitable shown window, or on the primary work area.
 * Remembered places are taken only while still mostly on a monitor. Windows tagged with
 * keepUncoveredWhileShown are left uncovered, and keepInsideArea clamps every result into a work
 * area.
 */
#include "widgets/PopupHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/StartupValues.h"
#include "platform/Displays.h"
#include "platform/ForeignRegistry.h"
#include "widgets/MainWindowPresence.h"

namespace {
// The registry key under which the task bar and kids mode values are read.
const QString kQzkKey = QStringLiteral("Qzk");
}

// Scaled to the primary screen's width, 72 px at 1920 wide: a 1280-wide screen gives 48.
int kidsModeTaskbarHeight() {
    const float width = static_cast<float>(platform::displays().primaryScreenSize().width());
    return static_cast<int>(width / 1920.0f * 72.0f);
}

// width and height are logical; multiplied by gScaleFactor they are worked in device pixels
// relative to the primary screen, and the result is divided back at the end. The work area is
// shifted to the screen's origin so its left and top offsets show whether a panel sits there.
void calcPopupPosition(int& x, int& y, int width, int height) {
    const platform::Displays& d = platform::displays();
    // Placed within the primary screen, whose origin is often not the desktop's (a monitor to
    // its left): the panel side is where its work area leaves the screen's edge.
    const QRect screen = d.primaryScreenGeometry();
    const QRect work = d.primaryWorkArea().translated(-screen.topLeft());

    const int w = static_cast<int>(width * gScaleFactor);
    const int h = static_cast<int>(height * gScaleFactor);

    // A work area that does not start at the screen's top-left puts the window in the whole
    // screen's bottom-right corner; otherwise it goes in the work area's: on a 1920x1080 screen
    // whose work area is 1920x1040, a 300x200 window gets (1620,840).
    if (work.left() != 0 || work.top() != 0) {
        x = screen.width() - w;
        y = screen.height() - h;
    } else {
        x = work.width() - w;
        y = work.height() - h;
    }

    const int taskBarHeight =
        platform::readRegistryInt(platform::RegistryScope::User, kQzkKey, QStringLiteral("TaskBarHeight"));
    // A nonzero stored task bar height lifts the window by that height only when KidsModeUI is 1;
    // with no stored height, the machine's KidsMode flag lifts it by the width-scaled height.
    if (taskBarHeight != 0) {
        if (platform::readRegistryInt(platform::RegistryScope::User, kQzkKey, QStringLiteral("KidsModeUI")) == 1) {
            x = screen.width() - w;
            y = screen.height() - h - taskBarHeight;
        }
    } else if (platform::readRegistryInt(platform::RegistryScope::Machine, kQzkKey, QStringLiteral("KidsMode")) == 1) {
        x = screen.width() - w;
        y = screen.height() - h - kidsModeTaskbarHeight();
    }

    // Back to desktop coordinates: the screen's origin is added before dividing by gScaleFactor,
    // and the result truncates.
    x = static_cast<int>((screen.left() + x) / gScaleFactor);
    y = static_cast<int>((screen.top() + y) / gScaleFactor);
}

QPoint popupCornerPosition(QSize window, const QVector<QRect>& taken) {
    int x = 0;
    int y = 0;
    calcPopupPosition(x, y, window.width(), window.height());
    const QRect area = platform::displays().logicalWorkAreaOf(nullptr);
    // The corner is first clamped into the logical work area, then moved clear of the rectangles
    // in taken.
    return placeClearOf(QRect(keepInsideArea(QRect(QPoint(x, y), window), area), window), taken, area);
}

// Tries places left of and above the corner only: columns and rows are sorted from the corner
// outward, and every row of a column is tried before the next column left. With wanted at
// (1620,840), 300x200, and one notice already there, (1620,640), right above it, is the first
// clear place. When nothing is clear, wanted's own corner comes back even though it overlaps.
QPoint placeClearOf(const QRect& wanted, const QVector<QRect>& taken, const QRect& area) {
    const auto clear = [&](const QRect& place) {
        return area.contains(place) &&
               std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(place); });
    };
    if (clear(wanted)) return wanted.topLeft();
    // The columns: the corner's, then left of each other notice; the rows: the corner's, then right
    // above each other notice. Never right of or below the corner.
    QVector<int> columns{wanted.x()};
    QVector<int> rows{wanted.y()};
    for (const QRect& t : taken) {
        // Only candidates left of or above the corner are kept; duplicates only repeat a test.
        if (t.x() - wanted.width() < wanted.x()) columns << t.x() - wanted.width();
        if (t.y() - wanted.height() < wanted.y()) rows << t.y() - wanted.height();
    }
    std::sort(columns.begin(), columns.end(), std::greater<int>());
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (const int x : columns) {
        for (const int y : rows) {
            const QRect place(QPoint(x, y), wanted.size());
            if (clear(place)) return place.topLeft();
        }
    }
    return wanted.topLeft();
}

QPoint primaryCentrePosition(QSize window) {
    const QRect area = platform::displays().logicalWorkAreaOf(nullptr);
    const QPoint centred(area.x() + (area.width() - window.width()) / 2,
                         area.y() + (area.height() - window.height()) / 2);
    // A window larger than the area keeps its top-left corner at the area's.
    return keepInsideArea(QRect(centred, window), area);
}

// A place may be taken when at least half its width and half its height lie in its monitor's work
// area, and its top band of kTitleBandHeight rows touches that area, so it can still be grabbed:
// an 800-wide window with 300 px on the area fails.
bool mayTakePlaceOf(const QRect& stood) {
    const QRect area = platform::displays().logicalWorkAreaFor(stood);
    const QRect on = area.intersected(stood);
    const bool mostly = 2 * on.width() >= stood.width() && 2 * on.height() >= stood.height();
    const QRect titleBand(stood.topLeft(), QSize(stood.width(), std::min(kTitleBandHeight, stood.height())));
    return !on.isEmpty() && mostly && area.intersects(titleBand);
}

QPoint rememberedPlacePosition(const QPoint& place, QSize window, QSize stood) {
    // With no size recorded for the window that stood there, the window's own size is used.
    const QRect there(place, stood.isEmpty() ? window : stood);
    if (!mayTakePlaceOf(there)) return primaryCentrePosition(window);
    // On the monitor of the window that stood there, which a larger one might reach past.
    return keepInsideArea(QRect(place, window), platform::displays().logicalWorkAreaFor(there));
}

QPoint restartedWindowPosition(QSize window, const std::optional<QPoint>& handedDevicePlace) {
    if (!handedDevicePlace) return primaryCentrePosition(window);
    // The place handed over in device pixels is turned into logical coordinates before it is
    // checked.
    return rememberedPlacePosition(platform::displays().toLogicalPoint(*handedDevicePlace), window);
}

// Unlike rememberedPlacePosition, this only clamps, with no test of how much of the place lies on
// a monitor.
QPoint inSightPlacePosition(const QPoint& place, QSize window, QSize stood) {
    const QRect there(place, stood.isEmpty() ? window : stood);
    return keepInsideArea(QRect(place, window), platform::displays().logicalWorkAreaFor(there));
}

namespace {

// Centred over `over`, kept inside the free area of the monitor that holds it.
QPoint centredOver(const QRect& over, QSize window) {
    const QPoint centred(over.x() + (over.width() - window.width()) / 2,
                         over.y() + (over.height() - window.height()) / 2);
    return keepInsideArea(QRect(centred, window), platform::displays().logicalWorkAreaFor(over));
}

// The largest window on screen but `except` that `counts`.
template <typename Counts>
const QWidget* largestShown(const QWidget& except, Counts counts) {
    // Frame sizes, so decorations count; among windows of equal area the first one listed wins.
    auto area = [](const QWidget* window) {
        const QSize size = window->frameGeometry().size();
        return size.width() * size.height();
    };
    const QWidget* largest = nullptr;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &except || !window->isVisible() || window->isMinimized() || !counts(*window)) continue;
        if (!largest || area(window) > area(largest)) largest = window;
    }
    return largest;
}

constexpr char kKeptUncovered[] = "senzoKeptUncovered";

}  // namespace

QPoint dialogPosition(const QWidget& dialog) {
    const QWidget* over = largestShown(dialog, [](const QWidget& window) {
        const Qt::WindowType type = window.windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) return false;
        // A notice (it never takes the keyboard) is no place the user works in: a dialog centred
        // over one in its corner would lie under it. Nor is a window the window manager does not
        // stack: the tray icon's (Qt's own top-level window, beside the panel's clock), the lock
        // countdown.
        const Qt::WindowFlags flags = window.windowFlags();
        return !flags.testFlag(Qt::WindowDoesNotAcceptFocus) && !flags.testFlag(Qt::BypassWindowManagerHint);
    });
    // With no window that counts, the dialog centres on the primary work area.
    if (!over) return primaryCentrePosition(dialog.size());
    return centredOver(over->frameGeometry(), dialog.size());
}

void keepUncoveredWhileShown(QWidget& window) { window.setProperty(kKeptUncovered, true); }

// The frame rectangles of every visible tagged top-level window except the one given.
QVector<QRect> shownWindowsKeptUncovered(const QWidget* except) {
    QVector<QRect> shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window != except && window->isVisible() && window->property(kKeptUncovered).toBool())
            shown << window->frameGeometry();
    return shown;
}

QPoint unaskedWindowPosition(const QWidget& window) {
    // Its frame once the window manager framed it.
    const QSize size = window.isVisible() ? window.frameGeometry().size() : window.size();
    const QWidget* over = largestShown(window, [](const QWidget& shown) { return isMainWindowOrPage(shown); });
    const QPoint wanted = over ? centredOver(over->frameGeometry(), size) : primaryCentrePosition(size);
    const QRect area = over ? platform::displays().logicalWorkAreaFor(over->frameGeometry())
                            : platform::displays().logicalWorkAreaOf(nullptr);
    return placeNearestClearOf(QRect(wanted, size), shownWindowsKeptUncovered(&window), area);
}

// Looks for the clear place nearest to wanted by the sum of horizontal and vertical shifts, among
// the area's edges and both sides of each taken rectangle. Ties keep the first found, column by
// column, and clear is tested only for a place closer than the best so far. Nothing clear returns
// wanted's corner.
QPoint placeNearestClearOf(const QRect& wanted, const QVector<QRect>& taken, const QRect& area) {
    const auto clear = [&](const QRect& place) {
        return area.contains(place) &&
               std::none_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(place); });
    };
    if (clear(wanted)) return wanted.topLeft();
    QVector<int> columns{wanted.x(), area.x(), area.x() + area.width() - wanted.width()};
    QVector<int> rows{wanted.y(), area.y(), area.y() + area.height() - wanted.height()};
    for (const QRect& t : taken) {
        columns << t.x() - wanted.width() << t.x() + t.width();
        rows << t.y() - wanted.height() << t.y() + t.height();
    }
    std::optional<QPoint> nearest;
    int nearestWay = 0;
    for (const int x : columns) {
        for (const int y : rows) {
            const QRect place(QPoint(x, y), wanted.size());
            const int way = std::abs(x - wanted.x()) + std::abs(y - wanted.y());
            if ((!nearest || way < nearestWay) && clear(place)) {
                nearest = place.topLeft();
                nearestWay = way;
            }
        }
    }
    return nearest.value_or(wanted.topLeft());
}

namespace {
// Places the dialog at its first Show. As the dialog's child it is destroyed with a dialog that
// never shows; deleteLater keeps it alive until its own eventFilter call has returned. Answering
// false lets the Show event go on.
class PlaceWhenShown : public QObject {
public:
    explicit PlaceWhenShown(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show) {
            dialog_.move(dialogPosition(dialog_));
            deleteLater();
            dialog_.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& dialog_;
};
}  // namespace

void placeOverProgramWhenShown(QWidget& dialog) { dialog.installEventFilter(new PlaceWhenShown(dialog)); }

// min and then max: a window wider or taller than the area is aligned with the area's left or top.
// In an area at x 0, 1920 wide, a 300-wide window at x 1800 goes to 1620.
QPoint keepInsideArea(const QRect& window, const QRect& area) {
    const int x = std::max(std::min(window.x(), area.x() + area.width() - window.width()), area.x());
    const int y = std::max(std::min(window.y(), area.y() + area.height() - window.height()), area.y());
    return {x, y};
}
