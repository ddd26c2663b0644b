#pragma once
// Pop-up placement in the bottom-right corner above the taskbar (also the kids-mode shell's own
// taskbar).

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <optional>

class QWidget;

// Logical top-left position of a window of width × height (logical pixels) in the bottom-right
// corner of the primary screen's free area.
void calcPopupPosition(int& x, int& y, int width, int height);

// Where a pop-up or notice of the given logical size goes: calcPopupPosition for its whole size,
// then kept inside the primary screen's available area (the corner is worked out through
// gScaleFactor, the area is the screen's own); clear of the notices on screen at `taken`
// (placeClearOf).
QPoint popupCornerPosition(QSize window, const QVector<QRect>& taken = {});

// Where a notice that wants the place `wanted` goes while other notices of the program lie at
// `taken`, so that none covers another: `wanted` when it is clear of them, else the place nearest
// the corner that is clear of them all and inside `area`, taken from right above one of them in
// the same column, then from the columns left of them (the rightmost column first, in a column the
// lowest place first); `wanted` when no place is clear.
QPoint placeClearOf(const QRect& wanted, const QVector<QRect>& taken, const QRect& area);

// Where a window of the given logical size is centred in the primary monitor's free area (kept
// inside it): the first place of the main window, the start page and the no-person notice.
QPoint primaryCentrePosition(QSize window);

// Whether a place remembered or handed over may be taken again, judged by the window that stood
// there: it was mostly on a monitor (at least half its width and half its height on the free area
// of the monitor that holds it) and its title band (its top kTitleBandHeight rows, where every
// window's drag strip lies) could be reached there. A sliver the window manager left on a monitor,
// or a window whose title bar is above the screen, gives no place.
constexpr int kTitleBandHeight = 60;
bool mayTakePlaceOf(const QRect& stood);

// Where a window of the given size goes at a place remembered or handed over, where a window of
// the size `stood` stood (the same size when not told): there, wholly inside the free area of the
// monitor that held that window, when mayTakePlaceOf allows; else centred in the primary monitor's
// free area, as at any start.
// The main window coming back and the pages that take its place (MainWindowPresence::placeFor), a
// DPI restart's window (restartedWindowPosition).
QPoint rememberedPlacePosition(const QPoint& place, QSize window, QSize stood = {});

// Where the main window, or the start page in its place, of a program restarted after a DPI change
// goes: rememberedPlacePosition at the place the old program handed over (in physical pixels,
// startswitches::placeIn, so a changed scale finds it again); without a place, as at any start
// (primaryCentrePosition).
QPoint restartedWindowPosition(QSize window, const std::optional<QPoint>& handedDevicePlace);

// Where a window opened from a window in sight (a page from the main window, the main window back
// from a page) goes, at the place of that window, which stood there with the size `stood` (the
// same size when not told): wholly inside the free area of the monitor that holds the largest part
// of it, however little of it lies on a monitor.
QPoint inSightPlacePosition(const QPoint& place, QSize window, QSize stood = {});

// Where a dialog the program asks a question or gives an answer in opens (it has no parent, so a
// window manager would put it anywhere): centred over the largest window of the program on
// screen other than itself, its notices (windows that never take the keyboard, as the
// reminders and the corner notices) and its windows outside the window manager's stacking (the
// tray icon's, the lock countdown), kept inside the free area of the monitor that holds that
// window; centred in the primary monitor's free area when no such window is shown.
QPoint dialogPosition(const QWidget& dialog);

// The windows a window that comes without the user's action, and a reminder or notice in the
// corner, leave uncovered while they are shown: the reminders and notices in the corner (the lock
// countdown among them), the tray panel the user has open and the windows that came unasked.
void keepUncoveredWhileShown(QWidget& window);
// Where those of them that are shown stand, `except` left out.
QVector<QRect> shownWindowsKeptUncovered(const QWidget* except);

// Where a window that comes without the user's action goes (the camera lost, an update found, a
// failure nobody waits for, a question at a start in the tray): centred over the program's main
// window, or the largest page in its place, while one is shown, inside the free area of the monitor
// that holds it; else centred in the primary monitor's free area. Never by the tray icon: a window
// of the program the user does not work in is nothing to centre over. Moved the least way clear of
// the windows kept uncovered (placeNearestClearOf) inside that free area. The place of its frame,
// by the frame's size where the window manager has framed it.
QPoint unaskedWindowPosition(const QWidget& window);

// The place of `wanted`'s size nearest `wanted` (the fewest pixels across and down together) that
// lies inside `area` clear of every rectangle of `taken`, tried at `wanted`'s own rows and columns
// and right beside each of `taken` and at the area's edges; `wanted` when none is clear.
QPoint placeNearestClearOf(const QRect& wanted, const QVector<QRect>& taken, const QRect& area);

// Has the dialog moved to dialogPosition when it is first shown (before it is mapped, so that the
// window manager takes the place as asked); later showings keep where the user left it.
void placeOverProgramWhenShown(QWidget& dialog);

// The top-left point that keeps a window wholly inside the area; where the window is larger than
// the area, its left and top edges are kept.
QPoint keepInsideArea(const QRect& window, const QRect& area);

// Height of the kids-mode shell's taskbar: 72 px per 1920 px of screen width.
int kidsModeTaskbarHeight();
