// The Qt adapter, offscreen: delivery on the GUI thread, inside a modal dialog's loop, and only
// windows made through the bus are found.
#include "platform/QtMessageWindow.h"
#include "testing/HostPeer.h"
#include "testing/PumpUntil.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace platform::winmsg;
using namespace std::chrono_literals;
using senzo::testing::HostPeer;

namespace {

using senzo::testing::pumpUntil;

// True when the caller runs on the thread that owns the application object, which is the GUI
// thread; each delivery in the first test records it to show the adapter calls the routing
// function there.
bool onGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// One delivery as the routing function saw it; equality compares all four fields, so a whole
// sequence is checked with one EXPECT_EQ.
struct Seen {
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
    bool onGui;
    bool operator==(const Seen& o) const {
        return message == o.message && wParam == o.wParam && lParam == o.lParam && onGui == o.onGui;
    }
};

TEST(WinMsgQt, MessagesReachTheRoutingFunctionOnTheGuiThread) {
    std::vector<Seen> seen;
    // The routing function answers lParam + 1, so the send below with lParam 8 must come back as
    // 9.
    QtMessageWindow window("Test", "Qt Receiver", [&](const Message& m) {
        seen.push_back({m.message, m.wParam, m.lParam, onGuiThread()});
        return m.lParam + 1;
    });
    ASSERT_NE(window.handle(), 0u) << window.errorString().toStdString();

    auto peer = HostPeer::start(WINMSG_PEER);
    ASSERT_NE(peer, nullptr);
    // The post crosses the bus from a peer process; 5137 in decimal is 0x1411, the message number
    // expected first in seen.
    EXPECT_EQ(peer->ask("post " + std::to_string(window.handle()) + " 5137 5 6"), "1");
    // pumpUntil runs the event loop here until the predicate holds; without pumping, the
    // GUI-thread handler could not run.
    ASSERT_TRUE(pumpUntil([&] { return seen.size() == 1; }));

    // sendMessage blocks until answered, so it runs on another thread while this one pumps; called
    // here directly, it would wait on the loop that must deliver it.
    auto reply = std::async(std::launch::async, [&] { return sendMessage(window.handle(), WM_USER + 1, 7, 8); });
    ASSERT_TRUE(pumpUntil([&] { return reply.wait_for(0s) == std::future_status::ready; }));
    EXPECT_EQ(reply.get().result, 9);
    EXPECT_EQ(seen, (std::vector<Seen>{{0x1411, 5, 6, true}, {WM_USER + 1, 7, 8, true}}));
}

TEST(WinMsgQt, AMessageArrivingDuringAModalDialogIsDeliveredByItsLoop) {
    constexpr std::uint32_t kOpenDialog = WM_USER + 20, kClose = WM_USER + 21, kEcho = WM_USER + 22;
    std::vector<std::string> log;
    QDialog* dialog = nullptr;
    SendResult echoed;
    Handle self = 0;
    // The open message runs d.exec(), a nested modal loop. A helper thread then sends kEcho and,
    // once answered, posts kClose. Both must be delivered by the dialog's loop, and kClose's
    // accept ends exec so "closed" is logged.
    QtMessageWindow window("Test", "Consent", [&](const Message& m) -> Result {
        // Taken before the switch so each message logs whether the dialog was the active modal
        // widget when it arrived.
        const bool modal = dialog && QApplication::activeModalWidget() == dialog;
        switch (m.message) {
        case kOpenDialog: {
            QDialog d;
            dialog = &d;
            log.push_back("open");
            std::thread other([&] {
                echoed = sendMessage(self, kEcho, 0, 1);
                postMessage(self, kClose, 0, 0);
            });
            d.exec();
            // Joined before d goes out of scope, since the thread uses self and echoed by
            // reference.
            other.join();
            dialog = nullptr;
            log.push_back("closed");
            return 0;
        }
        case kEcho: log.push_back(modal ? "echo in dialog" : "echo"); return 2;
        case kClose:
            log.push_back(modal ? "close in dialog" : "close");
            if (dialog) dialog->accept();
            return 0;
        }
        return 0;
    });
    self = window.handle();
    ASSERT_NE(self, 0u);
    ASSERT_TRUE(postMessage(self, kOpenDialog, 0, 0));
    ASSERT_TRUE(pumpUntil([&] { return log.size() == 4; }));
    EXPECT_EQ(log, (std::vector<std::string>{"open", "echo in dialog", "close in dialog", "closed"}));
    EXPECT_EQ(echoed.result, 2);
}

TEST(WinMsgQt, OnlyWindowsMadeOnTheBusAreFound) {
    // A plain top-level window with the same title is not on the bus; only the QtMessageWindow
    // below is found, and after its block ends the peer finds nothing.
    QWidget topLevel;
    topLevel.setWindowTitle("Torvex Senzo");
    topLevel.show();
    EXPECT_EQ(findWindow(std::nullopt, std::string("Torvex Senzo")), 0u);

    auto peer = HostPeer::start(WINMSG_PEER);
    ASSERT_NE(peer, nullptr);
    {
        QtMessageWindow window("TorvexSenzo", "Torvex Senzo", nullptr);
        ASSERT_NE(window.handle(), 0u);
        EXPECT_EQ(findWindow(std::nullopt, std::string("Torvex Senzo")), window.handle());
        EXPECT_EQ(peer->ask("find *|Torvex Senzo"), std::to_string(window.handle()));
    }
    EXPECT_EQ(peer->ask("find *|Torvex Senzo"), "0");
}

}  // namespace
