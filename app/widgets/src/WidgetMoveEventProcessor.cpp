/*
 * Lets a widget be dragged with the mouse. A press with the left button alone records the global
 * point, each move shifts the target by the pointer's travel since the last event, and a release
 * ends the drag. With several screens, reaching a different screen rescales the target from its
 * starting DPI; with rememberPosition, each new position is recorded in mainWindowPresence.
 */
#include "widgets/WidgetMoveEventProcessor.h"

#include <QMouseEvent>
#include <QWidget>

#include "platform/Displays.h"
#include "widgets/MainWindowPresence.h"

WidgetMoveEventProcessor::WidgetMoveEventProcessor(QWidget* target, bool rememberPosition)
    : target(target), rememberPosition(rememberPosition) {
    const platform::Displays& d = platform::displays();
    lastScreen = d.screenIndexOf(target);
    startDpi = static_cast<float>(d.logicalDpiOf(target));
    startSize = target->size();
    if (rememberPosition) follower = std::make_unique<PlaceFollower>(target);
}

bool WidgetMoveEventProcessor::processEvent(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button alone starts a drag, yet every press is consumed.
        if (mouse->buttons() == Qt::LeftButton) {
            pressPos = mouse->globalPos();
            dragging = true;
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging) return false;
        const platform::Displays& d = platform::displays();
        if (d.screenCount() > 1) {
            const int screen = d.screenIndexOf(target);
            // A negative index from an earlier lookup skips the rescale.
            if (lastScreen >= 0 && lastScreen != screen) rescaleToScreen();
            lastScreen = screen;
        }
        currentPos = static_cast<QMouseEvent*>(event)->globalPos();
        const QPoint newPos = target->pos() + currentPos - pressPos;
        target->move(newPos);
        // Moving the reference point makes each shift relative to the previous event.
        pressPos = currentPos;
        if (rememberPosition) mainWindowPresence().recordPlace(newPos, target->size());
        return true;
    }
    case QEvent::MouseButtonRelease: dragging = false; return false;
    default: return false;
    }
}

void WidgetMoveEventProcessor::rescaleToScreen() {
    const float dpi = static_cast<float>(platform::displays().logicalDpiOf(target));
    // A zero or NaN DPI leaves the size alone.
    if (!(dpi > 0.0f)) return;
    // Only enlarges: starting at 144 DPI and now at 96 gives 1.5, so 400 × 300 becomes 600 × 450;
    // ratios of 1 or less change nothing.
    const float ratio = startDpi / dpi;
    if (ratio > 1.0f) {
        target->resize(static_cast<int>(startSize.width() * ratio), static_cast<int>(startSize.height() * ratio));
    }
}
