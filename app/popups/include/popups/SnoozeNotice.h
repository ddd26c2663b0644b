#pragma once
// What the four notices of the camera features' snooze share: the power source's pair
// (PowerNotices.h) and the external monitor's pair (ExScreenNotices.h), each one notice for the
// features going off and one for their return. Each is a frameless tool window on top, placed in
// the bottom-right corner, showing its message and closing itself after the UI language's notice
// time (8 s in English, 6 s otherwise); the caller shows it. The going-off notices also keep the
// features on, or stop that notice for good, from their two buttons.

#include <QWidget>

#include <memory>

#include "core/Settings.h"
#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

class QLabel;

class SnoozeNotice : public QWidget {
    Q_OBJECT

public:
    ~SnoozeNotice() override;

protected:
    // The auto-close runs on `clock`, which outlives the notice.
    SnoozeNotice(const ProgramClock& clock, QWidget* parent);
    // Called by the notice once its form exists: window kind, place, the message (when the notice
    // sets one), then the auto-close armed.
    void finishSetup(QLabel* message = nullptr, const QString& text = QString());

    // The keep-on button, after the notice has announced it: closes, then reports the click.
    void closeAndReport(const char16_t* telemetryKey);
    // The do-not-remind button: the notice's allowed flag off and stored at once, closed, the click
    // reported.
    void stopForGood(Hint hint, const char16_t* telemetryKey);

private:
    const ProgramClock& m_clock;
    std::unique_ptr<OnScreenTimer> m_autoClose;
};
