#pragma once
// What the three windows of the child posture guide (start, countdown, coin game) share: a
// frameless 842 x 540 window in the page colour, dragged by its top 100 pixels (each move recorded
// as the main window's place, so the next window opens where this one was left), an open-time
// meter for the "seconds the window was open" telemetry, and a close from the window system that
// takes the window's own Close path.

#include <QWidget>

#include "engine/Clocks.h"
#include "engine/OpenTimeMeter.h"
#include "widgets/BandDrag.h"

class ChildGuideWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 842;
    static constexpr int kHeight = 540;
    static constexpr int kDragBandHeight = 100;

    const BandDrag& windowDrag() const { return drag; }

protected:
    ChildGuideWindow(QWidget* parent, const ProgramClock& clock);

    // Fixed size, page colour, frameless; called after the form is built.
    void applyWindowKind();

    // Usage events: a button ("Switch" / "Clicked", "On") and the whole seconds the window has
    // been open ("ComboBox" / "Changed").
    static void sendClick(const char16_t* key);
    void sendOpenTime(const char16_t* key);

    // The window's Close button.
    virtual void closeFromWindowSystem() = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    const ProgramClock& clock;  // of the window's timed steps
    OpenTimeMeter openTime;

private:
    BandDrag drag;
};
