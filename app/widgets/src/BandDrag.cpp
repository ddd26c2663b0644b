/*
 * Drags a window by a band, a rectangle in the window's own coordinates: press starts a drag only
 * for the left button inside the band, move shifts the window by the cursor's offset from the
 * press point, and release ends the drag. With RememberPosition::Yes each move is also recorded as
 * the main window's place, and a PlaceFollower watches the window.
 */
#include "widgets/BandDrag.h"

#include <QMouseEvent>
#include <QWidget>

#include "widgets/MainWindowPresence.h"

BandDrag::BandDrag(QWidget* window, const QRect& band, RememberPosition remember)
    : window_(window), band_(band), remember_(remember) {
    if (remember == RememberPosition::Yes) follower_ = std::make_unique<PlaceFollower>(window);
}

bool BandDrag::press(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !band_.contains(event->pos())) return false;
    pressPoint_ = event->pos();
    dragging_ = true;
    return true;
}

bool BandDrag::move(const QMouseEvent* event) {
    if (!dragging_) return false;
    // Event positions are relative to the window, so the cursor's shift from the press point is
    // added to the window's place: with the window at (100,100), a press at (10,5) and a move
    // event at (14,9), the window goes to (104,104).
    const QPoint target = window_->pos() + event->pos() - pressPoint_;
    if (remember_ == RememberPosition::Yes) mainWindowPresence().recordPlace(target, window_->size());
    window_->move(target);
    return true;
}

void BandDrag::release() { dragging_ = false; }
