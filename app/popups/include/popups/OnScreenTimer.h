#pragma once
// The time a reminder or notice is seen for: a hide timer or countdown on the program clock that
// counts from when its window is first on screen (its first expose after being mapped), not from
// when the program asked for it. Under load a window manager maps and paints a window seconds after
// show(); counted from the request, the user would see the window for less than its time.
// A window hidden again before it ever came on screen starts the count at that moment, so a
// countdown that runs on unseen still ends.

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/Clocks.h"

class QWidget;
class QWindow;

class OnScreenTimer : public QObject {
    Q_OBJECT

public:
    enum class Kind { Once, Repeating };

    // `window` and `clock` outlive the timer; `timeout` runs on the clock's calls.
    OnScreenTimer(QWidget* window, const ProgramClock& clock, int intervalMs, Kind kind, std::function<void()> timeout);
    ~OnScreenTimer() override;

    // (Re)starts the full interval: from now while the window is on screen, else from its first
    // expose to come.
    void start();
    void start(int intervalMs);
    void stop();

    // Counting, or waiting for the window to come on screen.
    bool isActive() const { return m_state != State::Stopped; }
    // Counting: the window has been on screen since the last start (or was hidden unseen).
    bool isCounting() const { return m_state == State::Counting; }
    bool isSingleShot() const { return m_kind == Kind::Once; }
    int interval() const { return m_intervalMs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Stopped, WaitingForScreen, Counting };

    bool windowOnScreen() const;
    void watchNativeWindow();
    void beginCounting();

    QWidget* m_window;
    const ProgramClock& m_clock;
    int m_intervalMs;
    Kind m_kind;
    std::function<void()> m_timeout;
    State m_state = State::Stopped;
    ScheduleHandle m_schedule;
    QPointer<QWindow> m_watched;
};
