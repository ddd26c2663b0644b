#pragma once
// Helpers for tests on a private X server with a window manager (testing/PrivateWindowManager.h):
// X programs run to their end, and another program's window that the user types in.

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "testing/PrivateWindowManager.h"

class QWidget;

namespace senzo::testing {

// Runs an X program on the test's display (DISPLAY) to its end; its standard output, trimmed.
QString runX(const QString& program, const QStringList& arguments);

// The widget's window is mapped and exposed, and the window manager has taken it in (it is in the
// window manager's list of windows, so it stands where the window manager stacks it): on screen.
bool onScreen(const QWidget& window);

// Where the X server has the widget's window: its place on the screen and its size (xwininfo).
QRect placeOnScreen(const QWidget& window);

// No other shown window lies over any part of the widget's window: the user sees all of it. False
// while the window manager has not taken the window in yet: where it stacks it is not known.
bool uncovered(const QWidget& window);
// The same for an X window (another program's).
bool uncovered(quint64 xWindow);

// What the test's X screen shows in `area` (screen coordinates), read from the file the server
// keeps its screen in (the test main's, SENZO_TEST_SCREEN_FILE): the pixels as the user sees them,
// a compositing manager's blending included, without asking the server or grabbing it. Null when
// there is no such file or the area lies outside the screen.
QImage screenPicture(const QRect& area);

// Clicks the middle of the widget as a user would (xdotool), where the X server has its window
// (Qt's idea of a top-level window's place may lag behind the window manager's).
void clickOn(const QWidget& widget);

// Has the window manager move the widget's window so that its top-left corner comes to `to`, as
// it does for a user's Alt + drag or keyboard move: the program sees only the window system's
// reports (xdotool windowmove: a request to move another program's window, which the window
// manager carries out).
void moveByWindowManager(const QWidget& window, QPoint to);

// Runs the event loop a while: what the window manager does with a window it has just mapped.
void settle(std::chrono::milliseconds time = std::chrono::milliseconds(300));

// A fixture whose suite runs under the window manager on the test's display; a test that froze it
// leaves it running again.
template <class Base>
class UnderWindowManager : public Base {
protected:
    static void SetUpTestSuite() {
        std::string why;
        if (!windowManager().start(qgetenv("DISPLAY").toStdString(), &why)) FAIL() << why;
    }
    static void TearDownTestSuite() { windowManager().stop(); }
    void TearDown() override {
        windowManager().thaw();
        Base::TearDown();
    }
    static PrivateWindowManager& windowManager() {
        static PrivateWindowManager manager;
        return manager;
    }
};

// Divides the X screen into the monitors given as xrandr --setmonitor takes them ("*A",
// "1920/508x1080/286+0+0", "screen"; the output "none" for all but one); the destructor removes
// them again.
class ScreenMonitors {
public:
    struct Monitor {
        const char* name;
        const char* geometry;
        const char* output;
    };
    explicit ScreenMonitors(const std::vector<Monitor>& monitors);
    ~ScreenMonitors();
    ScreenMonitors(const ScreenMonitors&) = delete;
    ScreenMonitors& operator=(const ScreenMonitors&) = delete;

private:
    QStringList names_;
};

// Another program's window the user types in: xev, which reports each key it receives. It is
// activated at once, so it holds the keyboard focus.
class TypingTarget {
public:
    TypingTarget();
    ~TypingTarget();
    TypingTarget(const TypingTarget&) = delete;
    TypingTarget& operator=(const TypingTarget&) = delete;

    // Its top-level window; 0 when xev did not start.
    quint64 window() const { return window_; }
    bool hasFocus() const;
    // The user makes the window large, as an editor's: its inside comes to `place` (the window
    // manager's frame lies around it).
    void spread(const QRect& place) const;
    // Types the letter as the user would (xdotool) and waits until the target reports it.
    bool receivesTyped(char letter);

private:
    QString output();

    QProcess xev_;
    QString seen_;
    quint64 window_ = 0;
};

// A system tray host (trayer, the XEmbed tray many window-manager desktops run): a strip 32 px high
// at the right end of the bottom edge of the monitor of that index in xrandr's list, which it
// reserves (a strut: openbox cuts it off the work area where that edge is the screen's bottom). A
// program that makes its tray icon while it runs puts the icon into it. Started again when it
// does not come up (now and then trayer makes its strip and never maps it).
class TrayHost {
public:
    explicit TrayHost(int monitor);
    ~TrayHost();
    TrayHost(const TrayHost&) = delete;
    TrayHost& operator=(const TrayHost&) = delete;

    // It holds the tray and its strip is on screen, with the work area cut.
    bool running() const { return running_; }

private:
    void stop();

    QProcess trayer_;
    bool running_ = false;
};

// Another program's window over the whole screen:
// - Kind::ScreenLocker: a window outside the window manager's stacking that raises itself again as
//   soon as another window covers part of it (as i3lock does); it counts the times it had to;
// - Kind::Fullscreen: a fullscreen window the window manager stacks, activated at once.
class OtherProgramWindow {
public:
    enum class Kind { ScreenLocker, Fullscreen };
    explicit OtherProgramWindow(Kind kind);
    ~OtherProgramWindow();
    OtherProgramWindow(const OtherProgramWindow&) = delete;
    OtherProgramWindow& operator=(const OtherProgramWindow&) = delete;

    // Its window; 0 when it did not start.
    quint64 window() const { return window_; }
    // Brings it forward, as a click on it would.
    void activate();
    // The times another window came over the locker so far.
    int timesCovered();

private:
    QString output();

    QProcess program_;
    QString seen_;
    quint64 window_ = 0;
};

}  // namespace senzo::testing
