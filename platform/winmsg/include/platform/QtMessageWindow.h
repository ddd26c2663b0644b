#pragma once
// A window on the message bus (platform/WindowMessages.h) for a thread that runs a Qt event loop,
// normally the GUI thread. Messages reach the window's routing function on that thread from its
// event loop, with the plain message numbers and parameters; a message that arrives while a
// routing function runs a modal dialog is delivered by the dialog's loop. A thread waiting in a
// send still answers sends to its windows, as the core does.
//
// Qt's own top-level windows are never on the bus: only windows made through this class (or the
// core) are found by findWindow.

#include "platform/WindowMessages.h"

#include <QString>

namespace platform::winmsg {

class QtMessageWindow {
public:
    // Creates the window for the calling thread. `route` answers sends (0 when it does not handle
    // a message); its answer to a posted message is dropped. Check handle() for success.
    QtMessageWindow(const QString& className, const QString& title, WindowProc route);
    // Destroys the window; must run on the thread that created it.
    ~QtMessageWindow();
    QtMessageWindow(const QtMessageWindow&) = delete;
    QtMessageWindow& operator=(const QtMessageWindow&) = delete;

    // 0 when the window could not be made; errorString() says why.
    Handle handle() const { return handle_; }
    QString errorString() const { return error_; }

private:
    Handle handle_ = 0;
    QString error_;
};

}  // namespace platform::winmsg
