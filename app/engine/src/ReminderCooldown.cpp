#include "engine/ReminderCooldown.h"

ReminderCooldown::~ReminderCooldown() {
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
    }
}

void ReminderCooldown::end() {
    if (m_timer && m_timer->isActive()) m_timer->stop();
    m_armed = true;
}
