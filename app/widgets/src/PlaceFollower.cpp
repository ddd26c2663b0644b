#include "widgets/PlaceFollower.h"

#include <QEvent>
#include <QWidget>

#include "widgets/MainWindowPresence.h"

PlaceFollower::PlaceFollower(QWidget* window) : m_window(window), m_programPlace(window->pos()) {
    window->installEventFilter(this);
    markAsMainWindowOrPage(*window);  // a window that keeps the main window's place stands in for it
}

void PlaceFollower::programMoved(const QPoint& place) {
    m_programPlace = place;
    m_followed = false;
}

void PlaceFollower::reportedAt(const QPoint& place) {
    MainWindowPresence& presence = mainWindowPresence();
    if (place != m_programPlace) {
        if (!m_followed) {
            m_placeBefore = presence.place();
            m_sizeBefore = presence.placedSize();
        }
        presence.recordPlace(place, m_window->size());
        m_followed = true;
    } else if (m_followed) {
        // The report of the program's last move, after a late one of an earlier move.
        presence.recordPlace(m_placeBefore, m_sizeBefore);
        m_followed = false;
    }
}

bool PlaceFollower::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::Hide) mainWindowPresence().windowHidden();
    if (watched == m_window && event->type() == QEvent::Move) {
        if (!event->spontaneous())
            programMoved(m_window->pos());
        else if (m_window->isVisible() && m_window->testAttribute(Qt::WA_Moved))
            reportedAt(m_window->pos());  // a window the program never placed is where the window manager put it
    }
    return QObject::eventFilter(watched, event);
}
