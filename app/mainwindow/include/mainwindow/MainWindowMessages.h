#pragma once
// The main window's window on the message bus (platform/QtMessageWindow.h): class "TorvexSenzo",
// title "Torvex Senzo", the only window of the program with that title. The companion and a
// second instance find it by that title. What reaches it goes through route(), on the GUI thread:
// the companion's messages to the companion channel, everything else to the window's own rows
// (second instance, session, power and display). Every message is reported as not handled.

#include <QString>
#include <memory>

#include "platform/QtMessageWindow.h"

class TindrellCommunicator;

class MainWindowMessages {
public:
    static constexpr char kClassName[] = "TorvexSenzo";

    // Registers the window. otherRows answers the numbers that are not the companion's.
    explicit MainWindowMessages(TindrellCommunicator* companion, platform::winmsg::WindowProc otherRows = {});
    ~MainWindowMessages();

    // 0 when the window could not be made; errorString() says why.
    platform::winmsg::Handle handle() const { return window_->handle(); }
    QString errorString() const { return window_->errorString(); }

    platform::winmsg::Result route(const platform::winmsg::Message& message);

private:
    TindrellCommunicator* companion_;
    platform::winmsg::WindowProc otherRows_;
    std::unique_ptr<platform::winmsg::QtMessageWindow> window_;
};
