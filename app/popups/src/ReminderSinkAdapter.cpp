/*
 * Creates the reminder windows lazily and routes each reminder request to the window for its
 * Reminder kind. makeOnce builds a window the first time prepare asks for its kind, with no parent
 * and the shared clock, and leaves it hidden. popup() resolves the four kinds built on
 * RemindPopupBase, and window() adds the rest and exposure windows. The show, close and hide calls
 * find nothing for a kind never prepared and then do nothing, so prepare must come first. The
 * screen-locked flag is kept here so that a rest window created later still receives it, and voice
 * prompts are passed on to the VoicePlayer singleton.
 */
#include "popups/ReminderSinkAdapter.h"

#include "popups/AttentionRemindWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/FatigueRemindWgt.h"
#include "popups/PostureRemindWgt.h"
#include "popups/RestRemindWgt.h"
#include "voice/VoicePlayer.h"

ReminderSinkAdapter::ReminderSinkAdapter(const ProgramClock& clock) : m_clock(clock) {}
ReminderSinkAdapter::~ReminderSinkAdapter() = default;

// Builds the window only while the slot is empty, so repeated prepare calls keep the same window,
// its timers and its state; a new window starts hidden.
template <typename Window>
void ReminderSinkAdapter::makeOnce(std::unique_ptr<Window>& window) {
    if (!window) {
        window = std::make_unique<Window>(nullptr, m_clock);
        window->hide();
    }
}

void ReminderSinkAdapter::prepare(Reminder reminder) {
    switch (reminder) {
    case Reminder::Rest:
        makeOnce(m_rest);
        // Applied at every prepare, so a rest window first made after setScreenLocked still learns
        // the current lock state.
        m_rest->setScreenLocked(m_screenLocked);
        break;
    case Reminder::Distance: makeOnce(m_distance); break;
    case Reminder::Posture: makeOnce(m_posture); break;
    case Reminder::Attention: makeOnce(m_attention); break;
    case Reminder::Fatigue: makeOnce(m_fatigue); break;
    case Reminder::Exposure: makeOnce(m_expose); break;
    }
}

// Only the four RemindPopupBase kinds resolve here; Rest and Exposure give null, so callers reach
// those two windows through window() or their own members.
RemindPopupBase* ReminderSinkAdapter::popup(Reminder reminder) const {
    switch (reminder) {
    case Reminder::Distance: return m_distance.get();
    case Reminder::Posture: return m_posture.get();
    case Reminder::Attention: return m_attention.get();
    case Reminder::Fatigue: return m_fatigue.get();
    case Reminder::Rest:
    case Reminder::Exposure: break;
    }
    return nullptr;
}

QWidget* ReminderSinkAdapter::window(Reminder reminder) const {
    switch (reminder) {
    case Reminder::Rest: return m_rest.get();
    case Reminder::Exposure: return m_expose.get();
    case Reminder::Distance:
    case Reminder::Posture:
    case Reminder::Attention:
    case Reminder::Fatigue: break;
    }
    // For the four popup kinds, the window is the same object popup() returns.
    return popup(reminder);
}

void ReminderSinkAdapter::showRemind(Reminder reminder, int workMinutes) {
    if (reminder == Reminder::Rest) {
        if (m_rest) m_rest->showRemind(workMinutes);
    } else if (RemindPopupBase* window = popup(reminder)) {
        window->showRemind();
    }
}

void ReminderSinkAdapter::closeIfVisible(Reminder reminder) {
    QWidget* shown = window(reminder);
    if (!shown || !shown->isVisible()) return;
    // Each kind closes through the same handler as its own button, not a plain hide. The last
    // branch is reached only for Exposure, whose window was already checked as non-null above.
    if (reminder == Reminder::Rest)
        m_rest->onBtnCloseClicked();
    else if (RemindPopupBase* remind = popup(reminder))
        remind->onBtnCloseClicked();
    else
        m_expose->onBtnOK();
}

void ReminderSinkAdapter::hide(Reminder reminder) {
    if (reminder == Reminder::Rest) {
        // Rest steps aside instead of hiding; per RestRemindWgt::stepAside, a running lock
        // countdown stays on screen.
        if (m_rest) m_rest->stepAside();
        return;
    }
    QWidget* shown = window(reminder);
    if (shown && shown->isVisible()) shown->hide();  // its timers run on
}

void ReminderSinkAdapter::showExposeInfo(bool lensCovered) {
    if (m_expose) m_expose->showInfo(lensCovered);
}

void ReminderSinkAdapter::endCountdown() {
    if (m_rest) m_rest->endCountdown();
}

void ReminderSinkAdapter::setScreenLocked(bool locked) {
    m_screenLocked = locked;
    if (m_rest) m_rest->setScreenLocked(locked);
}

// The voice player receives the prompt's enumerator value as an int.
void ReminderSinkAdapter::enqueue(VoicePrompt prompt) { VoicePlayer::instance()->enqueue(static_cast<int>(prompt)); }

void ReminderSinkAdapter::playNext() { VoicePlayer::instance()->playNext(); }
