/*
 * Shared helpers for the popups: window-kind setup, corner placement that avoids windows kept
 * uncovered, an auto-close that depends on the language and runs on OnScreenTimer, placing a note
 * against a header picture, and a "today" that tests can fix. g_fixedToday is the only state.
 * While it is invalid, popupToday gives the current date, and savePopDisabledToday stores that day
 * under a setting key.
 */
#include "popups/PopupCommon.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "widgets/PopupHelpers.h"

namespace popups {
namespace {
// Default-constructed, so it stays invalid until setPopupTodayForTesting gives it a date.
QDate g_fixedToday;
constexpr int kEnglishNoticeMs = 8000;
constexpr int kOtherNoticeMs = 6000;
constexpr int kHeaderMargin = 4;  // kept between a note's last line and the header's end
}  // namespace

// Grows the note to fit its wrapped text and the block to hold the note. It then lifts the block
// only when the note's last line would come within kHeaderMargin of the header's end.
void keepNoteOnHeader(QWidget* block, QLabel* note, int designedTop, int headerBottom) {
    note->ensurePolished();
    const int text = note->heightForWidth(note->width());
    note->resize(note->width(), std::max(note->height(), text));
    block->resize(block->width(), std::max(block->height(), note->y() + note->height()));
    // Example: note top 10, header end 119, designed top 22. A 60-pixel text gives 119-4-10-60=45,
    // so the block stays at 22; a 100-pixel text gives 5, so the block moves up to 5.
    block->move(block->x(), std::min(designedTop, headerBottom - kHeaderMargin - note->y() - text));
}

void applyWindowKind(QWidget* window, Qt::WindowFlags flags) {
    window->setWindowOpacity(1.0);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setWindowFlags(flags);
}

void applyNoticeKind(QWidget* window, Qt::WindowFlags flags) {
    // The attribute is set before the window kind, and WindowDoesNotAcceptFocus is added, so a
    // notice does not take keyboard focus from the window in use.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    applyWindowKind(window, flags | Qt::WindowDoesNotAcceptFocus);
}

void placeInCorner(QWidget* window) {
    keepUncoveredWhileShown(*window);
    const QPoint at = popupCornerPosition(window->size(), shownWindowsKeptUncovered(window));
    window->setGeometry(at.x(), at.y(), window->width(), window->height());
}

// English notices stay 8000 ms; every other language gets 6000 ms.
int noticeAutoCloseMs(int languageIndex) {
    return languageIndex == UiLanguage::English ? kEnglishNoticeMs : kOtherNoticeMs;
}

std::unique_ptr<OnScreenTimer> armNoticeAutoClose(QWidget* notice, const ProgramClock& clock) {
    auto timer = std::make_unique<OnScreenTimer>(notice, clock, noticeAutoCloseMs(gLanguageIndex),
                                                 OnScreenTimer::Kind::Once, [notice] { notice->close(); });
    // Counting waits for the notice to be exposed. The caller must keep the returned timer alive,
    // because its destructor drops the schedule and the filters.
    timer->start();
    return timer;
}

QDate popupToday() { return g_fixedToday.isValid() ? g_fixedToday : QDate::currentDate(); }

void setPopupTodayForTesting(const QDate& date) { g_fixedToday = date; }

}  // namespace popups

void savePopDisabledToday(const QString& key) { settings().storeDayKey(key, popups::popupToday()); }
