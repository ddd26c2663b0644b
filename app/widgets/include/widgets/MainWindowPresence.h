#pragma once
// Whether the main window may come forward and where it is, in one place. A page, guide or
// first-run flow that takes the main window's place holds it back while it is on screen, so that
// the tray icon or a second start does not bring the window up over it, and lets it forward when
// it hands back. The place is the main window's own while it is shown and moved, and the place a
// window that stands in for it was dragged to (the start page, the detail pages, the guides, the
// feedback pages): the main window comes back there, and the pages that take its place open there.
// GUI thread only.

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

class MainWindowPresence {
public:
    // The main window may not be brought forward.
    void holdBack() { m_forwardAllowed = false; }
    // It may again.
    void letForward() { m_forwardAllowed = true; }
    bool mayComeForward() const { return m_forwardAllowed; }

    QPoint place() const { return m_place; }
    // The size of the window that stood at place() when it was recorded; empty when not told.
    QSize placedSize() const { return m_placedSize; }
    // The main window was moved there, or a window that stands in for it was dragged there.
    void recordPlace(const QPoint& place, QSize window = {}) {
        m_place = place;
        m_placedSize = window;
    }

    // Where the main window, coming back, or a page that takes its place goes, at place(), which
    // it leaves as it is (Back shows the main window at its own place again): opened from a window
    // in sight (placeInSight), on the monitor that holds the largest part of it, wholly inside
    // (inSightPlacePosition); a place restored after the window went to the tray, or at a start,
    // is judged by the window that stood there (rememberedPlacePosition). Asked before the window
    // is shown.
    QPoint placeFor(QSize window) const;

    // The window at place() is in sight: the main window or a page in its place is shown, or one
    // was hidden in this turn of the event loop to hand its place to the next (a page opened from
    // the main window, Back), which shows in the same turn. A window that went to the tray, or
    // whose page was closed, leaves the place out of sight from the next turn on.
    bool placeInSight() const;
    // The main window or a page was hidden (PlaceFollower tells the one presence).
    void windowHidden();

private:
    bool m_forwardAllowed = true;
    QPoint m_place;
    QSize m_placedSize;
    bool m_handingOver = false;
};

// The argument that hands the main window's place to the program a restart starts
// (startswitches::placeArgument, in physical pixels); restartedWindowPosition reads it back there.
// It runs the events that wait first (not the user's input): a caller guards against its own
// signal coming again meanwhile.
QString restartPlaceArgument();

// The program's one presence. resetProcessValuesForTesting() puts it back to its start: forward
// allowed, at (0, 0).
MainWindowPresence& mainWindowPresence();

// The main window and the pages that stand in for it (the windows that keep its place:
// PlaceFollower marks each): windows the user keeps open and works in, which the rest reminder's
// lock countdown stays above. The program's other windows the user opens (the tray panel, its
// menus, dialogs) come over the countdown for as long as they are open.
void markAsMainWindowOrPage(QWidget& window);
bool isMainWindowOrPage(const QWidget& window);
