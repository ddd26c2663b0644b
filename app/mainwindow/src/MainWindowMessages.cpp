/*
 * Gives the main window its window on the message bus and sorts what arrives: the companion's
 * numbers go to the companion's nativeEvent, and the rest go to otherRows.
 */
#include "mainwindow/MainWindowMessages.h"

#include "mainwindow/TindrellCommunicator.h"

using platform::winmsg::Message;
using platform::winmsg::Result;

MainWindowMessages::MainWindowMessages(TindrellCommunicator* companion, platform::winmsg::WindowProc otherRows)
    : companion_(companion), otherRows_(std::move(otherRows)) {
    window_ = std::make_unique<platform::winmsg::QtMessageWindow>(QString::fromLatin1(kClassName),
                                                                  QString::fromLatin1(companion::kProgramWindowTitle),
                                                                  [this](const Message& m) { return route(m); });
}

MainWindowMessages::~MainWindowMessages() = default;

Result MainWindowMessages::route(const Message& message) {
    if (companion::isProgramBound(message.message)) {
        if (companion_) {
            long result = 0;
            // nativeEvent's result is dropped, and with no companion its messages are dropped too;
            // every message is answered 0.
            companion_->nativeEvent(QByteArray(companion::kBusMessageEventType), const_cast<Message*>(&message),
                                    &result);
        }
    } else if (otherRows_) {
        otherRows_(message);
    }
    return 0;
}
