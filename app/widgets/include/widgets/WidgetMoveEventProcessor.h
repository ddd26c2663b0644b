#pragma once
// Lets the user drag a frameless window by one of its areas. The owner installs itself as event
// filter on the handle and returns processEvent's result for that object. Arriving on a screen
// with a lower logical DPI than at construction enlarges the window to its construction size ×
// the DPI ratio (so repeated trips never grow it further); it never shrinks. Only the mover
// rescales: an owner's filter hands the event over without resizing the window itself.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <memory>

#include "widgets/PlaceFollower.h"

class QEvent;
class QWidget;

class WidgetMoveEventProcessor : public QObject {
public:
    // With rememberPosition each drag move records the window's new place as the main window's
    // (MainWindowPresence), and so does a move of the window manager's (PlaceFollower).
    WidgetMoveEventProcessor(QWidget* target, bool rememberPosition);

    // A press is always swallowed (a left-only press starts the drag); a drag move moves the
    // window and is reported handled; a release ends the drag and passes on.
    bool processEvent(QObject* watched, QEvent* event);

private:
    void rescaleToScreen();

    QWidget* target;
    bool rememberPosition;
    QPoint pressPos;
    QPoint currentPos;
    bool dragging = false;
    int lastScreen = -1;
    float startDpi = 0.0f;
    QSize startSize;
    std::unique_ptr<PlaceFollower> follower;
};
