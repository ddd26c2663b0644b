#pragma once
// Drags a frameless window by a band of its own area (usually a strip along its top). The window
// hands its own mouse press, move and release events over:
//   - a left-button press inside the band, edges included, records the press point (window
//     coordinates) and starts a drag; any other press changes nothing;
//   - a move while dragging moves the window to its position + the event's position - the press
//     point and, with RememberPosition::Yes, records that position as the main window's place
//     (MainWindowPresence), so that the next window of a sequence (main window, guides, feedback
//     pages) opens where this one was left; a move of the window manager's is recorded too
//     (PlaceFollower);
//   - a release ends the drag.
//
//   void Page::mousePressEvent(QMouseEvent* e) { drag.press(e); }
//   void Page::mouseMoveEvent(QMouseEvent* e) { drag.move(e); }
//   void Page::mouseReleaseEvent(QMouseEvent* e) { drag.release(); }

#include <QPoint>
#include <QRect>
#include <memory>

#include "widgets/PlaceFollower.h"

class QMouseEvent;
class QWidget;

class BandDrag {
public:
    enum class RememberPosition { No, Yes };

    BandDrag(QWidget* window, const QRect& band, RememberPosition remember);

    // True when the press started a drag.
    bool press(const QMouseEvent* event);
    // True when the window moved.
    bool move(const QMouseEvent* event);
    void release();

    void setBand(const QRect& band) { band_ = band; }
    const QRect& band() const { return band_; }
    bool dragging() const { return dragging_; }
    QPoint pressPoint() const { return pressPoint_; }

private:
    QWidget* window_;
    QRect band_;
    RememberPosition remember_;
    QPoint pressPoint_;
    bool dragging_ = false;
    std::unique_ptr<PlaceFollower> follower_;
};
