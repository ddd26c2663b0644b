#pragma once
// Alt+F4 or a close from the task bar hides a window without any of its buttons being pressed;
// a window whose owner waits for one of its buttons takes such a close as that button.

#include <QCloseEvent>

// When the window system asked for `event`, ignores it and runs `asButton` instead, and answers
// true; the program's own close() passes untouched (false).
template <typename Button>
bool takeWindowSystemClose(QCloseEvent* event, Button&& asButton) {
    if (!event->spontaneous()) return false;
    event->ignore();
    asButton();
    return true;
}
