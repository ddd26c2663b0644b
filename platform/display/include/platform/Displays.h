#pragma once
// Display metrics: the primary monitor's rectangle and free area in physical pixels in desktop
// coordinates (a primary monitor right of another one does not start at 0), the free area of the
// monitor that holds a window in logical pixels (where windows are placed), the screen count, and
// which screen a widget is on with its logical DPI. The monitor or screen that holds a window is
// always the one with the largest part of it, the nearest one when none holds any
// (platform/XMonitors.h, holdingMonitorIndex).
// On X the monitors and free areas come from RandR's monitors and the window manager's work area
// (platform/XMonitors.h, the source of the scale factor too): Qt makes one screen per output, and
// two monitors on one output (xrandr --setmonitor, some virtual and remote desktops) would be one
// screen to it. Elsewhere QScreen answers. Tests install a FakeDisplays (the offscreen platform
// has one screen).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

namespace platform {

class Displays {
public:
    virtual ~Displays() = default;
    virtual int screenCount() const = 0;
    virtual QRect primaryScreenGeometry() const = 0;  // physical pixels: the primary monitor
    virtual QRect primaryWorkArea() const = 0;        // physical pixels: its free area, inside it
    QSize primaryScreenSize() const { return primaryScreenGeometry().size(); }
    // Index of the screen that holds the widget, -1 when none.
    virtual int screenIndexOf(const QWidget* widget) const = 0;
    // Logical DPI of the widget's screen; 0 when unknown.
    virtual double logicalDpiOf(const QWidget* widget) const = 0;
    // Free area of the monitor that holds the widget in logical pixels (where windows are placed),
    // the primary monitor's for no widget; empty when there is no screen.
    virtual QRect logicalWorkAreaOf(const QWidget* widget) const = 0;
    // Free area of the monitor that holds a window at the logical rectangle (an icon, a page about
    // to open), in logical pixels.
    virtual QRect logicalWorkAreaFor(const QRect& window) const = 0;
    // A point of the desktop from logical to physical pixels and back, through the scale of the
    // screen that holds it (the nearest one when none does), as Qt maps a screen: its top-left
    // stays, the rest is scaled from there. A place handed to a program whose scale may differ
    // (the restart after a DPI change) goes in physical pixels.
    virtual QPoint toDevicePoint(const QPoint& logical) const = 0;
    virtual QPoint toLogicalPoint(const QPoint& device) const = 0;
};

// Monitors attached: the display connectors whose status is "connected" under /sys/class/drm (or
// the folder SENZO_DRM_DIR names), each connector counted once by its name, so two identical
// monitors count as two; when no connector is listed at all (a virtual X server, a build
// machine), the screen count of displays(). Says on the log which source it used, each time
// that changes. Reads afresh on every call.
int countMonitors();

// The process-wide source: the installed fake, else the QScreen-based one.
Displays& displays();

// Installs a source (not owned) for tests; nullptr goes back to QScreen.
void setDisplaysForTesting(Displays* fake);

// Screens described by hand, the first one primary. A widget is on the screen that holds its
// window's frame, as on a real display.
class FakeDisplays : public Displays {
public:
    struct Screen {
        QRect logicalGeometry;
        double devicePixelRatio = 1.0;
        double logicalDpi = 96.0;
        QRect logicalWorkArea;  // empty: the whole screen
    };
    QVector<Screen> screens;

    int screenCount() const override;
    QRect primaryScreenGeometry() const override;
    QRect primaryWorkArea() const override;
    int screenIndexOf(const QWidget* widget) const override;
    double logicalDpiOf(const QWidget* widget) const override;
    QRect logicalWorkAreaOf(const QWidget* widget) const override;
    QRect logicalWorkAreaFor(const QRect& window) const override;
    QPoint toDevicePoint(const QPoint& logical) const override;
    QPoint toLogicalPoint(const QPoint& device) const override;

private:
    int indexFor(const QRect& window) const;
    QRect workAreaOf(int index) const;
};

}  // namespace platform
