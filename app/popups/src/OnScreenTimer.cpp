/*
 * Timer that counts only while its window can actually be seen. start either begins counting at
 * once or enters WaitingForScreen. The event filters on the widget and on its native window then
 * begin the count at the first expose, or at a hide if the window was never seen. ProgramClock
 * does the timing, and m_schedule holds what it returned; start and stop reset it. A Once timer
 * sets Stopped before it calls back, while a Repeating one keeps firing until stop.
 */
#include "popups/OnScreenTimer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

OnScreenTimer::OnScreenTimer(QWidget* window, const ProgramClock& clock, int intervalMs, Kind kind,
                             std::function<void()> timeout)
    : m_window(window), m_clock(clock), m_intervalMs(intervalMs), m_kind(kind), m_timeout(std::move(timeout)) {
    m_window->installEventFilter(this);
}

OnScreenTimer::~OnScreenTimer() {
    m_schedule.reset();
    if (m_watched) m_watched->removeEventFilter(this);
    m_window->removeEventFilter(this);
}

void OnScreenTimer::start() {
    // Dropping the earlier schedule first means a second start restarts the count instead of
    // running two at once.
    m_schedule.reset();
    // The native window may have been made or replaced since construction, so its filter is
    // refreshed before the on-screen test.
    watchNativeWindow();
    if (windowOnScreen())
        beginCounting();
    else
        m_state = State::WaitingForScreen;
}

void OnScreenTimer::start(int intervalMs) {
    m_intervalMs = intervalMs;
    start();
}

void OnScreenTimer::stop() {
    m_schedule.reset();
    m_state = State::Stopped;
}

bool OnScreenTimer::windowOnScreen() const {
    const QWindow* native = m_window->windowHandle();
    // isVisible alone is not enough: a shown widget may not be mapped yet, so its native window
    // must also report itself exposed.
    return m_window->isVisible() && native && native->isExposed();
}

void OnScreenTimer::watchNativeWindow() {
    // The native window exists from the first show (or an earlier winId()) and may be made anew.
    QWindow* native = m_window->windowHandle();
    if (native == m_watched) return;
    if (m_watched) m_watched->removeEventFilter(this);
    m_watched = native;
    if (native) native->installEventFilter(this);
}

void OnScreenTimer::beginCounting() {
    m_state = State::Counting;
    if (m_kind == Kind::Repeating) {
        m_schedule = m_clock.every(m_intervalMs, [this] { m_timeout(); });
    } else {
        m_schedule = m_clock.schedule(m_intervalMs, [this] {
            // Stopped is set before the callback, so a timeout handler that calls start again
            // keeps the Counting state that start sets.
            m_state = State::Stopped;
            m_timeout();
        });
    }
}

bool OnScreenTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        // WinIdChange means the native window was replaced, so the expose filter moves to the new
        // one.
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) watchNativeWindow();
        // Hidden before it was ever seen: the time runs from here.
        if (event->type() == QEvent::Hide && m_state == State::WaitingForScreen) beginCounting();
    } else if (watched == m_watched && event->type() == QEvent::Expose && m_state == State::WaitingForScreen &&
               m_watched->isExposed()) {
        beginCounting();
    }
    return QObject::eventFilter(watched, event);
}
