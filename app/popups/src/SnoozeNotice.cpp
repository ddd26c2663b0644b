/*
 * Base for the snooze notices. finishSetup applies the stay-on-top flags, places the notice in a
 * corner, sets the text on an optional label and arms an auto-close. Button handlers close the
 * notice and report a telemetry click, and stopForGood also switches the hint off first.
 */
#include "popups/SnoozeNotice.h"

#include <QLabel>

#include "core/Telemetry.h"
#include "popups/PopupCommon.h"

SnoozeNotice::SnoozeNotice(const ProgramClock& clock, QWidget* parent) : QWidget(parent), m_clock(clock) {}

SnoozeNotice::~SnoozeNotice() = default;

void SnoozeNotice::finishSetup(QLabel* message, const QString& text) {
    popups::applyNoticeKind(this, popups::kStayOnTopToolFlags);
    popups::placeInCorner(this);
    if (message) message->setText(text);
    m_autoClose = popups::armNoticeAutoClose(this, m_clock);
}

void SnoozeNotice::closeAndReport(const char16_t* telemetryKey) {
    close();
    Telemetry::instance()->trackSwitch(telemetryKey, true, u"Button", u"Clicked");
}

void SnoozeNotice::stopForGood(Hint hint, const char16_t* telemetryKey) {
    settings().stopShowingHint(hint);
    closeAndReport(telemetryKey);
}
