#pragma once
// Keeps the main window's place (MainWindowPresence) where a window that remembers it stands,
// however it got there. The program's own drag records each step itself, but a window manager
// moves windows too (Alt + drag, a keyboard move, pushing a window back onto a monitor), and the
// program learns of that only from the move events the window system sends. Those are followed;
// the program's own moves are left to whoever makes them (a page placed at the side-page place
// records nothing, so Back finds the main window's place as it was).
//
// The window system also reports the program's own moves, late: after two quick moves it may
// report the first while the window is already bound for the second. Such a report is followed
// for a moment and undone when the report of the program's last move comes.
//
// The drag helpers that remember (WidgetMoveEventProcessor, BandDrag) each keep one for their
// window, and so does the first-run tour, which has no drag handle. The window is marked as the main
// window or one of its pages (markAsMainWindowOrPage). A window the program never placed (nor
// dragged) is where the window manager put it as it mapped it, which is no place of the user's:
// its reports are not followed. It also tells the presence when the window hides
// (MainWindowPresence::windowHidden: whether its place stays in sight for the next window). GUI
// thread only.

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

class PlaceFollower : public QObject {
public:
    // Watches the window's moves until the follower or the window goes.
    explicit PlaceFollower(QWidget* window);

    // What the window's move events say, in their order: the program moved the window there
    // (also while hidden, told as it shows), or the window system reports it there while shown.
    void programMoved(const QPoint& place);
    void reportedAt(const QPoint& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    // Where the program last moved the window.
    QPoint m_programPlace;
    // A place the program did not make was recorded since, over m_placeBefore.
    bool m_followed = false;
    QPoint m_placeBefore;
    QSize m_sizeBefore;
};
