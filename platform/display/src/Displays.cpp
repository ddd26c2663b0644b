#include "platform/Displays.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

QRect toPhysical(const QRect& logical, double ratio) {
    return QRect(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio),
                 static_cast<int>(logical.width() * ratio), static_cast<int>(logical.height() * ratio));
}

QScreen* screenOf(const QWidget* widget) {
    if (!widget) return QGuiApplication::primaryScreen();
    if (const QWindow* window = widget->window()->windowHandle()) {
        if (window->screen()) return window->screen();
    }
    QScreen* screen = QGuiApplication::screenAt(widget->frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

class QtDisplays : public Displays {
public:
    int screenCount() const override { return QGuiApplication::screens().size(); }
    QRect primaryScreenGeometry() const override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? toPhysical(s->geometry(), s->devicePixelRatio()) : QRect();
    }
    QRect primaryWorkArea() const override {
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
        const QScreen* s = screenOf(widget);
        return s ? s->availableGeometry() : QRect();
    }
};

Displays* gFake = nullptr;

enum class MonitorSource { None, Connectors, Screens };
MonitorSource gLastMonitorSource = MonitorSource::None;

QString drmFolder() {
    const QString dir = qEnvironmentVariable("SENZO_DRM_DIR");
    return dir.isEmpty() ? QStringLiteral("/sys/class/drm") : dir;
}

// A connector's status file holds "connected", "disconnected" or "unknown".
QByteArray connectorStatus(const QString& connectorDir) {
    QFile status(connectorDir + QStringLiteral("/status"));
    if (!status.open(QIODevice::ReadOnly)) return {};
    return status.read(64).trimmed();
}

}  // namespace

Displays& displays() {
    static QtDisplays qt;
    return gFake ? *gFake : static_cast<Displays&>(qt);
}

void setDisplaysForTesting(Displays* fake) { gFake = fake; }

int countMonitors() {
    // Connectors are named <card>-<connector>, e.g. "card0-HDMI-A-1"; each has a status file.
    const QDir drm(drmFolder());
    int listed = 0;
    int connected = 0;
    const QStringList names = drm.entryList({QStringLiteral("card*-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QByteArray status = connectorStatus(drm.filePath(name));
        if (status.isEmpty()) continue;
        ++listed;
        if (status == "connected") ++connected;
    }
    const MonitorSource source = listed > 0 ? MonitorSource::Connectors : MonitorSource::Screens;
    if (source != gLastMonitorSource) {
        if (source == MonitorSource::Connectors)
            qInfo("display: monitors counted from the connectors under %s", qPrintable(drm.path()));
        else
            qInfo("display: no display connector under %s; monitors counted as screens", qPrintable(drm.path()));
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
    return toPhysical(s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea, s.devicePixelRatio);
}

int FakeDisplays::screenIndexOf(const QWidget* widget) const {
    if (screens.isEmpty()) return -1;
    if (widget) {
        const QPoint centre = widget->frameGeometry().center();
        for (int i = 0; i < screens.size(); ++i) {
            if (screens[i].logicalGeometry.contains(centre)) return i;
        }
    }
    return 0;
}

double FakeDisplays::logicalDpiOf(const QWidget* widget) const {
    const int index = screenIndexOf(widget);
    return index < 0 ? 0.0 : screens[index].logicalDpi;
}

QRect FakeDisplays::logicalWorkAreaOf(const QWidget* widget) const {
    const int index = screenIndexOf(widget);
    if (index < 0) return {};
    const Screen& s = screens[index];
    return s.logicalWorkArea.isEmpty() ? s.logicalGeometry : s.logicalWorkArea;
}

}  // namespace platform
