/*
 * Answers display metrics in two ways. QtDisplays uses QScreen, except on the xcb platform, where
 * the primary monitor and the free areas come from the X server's RandR layout in physical pixels
 * and are converted to logical pixels. FakeDisplays answers from screens listed by hand. Both pick
 * the screen for a window through holdingMonitorIndex, and both map points as Qt does: a screen's
 * top-left is the same in logical and device pixels, and the rest is scaled by its device pixel
 * ratio. displays() returns the installed fake, if any, at each call. countMonitors counts
 * connected DRM connectors, or falls back to the screen count.
 */
#include "platform/Displays.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/LogText.h"
#include "platform/XMonitors.h"

namespace platform {
namespace {

// Scales the origin too, truncating each value: logical (100, 0, 1280, 720) at 1.5 becomes (150,
// 0, 1920, 1080).
QRect toPhysical(const QRect& logical, double ratio) {
    return QRect(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio),
                 static_cast<int>(logical.width() * ratio), static_cast<int>(logical.height() * ratio));
}

DesktopRect toDesktopRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Index among the rectangles of the one that holds the window; -1 when there are none.
int holdingIndex(const QVector<QRect>& areas, const QRect& window) {
    std::vector<DesktopRect> rects;
    for (const QRect& area : areas) rects.push_back(toDesktopRect(area));
    return holdingMonitorIndex(rects, toDesktopRect(window));
}

// Uses the top-level window's frame, so the window decoration counts toward the screen chosen.
QRect frameOf(const QWidget* widget) { return widget->window()->frameGeometry(); }

QScreen* screenFor(const QRect& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<QRect> areas;
    for (const QScreen* s : screens) areas << s->geometry();
    const int index = holdingIndex(areas, window);
    // When no screen holds it (index -1, only when there are no screens), the primary screen is
    // used; callers check for null.
    return index < 0 ? QGuiApplication::primaryScreen() : screens[index];
}

QScreen* screenOf(const QWidget* widget) {
    return widget ? screenFor(frameOf(widget)) : QGuiApplication::primaryScreen();
}

// The X server's monitors when Qt draws on X; nothing elsewhere.
std::optional<XScreenLayout> xLayout() {
    // Only when Qt draws on X; every other platform answers from QScreen.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
    return readXScreenLayout();
}

QRect toQRect(const DesktopRect& r) { return QRect(r.x, r.y, r.width, r.height); }
QRect toQRect(const MonitorGeometry& m) { return QRect(m.x, m.y, m.width, m.height); }

// Qt keeps each screen's top-left in device pixels and scales the rest of it from there.
QRect deviceGeometry(const QScreen* s) {
    const QRect g = s->geometry();
    const double ratio = s->devicePixelRatio();
    return QRect(g.x(), g.y(), static_cast<int>(g.width() * ratio), static_cast<int>(g.height() * ratio));
}

// Takes the first screen that contains the point, else the primary screen; it does not look for
// the nearest one.
QScreen* screenAtDevicePoint(const QPoint& point) {
    for (QScreen* s : QGuiApplication::screens())
        if (deviceGeometry(s).contains(point)) return s;
    return QGuiApplication::primaryScreen();
}

// Qt's mapping of one screen: its top-left stays, the rest is scaled from there.
QPoint scaledFrom(const QPoint& origin, const QPoint& point, double ratio) {
    // Origin (1920, 0), point (2020, 100) and ratio 1.5 give (2070, 150).
    return origin + QPoint(qRound((point.x() - origin.x()) * ratio), qRound((point.y() - origin.y()) * ratio));
}

// The screen that holds a device point: the one with it, else the nearest.
const QScreen* screenHoldingDevicePoint(const QPoint& point) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVector<QRect> areas;
    for (const QScreen* s : screens) areas << deviceGeometry(s);
    const int index = holdingIndex(areas, QRect(point, QSize()));
    return index < 0 ? QGuiApplication::primaryScreen() : screens[index];
}

// A device-pixel rectangle in logical pixels, rounded inwards so it never grows past its edges.
QRect deviceToLogical(const QRect& r) {
    // The screen is chosen by the rectangle's centre.
    const QScreen* s = screenAtDevicePoint(r.center());
    if (!s) return r;
    const QPoint origin = s->geometry().topLeft();
    const double ratio = s->devicePixelRatio();
    // Left and top round up and right and bottom round down. At ratio 1.5 with origin 0, device x
    // from 1 to 1001 gives left 1, right 667 and width 666.
    const int left = origin.x() + static_cast<int>(std::ceil((r.x() - origin.x()) / ratio));
    const int top = origin.y() + static_cast<int>(std::ceil((r.y() - origin.y()) / ratio));
    const int right = origin.x() + static_cast<int>(std::floor((r.x() + r.width() - origin.x()) / ratio));
    const int bottom = origin.y() + static_cast<int>(std::floor((r.y() + r.height() - origin.y()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

// A logical rectangle in device pixels, through the scale of the screen that holds it.
QRect logicalToDevice(const QRect& r) {
    const QScreen* s = screenFor(r);
    if (!s) return r;
    const QPoint origin = s->geometry().topLeft();
    const double ratio = s->devicePixelRatio();
    // Multiplying a QPoint by a double rounds each coordinate, while the size is truncated.
    const QPoint topLeft = origin + (r.topLeft() - origin) * ratio;
    return QRect(topLeft, QSize(static_cast<int>(r.width() * ratio), static_cast<int>(r.height() * ratio)));
}

class QtDisplays : public Displays {
public:
    int screenCount() const override { return QGuiApplication::screens().size(); }
    QRect primaryScreenGeometry() const override {
        // On X the primary rectangle is RandR's primary monitor, already in physical pixels, so
        // two monitors on one output count as two.
        if (const auto layout = xLayout()) return toQRect(primaryMonitor(*layout));
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? toPhysical(s->geometry(), s->devicePixelRatio()) : QRect();
    }
    QRect primaryWorkArea() const override {
        if (const auto layout = xLayout()) return toQRect(freeArea(primaryMonitor(*layout), *layout));
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? toPhysical(s->availableGeometry(), s->devicePixelRatio()) : QRect();
    }
    int screenIndexOf(const QWidget* widget) const override {
        return QGuiApplication::screens().indexOf(screenOf(widget));
    }
    double logicalDpiOf(const QWidget* widget) const override {
        const QScreen* s = screenOf(widget);
        return s ? s->logicalDotsPerInch() : 0.0;
    }
    QRect logicalWorkAreaOf(const QWidget* widget) const override {
        if (!widget) {
            // Without a widget this is the primary monitor's free area, brought to logical pixels.
            if (const auto layout = xLayout())
                return deviceToLogical(toQRect(freeArea(primaryMonitor(*layout), *layout)));
            const QScreen* s = QGuiApplication::primaryScreen();
            return s ? s->availableGeometry() : QRect();
        }
        return logicalWorkAreaFor(frameOf(widget));
    }
    QRect logicalWorkAreaFor(const QRect& window) const override {
        if (const auto layout = xLayout()) {
            // The X layout is in physical pixels, so the window goes to device pixels to find its
            // monitor, and the free area comes back rounded inwards.
            const MonitorGeometry monitor = monitorHolding(*layout, toDesktopRect(logicalToDevice(window)));
            return deviceToLogical(toQRect(freeArea(monitor, *layout)));
        }
        const QScreen* s = screenFor(window);
        return s ? s->availableGeometry() : QRect();
    }
    QPoint toDevicePoint(const QPoint& logical) const override {
        const QScreen* s = screenFor(QRect(logical, QSize()));
        return s ? scaledFrom(s->geometry().topLeft(), logical, s->devicePixelRatio()) : logical;
    }
    QPoint toLogicalPoint(const QPoint& device) const override {
        // Finds the screen by device geometry and takes the nearest one when none contains the
        // point, so a point outside every screen still maps through one.
        const QScreen* s = screenHoldingDevicePoint(device);
        return s ? scaledFrom(s->geometry().topLeft(), device, 1.0 / s->devicePixelRatio()) : device;
    }
};

// Not owned; set only through setDisplaysForTesting.
Displays* gFake = nullptr;

enum class MonitorSource { None, Connectors, Screens };
// Holds the source of the last count so the log speaks only when the source changes. Starting at
// None makes the first call log.
MonitorSource gLastMonitorSource = MonitorSource::None;

QString drmFolder() {
    const QString dir = qEnvironmentVariable("SENZO_DRM_DIR");
    return dir.isEmpty() ? QStringLiteral("/sys/class/drm") : dir;
}

// A connector's status file holds "connected", "disconnected" or "unknown".
QByteArray connectorStatus(const QString& connectorDir) {
    QFile status(connectorDir + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly)) return {};
    // Reads at most 64 bytes with the trailing newline trimmed; an empty result skips the
    // connector.
    return status.read(64).trimmed();
}

}  // namespace

Displays& displays() {
    // Built on first use, and a fake set later still takes precedence on each call.
    static QtDisplays qt;
    return gFake ? *gFake : static_cast<Displays&>(qt);
}

void setDisplaysForTesting(Displays* fake) { gFake = fake; }

int countMonitors() {
    // Connectors are named <card>-<connector>, e.g. "card0-HDMI-A-1"; each has a status file.
    const QDir drm(drmFolder());
    int listed = 0;
    int connected = 0;
    // The pattern needs a dash, so card devices such as "card0" are left out and only their
    // connectors are listed.
    const QStringList names = drm.entryList({QStringLiteral("card*-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QByteArray status = connectorStatus(drm.filePath(name));
        if (status.isEmpty()) continue;
        ++listed;
        if (status == "connected") ++connected;
    }
    // Once any connector has a status, connectors decide even if none is connected: one
    // "connected" and one "disconnected" give 1, and all disconnected give 0.
    const MonitorSource source = listed > 0 ? MonitorSource::Connectors : MonitorSource::Screens;
    if (source != gLastMonitorSource) {
        // The folder may come from the environment: shown cleaned.
        const std::string folder = platform::shownText(QFile::encodeName(drm.path()).toStdString());
        if (source == MonitorSource::Connectors)
            qInfo("display: monitors counted from the connectors under %s", folder.c_str());
        else
            qInfo("display: no display connector under %s; monitors counted as screens", folder.c_str());
        gLastMonitorSource = source;
    }
    return source == MonitorSource::Connectors ? connected : displays().screenCount();
}

int FakeDisplays::screenCount() const { return screens.size(); }

QRect FakeDisplays::primaryScreenGeometry() const {
    if (screens.isEmpty()) return {};
    const Screen& s = screens.first();
    return toPhysical(s.logicalGeometry, s.devicePixelRatio);
}

QRect FakeDisplays::primaryWorkArea() const {
    if (screens.isEmpty()) return {};
    const Screen& s = screens.first();
    // An empty work area stands for the whole screen.
    return toPhysical(s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea, s.devicePixelRatio);
}

int FakeDisplays::indexFor(const QRect& window) const {
    QVector<QRect> areas;
    for (const Screen& s : screens) areas << s.logicalGeometry;
    return holdingIndex(areas, window);
}

QRect FakeDisplays::workAreaOf(int index) const {
    // -1 means no screen holds it, and the answer is an empty rectangle.
    if (index < 0) return {};
    const Screen& s = screens[index];
    return s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea;
}

int FakeDisplays::screenIndexOf(const QWidget* widget) const {
    if (screens.isEmpty()) return -1;
    // Without a widget this is the first screen, the primary one.
    return widget ? indexFor(frameOf(widget)) : 0;
}

double FakeDisplays::logicalDpiOf(const QWidget* widget) const {
    const int index = screenIndexOf(widget);
    return index < 0 ? 0.0 : screens[index].logicalDpi;
}

QRect FakeDisplays::logicalWorkAreaFor(const QRect& window) const { return workAreaOf(indexFor(window)); }

QRect FakeDisplays::logicalWorkAreaOf(const QWidget* widget) const { return workAreaOf(screenIndexOf(widget)); }

QPoint FakeDisplays::toDevicePoint(const QPoint& logical) const {
    const int index = indexFor(QRect(logical, QSize()));
    if (index < 0) return logical;
    const Screen& s = screens[index];
    return scaledFrom(s.logicalGeometry.topLeft(), logical, s.devicePixelRatio);
}

QPoint FakeDisplays::toLogicalPoint(const QPoint& device) const {
    QVector<QRect> areas;
    for (const Screen& s : screens)
        areas << QRect(s.logicalGeometry.topLeft(), s.logicalGeometry.size() * s.devicePixelRatio);
    const int index = holdingIndex(areas, QRect(device, QSize()));
    if (index < 0) return device;
    const Screen& s = screens[index];
    return scaledFrom(s.logicalGeometry.topLeft(), device, 1.0 / s.devicePixelRatio);
}

}  // namespace platform
