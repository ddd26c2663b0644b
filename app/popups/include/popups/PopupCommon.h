#pragma once
// What the reminder pop-ups and notices share: window set-up, placement in the bottom-right
// corner, the per-day silence writer and the date it writes.

#include <QDate>
#include <QString>
#include <Qt>

#include <memory>

#include "engine/Clocks.h"
#include "popups/OnScreenTimer.h"

class QLabel;
class QWidget;

namespace popups {

// Window flags of the kinds of windows in this module.
inline constexpr Qt::WindowFlags kStayOnTopToolFlags = Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint;
inline constexpr Qt::WindowFlags kStayOnTopDialogFlags =
    Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowStaysOnTopHint;
inline constexpr Qt::WindowFlags kFramelessOnlyFlags = Qt::FramelessWindowHint;
inline constexpr Qt::WindowFlags kToolTipFlags = Qt::FramelessWindowHint | Qt::ToolTip;
// Full-size frameless windows (pages, guides, the agreement viewer), minimisable from the taskbar.
inline constexpr Qt::WindowFlags kFramelessPageFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
                                                       Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// Opacity 1.0, translucent background, the given flags.
void applyWindowKind(QWidget* window, Qt::WindowFlags flags);
// The same for a reminder or notice, which never takes the keyboard: it is shown without being
// activated and a click on it leaves the focus where it was (typing in another program goes on
// there).
void applyNoticeKind(QWidget* window, Qt::WindowFlags flags);

// Reminders and notices: the whole window ends at the bottom-right corner of the primary screen's
// free area (above the taskbar, also the kids-mode shell's), and never lies past an edge of the
// screen's available area, whatever the scale factor. Notices on screen together do not cover each
// other, nor the tray panel the user has open, nor a window that came unasked: while one of those
// is shown (shownWindowsKeptUncovered), the window goes clear of them, right above them or beside
// them (popupCornerPosition).
void placeInCorner(QWidget* window);

// How long a notice stays before it closes itself: 8 s in English (longer texts), 6 s otherwise.
int noticeAutoCloseMs(int languageIndex);

// The notice's auto-close: on `clock`, noticeAutoCloseMs for the UI language (gLanguageIndex) from
// when the notice is first on screen. Started here, before the caller shows it.
std::unique_ptr<OnScreenTimer> armNoticeAutoClose(QWidget* notice, const ProgramClock& clock);

// A countdown block whose wrapping note lies at its bottom, on a frame picture's header that ends
// at `headerBottom` in the block's parent: the note gets the height its lines need, and the block
// moves up from `designedTop` as far as keeps the note's last line above the header's end.
void keepNoteOnHeader(QWidget* block, QLabel* note, int designedTop, int headerBottom);

// Today for the silence writer; tests may fix it.
QDate popupToday();
void setPopupTodayForTesting(const QDate& date);  // a null date goes back to the calendar

}  // namespace popups

// Stores today's "M-d" under the key (Settings::storeDayKey).
void savePopDisabledToday(const QString& key);
