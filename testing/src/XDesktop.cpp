/*
 * Drives the test's X display from outside Qt, mostly through command-line tools that runX runs
 * and waits for, while pumpUntil keeps Qt's events flowing during waits. screenPicture cuts an
 * area out of an XWD dump named by SENZO_TEST_SCREEN_FILE. ScreenMonitors, TypingTarget, TrayHost
 * and OtherProgramWindow change the display or start a helper in their constructors and undo it in
 * their destructors.
 */
#include "testing/XDesktop.h"

#include <QFile>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QtEndian>
#include <QWindow>
#include <chrono>

#include "XStacking.h"
#include "testing/PumpUntil.h"

namespace senzo::testing {

using namespace std::chrono_literals;

// Blocks for up to 10 s, stretched by scaled, and returns whatever trimmed standard output came by
// then. A program that cannot start yields an empty text, which callers read as 0 or no match.
QString runX(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(static_cast<int>(scaled(10000ms).count()));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Also requires the window manager to have taken the window in, so that stacking asked next is the
// one it gave.
bool onScreen(const QWidget& window) {
    return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() &&
           xManaged(window.winId());
}

void settle(std::chrono::milliseconds time) {
    pumpUntil([] { return false; }, time);
}

// Each number is what follows its key on xwininfo's line, e.g. "Width: 300" gives 300, and a
// missing key gives 0. The corner is absolute, so a frame's offset is already in it.
QRect placeOnScreen(const QWidget& window) {
    const QString info = runX("xwininfo", {"-id", QString::number(window.winId())});
    auto number = [&](const char* key) {
        const int at = info.indexOf(QLatin1String(key));
        return at < 0 ? 0 : info.mid(at + int(qstrlen(key))).section('\n', 0, 0).trimmed().toInt();
    };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"), number("Height:")};
}

namespace {

// The header of an XWD file: 25 numbers of 32 bits, most significant byte first, then the
// window's name up to headerSize, then the colour table, then the pixels.
struct XwdHeader {
    // Holds only the first twenty of those numbers, each 4 bytes with no padding and in file
    // order, because screenPicture fills it as an array of quint32.
    quint32 headerSize, fileVersion, pixmapFormat, depth, width, height, xOffset, byteOrder, bitmapUnit, bitmapBitOrder,
        bitmapPad, bitsPerPixel, bytesPerLine, visualClass, redMask, greenMask, blueMask, bitsPerRgb, colormapEntries,
        colours;
};

constexpr quint32 kXwdVersion = 7;
constexpr quint32 kZPixmap = 2;
constexpr qint64 kXwdColourSize = 12;

}  // namespace

// Returns a null image when the file is unset, unreadable or cut short, is not in the one layout
// accepted below, or is smaller than the area.
QImage screenPicture(const QRect& area) {
    QFile file(QString::fromLocal8Bit(qgetenv("SENZO_TEST_SCREEN_FILE")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(sizeof(XwdHeader));
    if (head.size() != sizeof(XwdHeader)) return {};
    XwdHeader h;
    auto* field = reinterpret_cast<quint32*>(&h);
    for (std::size_t i = 0; i < sizeof(XwdHeader) / 4; ++i)
        field[i] = qFromBigEndian<quint32>(head.constData() + 4 * i);
    // Xvfb's 24-bit screens: 32 bits a pixel, in the server's (little-endian) order.
    if (h.fileVersion != kXwdVersion || h.pixmapFormat != kZPixmap || h.bitsPerPixel != 32 || h.byteOrder != 0 ||
        h.redMask != 0xff0000 || h.greenMask != 0xff00 || h.blueMask != 0xff)
        return {};
    if (!QRect(0, 0, int(h.width), int(h.height)).contains(area)) return {};
    // The pixels start after the header and the 12-byte colour entries: a 104-byte header with 256
    // colours puts them at 104 + 3072 = 3176.
    const qint64 pixels = qint64(h.headerSize) + qint64(h.colours) * kXwdColourSize;
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        // Each row is sought on its own. For an area at (10, 20) with 1024 bytes a line, row 0
        // starts 20 * 1024 + 40 bytes into the pixels.
        if (!file.seek(pixels + qint64(area.y() + y) * h.bytesPerLine + qint64(area.x()) * 4)) return {};
        const QByteArray line = file.read(qint64(area.width()) * 4);
        if (line.size() != area.width() * 4) return {};
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The top byte lies outside the colour masks checked above, so it is set to full alpha, as
        // Format_RGB32 expects.
        for (int x = 0; x < area.width(); ++x)
            out[x] = qFromLittleEndian<quint32>(line.constData() + 4 * x) | 0xff000000u;
    }
    return picture;
}

// A -1 from a window not found or not yet taken in counts as covered.
bool uncovered(const QWidget& window) { return xWindowsAbove(window.winId()) == 0; }

bool uncovered(quint64 xWindow) { return xWindowsAbove(xWindow) == 0; }

void clickOn(const QWidget& widget) {
    // The widget's centre in screen coordinates is its top-level's absolute corner plus the centre
    // mapped into that window. xdotool then moves the real pointer, so the click arrives through
    // the X server.
    const QPoint at = placeOnScreen(*widget.window()).topLeft() + widget.mapTo(widget.window(), widget.rect().center());
    runX("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void moveByWindowManager(const QWidget& window, QPoint to) {
    runX("xdotool", {"windowmove", QString::number(window.winId()), QString::number(to.x()), QString::number(to.y())});
}

ScreenMonitors::ScreenMonitors(const std::vector<Monitor>& monitors) {
    for (const Monitor& m : monitors) {
        runX("xrandr", {"--setmonitor", m.name, m.geometry, m.output});
        // The name is kept without '*', the form later passed to --delmonitor.
        names_ << QString::fromLatin1(m.name).remove('*');
    }
}

ScreenMonitors::~ScreenMonitors() {
    for (const QString& name : names_) runX("xrandr", {"--delmonitor", name});
}

TypingTarget::TypingTarget() {
    // Line-buffered, so each event arrives as it happens.
    xev_.start("stdbuf", {"-oL", "xev", "-geometry", "300x200+40+40", "-event", "keyboard", "-event", "focus"});
    // If xev does not name its window within 10 s, construction ends here without a window id.
    if (!pumpUntil([&] { return output().contains("Outer window is"); }, 10s)) return;
    const QString text = output();
    const int at = text.indexOf("Outer window is ") + 16;
    // A line such as "Outer window is 0x2a00001, ..." gives the text between the 16-character
    // prefix and the comma, read in base 16.
    window_ = text.mid(at, text.indexOf(',', at) - at).toULongLong(nullptr, 16);
    // xev names its window before the window manager has mapped it, and an activation asked for
    // before the map is let go by: ask again until the focus is there.
    for (int attempt = 0; attempt < 10 && !hasFocus(); ++attempt) {
        runX("xdotool", {"windowactivate", QString::number(window_)});
        pumpUntil([&] { return hasFocus(); }, 1s);
    }
}

TypingTarget::~TypingTarget() {
    xev_.kill();
    xev_.waitForFinished();
}

QString TypingTarget::output() {
    // readAllStandardOutput returns only what is new, so the whole log is kept here and callers
    // count matches in it.
    seen_ += QString::fromUtf8(xev_.readAllStandardOutput());
    return seen_;
}

void TypingTarget::spread(const QRect& place) const {
    const QString window = QString::number(window_);
    runX("xdotool", {"windowmove", "--sync", window, QString::number(place.x()), QString::number(place.y())});
    runX("xdotool", {"windowsize", "--sync", window, QString::number(place.width()), QString::number(place.height())});
    settle();
}

// getwindowfocus prints a decimal id. An empty answer reads as 0.
bool TypingTarget::hasFocus() const { return runX("xdotool", {"getwindowfocus"}).toULongLong() == window_; }

bool TypingTarget::receivesTyped(char letter) {
    // xev reports a key with text like this: 'a' gives "(keysym 0x61, a)". The count taken before
    // typing lets only a new report within 3 s succeed.
    const QString key = QStringLiteral("(keysym 0x%1, %2)").arg(int(letter), 0, 16).arg(QChar(letter));
    const int before = output().count(key);
    runX("xdotool", {"type", QString(QChar(letter))});
    return pumpUntil([&] { return output().count(key) > before; }, 3s);
}

TrayHost::TrayHost(int monitor) {
    // The work area is read before trayer starts, so the wait at the end can see the window
    // manager change it.
    const QString workArea = runX("xprop", {"-root", "_NET_WORKAREA"});
    for (int attempt = 0; attempt < 3 && !running_; ++attempt) {
        trayer_.start("trayer", {"--edge",
                                 "bottom",
                                 "--align",
                                 "right",
                                 "--monitor",
                                 QString::number(monitor),
                                 "--widthtype",
                                 "request",
                                 "--height",
                                 "32",
                                 "--SetDockType",
                                 "true",
                                 "--SetPartialStrut",
                                 "true",
                                 "--expand",
                                 "true",
                                 "--tint",
                                 "0xe8e8e8",
                                 "--transparent",
                                 "true",
                                 "--alpha",
                                 "0"});
        // The tray is ready once Qt sees a system tray and a visible trayer window exists. A try
        // that is not ready within 5 s is stopped before the next of three.
        running_ = pumpUntil(
            [] {
                return QSystemTrayIcon::isSystemTrayAvailable() &&
                       !runX("xdotool", {"search", "--onlyvisible", "--class", "trayer"}).isEmpty();
            },
            5s);
        if (!running_) stop();
    }
    // The window manager cuts the work area as it takes the strip in.
    if (running_) pumpUntil([&] { return runX("xprop", {"-root", "_NET_WORKAREA"}) != workArea; }, 3s);
}

TrayHost::~TrayHost() { stop(); }

void TrayHost::stop() {
    trayer_.terminate();
    if (!trayer_.waitForFinished(static_cast<int>(scaled(5000ms).count()))) {
        trayer_.kill();
        trayer_.waitForFinished();
    }
}

OtherProgramWindow::OtherProgramWindow(Kind kind) {
    // The program prints its window's decimal id as its first line. A fullscreen window is also
    // activated so that it lies on top.
    program_.start(QStringLiteral(SENZO_STANDIN_X_PROGRAM),
                   {kind == Kind::ScreenLocker ? QStringLiteral("locker") : QStringLiteral("fullscreen")});
    if (!pumpUntil([&] { return output().contains('\n'); }, 10s)) return;
    window_ = output().section('\n', 0, 0).toULongLong();
    if (kind == Kind::Fullscreen) activate();
}

OtherProgramWindow::~OtherProgramWindow() {
    program_.terminate();
    if (!program_.waitForFinished(static_cast<int>(scaled(5000ms).count()))) {
        program_.kill();
        program_.waitForFinished();
    }
}

void OtherProgramWindow::activate() {
    runX("xdotool", {"windowactivate", "--sync", QString::number(window_)});
    settle();
}

QString OtherProgramWindow::output() {
    seen_ += QString::fromUtf8(program_.readAllStandardOutput());
    return seen_;
}

int OtherProgramWindow::timesCovered() { return output().count(QStringLiteral("covered")); }

}  // namespace senzo::testing
