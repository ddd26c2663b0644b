/*
 * Ends the cooldown by cancelling any pending end and arming the cooldown again.
 */
#include "engine/ReminderCooldown.h"

void ReminderCooldown::end() {
    if (m_end) m_end->cancel();
    m_armed = true;
}
