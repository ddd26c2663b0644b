#pragma once
// The armed flag of a watcher and the timer that re-arms it: made on first use, owned here.

#include <QObject>
#include <QTimer>

class ReminderCooldown {
public:
    explicit ReminderCooldown(int intervalMs) : m_intervalMs(intervalMs) {}
    ~ReminderCooldown();
    ReminderCooldown(const ReminderCooldown&) = delete;
    ReminderCooldown& operator=(const ReminderCooldown&) = delete;

    bool armed() const { return m_armed; }

    // Disarms and (re)starts the timer, whose timeout goes to the receiver's slot; the slot is
    // expected to call end().
    template <typename Receiver, typename Slot>
    void start(Receiver* receiver, Slot slot) {
        if (!m_timer) {
            m_timer = new QTimer();
            m_timer->setInterval(m_intervalMs);
            QObject::connect(m_timer, &QTimer::timeout, receiver, slot);
        }
        m_armed = false;
        m_timer->start();
    }

    // Stops the timer if it runs and re-arms.
    void end();

    const QTimer* timer() const { return m_timer; }

private:
    int m_intervalMs;
    bool m_armed = true;
    QTimer* m_timer = nullptr;
};
