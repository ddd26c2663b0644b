// The bus between real processes: the test process and peers (tests/WinMsgPeer.cpp) that it
// drives line by line.
#include "testing/RecordingWindow.h"
#include "Directory.h"
#include "RepeatSummary.h"
#include "Wire.h"
#include "platform/WindowMessages.h"
#include "testing/HostPeer.h"
#include "testing/TimeScale.h"
#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace winmsgtest;
using senzo::testing::HostPeer;

namespace {

// A failed start is recorded as a test failure but still returns null, so callers must check
// before using the peer.
std::unique_ptr<HostPeer> startPeer() {
    auto peer = HostPeer::start(WINMSG_PEER);
    EXPECT_NE(peer, nullptr);
    return peer;
}

// Asks the peer for a recording window from "class|title" and reads back its handle; std::stoul
// throws if the answer is not a number.
Handle peerWindow(HostPeer& peer, const std::string& classAndTitle) {
    return static_cast<Handle>(std::stoul(peer.ask("window " + classAndTitle)));
}

std::string number(std::uint64_t n) { return std::to_string(n); }

// The tests need XDG_RUNTIME_DIR set; the bus lives two folders below it.
fs::path busFolder() { return fs::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo" / "winmsg"; }

// True when the other end closed the connection before the deadline (what an idle machine needs,
// stretched by the suite's time scale).
bool closedByPeer(int fd, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(timeout);
    for (;;) {
        char byte;
        // Nonblocking one-byte read: 0 is an orderly close, and any error other than "would
        // block", such as a reset, also counts as closed. A byte that does arrive is dropped and
        // the loop goes on.
        const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
        if (n == 0) return true;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
    }
}

// SIGSTOP reaches every thread of a process a little later than kill() returns (the timeout
// stretches by the suite's time scale).
bool allThreadsStopped(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + senzo::testing::scaled(timeout);
    for (;;) {
        bool stopped = true;
        // Each entry under /proc/<pid>/task is one thread. Its stat file has the state letter two
        // characters after the last ')', which ends the command name (rfind, since a name may
        // itself hold ')'); 'T' is stopped.
        for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
            const std::string stat = senzo::testing::readFile(task.path() / "stat");
            const auto close = stat.rfind(')');
            // stopped stays true only while every thread seen is 'T'; a stat without a state
            // letter counts as not stopped.
            stopped = stopped && close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'T';
        }
        if (stopped) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// A name gives the same number in both processes; distinct names get distinct numbers in the
// registered range, matching ignores letter case, and an empty name, a name with a newline or one
// of 256 characters is refused with 0.
TEST(WinMsg, RegisteredNumbersAreSharedByTheUsersProcesses) {
    auto peer = startPeer();
    const auto show = registerWindowMessage("ShowTorvexSenzoWindow");
    EXPECT_GE(show, kFirstRegisteredMessage);
    EXPECT_LE(show, kLastRegisteredMessage);
    EXPECT_EQ(peer->ask("register ShowTorvexSenzoWindow"), number(show));

    const auto other = std::stoul(peer->ask("register Another Message"));
    EXPECT_NE(other, show);
    EXPECT_GE(other, kFirstRegisteredMessage);
    EXPECT_LE(other, kLastRegisteredMessage);
    EXPECT_EQ(registerWindowMessage("Another Message"), other);
    EXPECT_EQ(registerWindowMessage("showtorvexsenzowindow"), show);

    EXPECT_EQ(registerWindowMessage(""), 0u);
    EXPECT_EQ(registerWindowMessage("two\nlines"), 0u);
    EXPECT_EQ(registerWindowMessage(std::string(256, 'x')), 0u);
}

// A number that cannot be written down (a full runtime folder) is none, and says what the system
// said.
TEST(WinMsg, ARegisteredNumberThatCannotBeWrittenSaysWhy) {
    // SmallDisk mounts a small file system at the bus folder and fill leaves no room, so writing
    // the table fails with ENOSPC and lastErrorText carries the system's text.
    senzo::testing::SmallDisk disk(busFolder());
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    disk.fill();
    EXPECT_EQ(registerWindowMessage("ShowTorvexSenzoWindow"), 0u);
    EXPECT_EQ(lastErrorText(),
              "cannot write the registered message table in " + busFolder().string() + ": No space left on device");
}

TEST(WinMsg, FindsWindowsByTitleClassOrBothAndForgetsKilledProcesses) {
    auto peer = startPeer();
    // Nothing follows the bar, so this window's title is the empty string; that is why the cases
    // with title "" find it.
    const Handle helper = peerWindow(*peer, "Patchrun Class|");
    const Handle main = peerWindow(*peer, "_TORVEXTINDRELL_WINDOW_CLASS_NAME_|Torvex Senzo");
    ASSERT_NE(helper, 0u);
    ASSERT_NE(main, 0u);
    EXPECT_NE(helper, main);

    struct Case {
        std::optional<std::string> className, title;
        Handle expected;
    };
    // nullopt means any value, while "" must match exactly. Class and title given together must
    // belong to one window, and titles match case sensitively, so the mixed pair and the lowercase
    // title find nothing.
    const Case cases[] = {
        {"Patchrun Class", std::nullopt, helper},
        {std::nullopt, "", helper},
        {"Patchrun Class", "", helper},
        {std::nullopt, "Torvex Senzo", main},
        {"_TORVEXTINDRELL_WINDOW_CLASS_NAME_", std::nullopt, main},
        {"_TORVEXTINDRELL_WINDOW_CLASS_NAME_", "Torvex Senzo", main},
        {"Patchrun Class", "Torvex Senzo", 0},
        {std::nullopt, "torvex senzo", 0},
        {"Nobody's Class", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className.value_or("*") + "|" + c.title.value_or("*"));
        EXPECT_EQ(findWindow(c.className, c.title), c.expected);
    }
    EXPECT_EQ(peer->ask("find *|Torvex Senzo"), number(main));
    EXPECT_TRUE(isWindow(helper));
    EXPECT_EQ(windowProcessId(helper), peer->pid());
    EXPECT_NE(windowThreadId(helper), 0);

    // After the kill every case gives 0, including those that found a window before.
    peer->kill();
    for (const auto& c : cases) EXPECT_EQ(findWindow(c.className, c.title), 0u);
    EXPECT_FALSE(isWindow(main));
    // The dead process's entries, socket and lock are gone.
    for (const auto& f : fs::directory_iterator(busFolder())) {
        const auto name = f.path().filename().string();
        EXPECT_TRUE(name == "handles" || name == "messages") << name;
    }
}

TEST(WinMsg, PostsArriveInOrderAndSendsReturnTheAnswer) {
    RecordingWindow mine("Test", "Receiver");
    auto peer = startPeer();
    constexpr int kCount = 200;
    // The peer posts wParam 0..199 and answers how many were taken; all 200 must arrive in that
    // order with the peer's pid as sender.
    EXPECT_EQ(peer->ask("postmany " + number(mine.handle()) + " " + number(kPosted) + " " + number(kCount)),
              number(kCount));
    const auto records = mine.waitFor(kCount, 5s);
    ASSERT_EQ(records.size(), std::size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        EXPECT_FALSE(records[i].sent);
        EXPECT_EQ(records[i].message.message, kPosted);
        EXPECT_EQ(records[i].message.window, mine.handle());
        EXPECT_EQ(records[i].message.wParam, std::uint64_t(i));
        EXPECT_EQ(records[i].message.senderPid, peer->pid());
    }

    const Handle theirs = peerWindow(*peer, "Peer|");
    // kEcho is answered with lParam + 1: 41 comes back as 42 here, and -8 as -7 on the peer's send
    // below, whose 2000 ms the peer scales.
    const auto r = sendMessage(theirs, kEcho, 0, 41);
    EXPECT_EQ(r.delivery, Delivery::Done);
    EXPECT_EQ(r.result, 42);
    EXPECT_EQ(peer->ask("send " + number(mine.handle()) + " " + number(kEcho) + " 0 -8 2000"), "done -7");
}

TEST(WinMsg, ASendTimesOutAgainstAStoppedReceiverAndFailsForAGoneWindow) {
    auto peer = startPeer();
    const Handle theirs = peerWindow(*peer, "Peer|");
    // A stopped peer reads nothing from its socket; waiting until every thread is stopped keeps a
    // late thread from answering before the time-out.
    peer->signal(SIGSTOP);
    ASSERT_TRUE(allThreadsStopped(peer->pid(), 5s));
    const auto start = std::chrono::steady_clock::now();
    // The wait must last at least the 300 ms given; the scaled 3 s bound shows the send gives up
    // near its time-out.
    const auto stopped = sendMessage(theirs, kEcho, 0, 1, 300ms);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(stopped.delivery, Delivery::TimedOut);
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, senzo::testing::scaled(3s));
    peer->signal(SIGCONT);
    // After SIGCONT the same window answers again, so a timed-out send leaves it usable.
    EXPECT_EQ(sendMessage(theirs, kEcho, 0, 1).result, 2);

    peer->kill();
    // Once its process is dead the handle is unknown: send reports NoWindow and post returns
    // false, as for handle 0.
    EXPECT_EQ(sendMessage(theirs, kEcho, 0, 1).delivery, Delivery::NoWindow);
    EXPECT_FALSE(postMessage(theirs, kPosted, 0, 0));
    EXPECT_EQ(sendMessage(0, kEcho, 0, 1).delivery, Delivery::NoWindow);
}

TEST(WinMsg, AsyncPostsKeepTheirOrderPerWindowAndAStalledReceiverHoldsBackOnlyItsOwn) {
    auto stalled = startPeer();
    auto other = startPeer();
    const Handle stalledWindow = peerWindow(*stalled, "Peer|");
    const Handle otherWindow = peerWindow(*other, "Peer|");
    stalled->signal(SIGSTOP);
    ASSERT_TRUE(allThreadsStopped(stalled->pid(), 5s));
    // Each of these keeps its delivery waiting for the whole post time-out: together longer than
    // the other receiver is given below.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(postMessageAsync(stalledWindow, kPosted, i, 0));

    constexpr int kCount = 100;
    std::string expected = number(kCount);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_TRUE(postMessageAsync(otherWindow, kPosted, i, 0));
        expected += (i ? ";" : " ") + std::string("posted m=") + number(kPosted) + " w=" + number(i) +
                    " l=0 pid=" + number(::getpid());
    }
    // The 10 s bound on the answer is longer than the 5000 ms the peer itself waits.
    EXPECT_EQ(other->ask("messages " + number(kCount) + " 5000", 10s), expected);
    stalled->signal(SIGCONT);

    // Handle 0 and WM_COPYDATA are both refused by postMessageAsync with false.
    EXPECT_FALSE(postMessageAsync(0, kPosted, 0, 0));
    EXPECT_FALSE(postMessageAsync(otherWindow, WM_COPYDATA, 0, 0));
}

// After a stall the receiver gets the newest messages (the current status): the oldest waiting
// ones give way, and that is said once.
TEST(WinMsg, AStalledReceiverGetsTheNewestAsyncPostsAndTheDropIsSaidOnce) {
    auto peer = startPeer();
    const Handle window = peerWindow(*peer, "Peer|");
    peer->signal(SIGSTOP);
    ASSERT_TRUE(allThreadsStopped(peer->pid(), 5s));
    constexpr std::size_t kExtra = 5;
    ::testing::internal::CaptureStderr();
    std::size_t taken = 0;
    // kMaxQueuedMessages + 5 posts to a stopped receiver: every one is taken, the oldest waiting
    // ones make room, and the warning appears exactly once, since find and rfind meet.
    for (std::size_t i = 0; i < kMaxQueuedMessages + kExtra; ++i) taken += postMessageAsync(window, kPosted, i, 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(taken, kMaxQueuedMessages + kExtra);
    const std::string line = "winmsg: a window does not take its messages; the oldest waiting ones are dropped\n";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << said;
    peer->signal(SIGCONT);

    // The first message may have been on its way when the receiver stopped; after it come only
    // the newest.
    const std::string got = peer->ask("messages 2 20000", 30s);
    // Skips the count before the first space and reads the wParam after " w=" from the first two
    // records.
    std::istringstream records(got.substr(got.find(' ') + 1));
    std::vector<std::uint64_t> wParams;
    for (std::string record; std::getline(records, record, ';') && wParams.size() < 2;) {
        const auto w = record.find(" w=");
        ASSERT_NE(w, std::string::npos) << got.substr(0, 200);
        wParams.push_back(std::stoull(record.substr(w + 3)));
    }
    ASSERT_EQ(wParams.size(), 2u) << got.substr(0, 200);
    // Message 0 may already have been on its way, so a first record of 0 sends the check to the
    // second. With kMaxQueuedMessages kept of kMaxQueuedMessages + 5, the first kept one is wParam
    // 5 or later.
    const std::uint64_t firstKept = wParams[0] == 0 ? wParams[1] : wParams[0];
    EXPECT_GE(firstKept, kExtra) << got.substr(0, 200);
}

TEST(WinMsg, CopyDataCarriesExactlyTheGivenBytes) {
    RecordingWindow mine("Test", "Receiver");
    auto peer = startPeer();
    // Six bytes of a longer text: the rest never travels, and nothing is added.
    EXPECT_EQ(peer->ask("copydata " + number(mine.handle()) + " 1035 123 6 2.1.0Xjunk"), "done 6");
    const auto records = mine.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    const Message& m = records[0].message;
    EXPECT_TRUE(records[0].sent);
    EXPECT_EQ(m.message, WM_COPYDATA);
    EXPECT_EQ(m.wParam, 1035u);
    ASSERT_TRUE(m.copyData);
    EXPECT_EQ(m.copyData->dwData, 123u);
    EXPECT_EQ(m.copyData->bytes, std::vector<std::uint8_t>({'2', '.', '1', '.', '0', 'X'}));

    const Handle theirs = peerWindow(*peer, "Peer|");
    const char text[] = "abcdefGHIJ";
    EXPECT_EQ(sendCopyData(theirs, 1034, 7, text, 6).result, 6);
    // A null pointer with zero bytes still arrives, as an empty copy-data shown as "bytes=" with
    // nothing after it.
    EXPECT_EQ(sendCopyData(theirs, 1034, 7, nullptr, 0).result, 0);
    EXPECT_EQ(peer->ask("messages 2 5000"), "2 sent m=74 w=1034 l=0 pid=" + number(::getpid()) + " dw=7 bytes=abcdef;" +
                                                "sent m=74 w=1034 l=0 pid=" + number(::getpid()) + " dw=7 bytes=");

    const std::vector<char> tooLarge(kMaxCopyDataBytes + 1, 'x');
    // One byte over kMaxCopyDataBytes ends as Failed, not Refused or NoWindow.
    EXPECT_EQ(sendCopyData(theirs, 0, 0, tooLarge.data(), tooLarge.size()).delivery, Delivery::Failed);
}

TEST(WinMsg, AThreadWaitingInASendAnswersNestedSendsWhilePostsWaitForItsLoop) {
    bool inSend = false;
    std::vector<std::string> log;
    // The handler logs whether it ran inside the send below: only the nested send may run there,
    // while the post waits for getMessage and dispatchMessage.
    const Handle mine = createWindow("Test", "Caller", [&](const Message& m) {
        log.push_back(std::string(inSend ? "during send: " : "after send: ") + number(m.message));
        return answerByRule(m);
    });
    ASSERT_NE(mine, 0u);
    auto peer = startPeer();
    const Handle theirs = peerWindow(*peer, "Peer|");

    // The peer's handler posts kPosted to us, then sends kNested back to us and adds 100.
    inSend = true;
    const auto r = sendMessage(theirs, kCallBack, mine, 7);
    inSend = false;
    EXPECT_EQ(r.delivery, Delivery::Done);
    // The result 114 comes back only after the peer's nested send to this window was answered
    // during the wait.
    EXPECT_EQ(r.result, 7 * 2 + 100);

    Message m;
    // The post reaches only this thread's own loop; dispatchMessage hands it to the handler, which
    // now logs "after send".
    ASSERT_EQ(getMessage(m, senzo::testing::scaled(5s)), GetResult::Message);
    EXPECT_EQ(m.message, kPosted);
    dispatchMessage(m);
    EXPECT_EQ(log, (std::vector<std::string>{"during send: " + number(kNested), "after send: " + number(kPosted)}));
}

TEST(WinMsg, ThreadMessagesReachTheirThreadInOrder) {
    RecordingWindow loop("Test", "Loop");
    // Thread messages and window posts share one per-thread queue in posting order; thread
    // messages carry window 0.
    EXPECT_TRUE(postThreadMessage(loop.thread(), WM_USER + 7, 1, 2));
    EXPECT_TRUE(postMessage(loop.handle(), WM_USER + 8, 3, 4));
    EXPECT_TRUE(postThreadMessage(loop.thread(), WM_USER + 9, 5, 6));
    const auto records = loop.waitFor(3, 5s);
    ASSERT_EQ(records.size(), 3u);
    const std::pair<Handle, std::uint32_t> expected[] = {
        {0, WM_USER + 7}, {loop.handle(), WM_USER + 8}, {0, WM_USER + 9}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[i].message.window, expected[i].first);
        EXPECT_EQ(records[i].message.message, expected[i].second);
    }

    // Posting to a thread that has ended fails.
    ThreadId ended = 0;
    std::thread([&] { ended = currentThreadId(); }).join();
    EXPECT_FALSE(postThreadMessage(ended, WM_USER + 7, 0, 0));

    // The quit carries its code as wParam; afterwards the queue is empty and a 10 ms wait times
    // out.
    postQuitMessage(3);
    Message m;
    ASSERT_EQ(getMessage(m, senzo::testing::scaled(1s)), GetResult::Quit);
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_EQ(getMessage(m, 10ms), GetResult::TimedOut);
}

TEST(WinMsg, AMessagePostedJustBeforeItsSenderEndsComesBeforeLaterThreadMessages) {
    const Handle mine = createWindow("Test", "Receiver", nullptr);
    ASSERT_NE(mine, 0u);
    auto peer = startPeer();
    // The peer posts and calls _exit at once; its exit is awaited before the thread message is
    // queued, so the post of a gone sender must still come first.
    EXPECT_EQ(peer->ask("postexit " + number(mine) + " " + number(kPosted) + " 0 5"), "1");
    ASSERT_TRUE(peer->waitExit(5s));
    ASSERT_TRUE(postThreadMessage(currentThreadId(), WM_USER + 7, 0, 0));

    Message first, second;
    ASSERT_EQ(getMessage(first, senzo::testing::scaled(5s)), GetResult::Message);
    ASSERT_EQ(getMessage(second, senzo::testing::scaled(5s)), GetResult::Message);
    EXPECT_EQ(first.message, kPosted);
    EXPECT_EQ(first.lParam, 5);
    EXPECT_EQ(second.message, WM_USER + 7u);
    EXPECT_EQ(second.window, 0u);
}

// With mine bound to one peer, other processes' posts, sends and copy-data are refused, and even
// the bound peer may not use 17 or 22; this process may post 17, and binding to 0 opens the window
// to all again.
TEST(WinMsg, ReceiversRefuseUnboundPeersAndSystemNumbersFromOtherProcesses) {
    RecordingWindow mine("Test", "Receiver");
    auto bound = startPeer();
    auto other = startPeer();
    ASSERT_TRUE(bindPeer(mine.handle(), bound->pid()));
    const std::string h = number(mine.handle());

    struct Case {
        HostPeer* peer;
        std::string command, answer;
    };
    const Case cases[] = {
        {other.get(), "post " + h + " " + number(kPosted) + " 1 0", "0"},
        {other.get(), "send " + h + " " + number(kEcho) + " 0 1 2000", "refused"},
        {other.get(), "copydata " + h + " 0 0 3 abc", "refused"},
        {bound.get(), "post " + h + " 17 0 0", "0"},  // the session's end query
        {bound.get(), "send " + h + " 22 0 0 2000", "refused"},
        {bound.get(), "post " + h + " " + number(kPosted) + " 2 0", "1"},
        {bound.get(), "copydata " + h + " 0 0 3 abc", "done 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(c.peer->ask(c.command), c.answer);
    }
    // This process may use every number.
    EXPECT_TRUE(postMessage(mine.handle(), 17, 3, 0));
    ASSERT_TRUE(bindPeer(mine.handle(), 0));
    EXPECT_EQ(other->ask("post " + h + " " + number(kPosted) + " 4 0"), "1");

    // Sends are served ahead of posts already queued, so only the posts keep their order.
    std::vector<std::tuple<std::uint32_t, std::uint64_t, pid_t>> got;
    for (const auto& r : mine.waitFor(4, 5s))
        got.emplace_back(r.message.message, r.message.wParam, r.message.senderPid);
    std::sort(got.begin(), got.end());
    const std::vector<std::tuple<std::uint32_t, std::uint64_t, pid_t>> expected = {
        {17, 3, ::getpid()},
        {WM_COPYDATA, 0, bound->pid()},
        {kPosted, 2, bound->pid()},
        {kPosted, 4, other->pid()},
    };
    EXPECT_EQ(got, expected);
}

TEST(WinMsg, APeerOfAnotherUserIsRefused) {
    // Root is needed for the peer's setuid, which drops the groups, then group and user to 65534.
    if (::geteuid() != 0) GTEST_SKIP() << "starting a peer of another user needs root";
    RecordingWindow mine("Test", "Receiver");
    // The receiving socket, linked where uid 65534 can reach it (the runtime folder stays private).
    const fs::path place = senzo::testing::makeTempDir("peer-of-another-user");
    const fs::path socket = place / "s";
    // A hard link to the receiving socket in a folder others can reach leads to the same listener.
    ASSERT_EQ(::link(receivingSocketPath().c_str(), socket.c_str()), 0) << std::strerror(errno);
    ::chmod(socket.c_str(), 0666);
    // Folders on the way get search rights for others until the test ends.
    struct Opened {
        std::vector<std::pair<fs::path, mode_t>> modes;
        ~Opened() {
            for (const auto& [path, mode] : modes) ::chmod(path.c_str(), mode);
        }
    } opened;
    // Walks from the new folder up to the root; each folder others cannot search gains 0011 and is
    // remembered, so the destructor restores its mode when the test ends, even on an early ASSERT
    // return.
    for (fs::path p = place; p != p.root_path(); p = p.parent_path()) {
        struct stat st {};
        if (::stat(p.c_str(), &st) == 0 && (st.st_mode & 0001) == 0) {
            opened.modes.emplace_back(p, st.st_mode & 07777);
            ::chmod(p.c_str(), (st.st_mode & 07777) | 0011);
        }
    }

    auto peer = startPeer();
    // As uid 65534 the peer reaches the listener through the link but is answered nowindow, while
    // the same frame from this process is delivered.
    ASSERT_EQ(peer->ask("setuid 65534"), "ok");
    const std::string post = "rawpost " + socket.string() + " " + number(mine.handle()) + " ";
    EXPECT_EQ(peer->ask(post + number(kPosted)), "nowindow");
    // The same socket serves this user.
    wire::Header h;
    h.window = mine.handle();
    h.message = kEcho;
    EXPECT_EQ(wire::postVia(socket.string(), h), Delivery::Done);

    const auto records = mine.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message.message, kEcho);
    EXPECT_EQ(records[0].message.senderPid, ::getpid());
}

TEST(WinMsg, MalformedFramesAndSilentPeersDoNotStopTheReceiver) {
    RecordingWindow mine("Test", "Receiver");
    const std::string path = receivingSocketPath();
    ASSERT_FALSE(path.empty());
    // Each connection has 2 s, scaled, to be made.
    const auto connect = [&] { return wire::connectTo(path, wire::Clock::now() + senzo::testing::scaled(2s)); };
    // Encodes a valid header, then overwrites its first four bytes with the given magic, so a
    // wrong magic comes from the same header.
    const auto frame = [&](wire::Header h, std::uint32_t magic = wire::kMagic) {
        std::vector<unsigned char> bytes(wire::kHeaderBytes);
        wire::encode(h, bytes.data());
        std::memcpy(bytes.data(), &magic, sizeof magic);
        return bytes;
    };
    wire::Header post;
    post.kind = wire::Kind::Post;
    post.window = mine.handle();
    post.message = kPosted;

    const auto silent = connect();
    const auto half = connect();
    ASSERT_TRUE(silent.valid() && half.valid());
    // Only the first 20 bytes go out, leaving a half frame open; silent sends nothing at all.
    ASSERT_TRUE(wire::sendAll(half.get(), frame(post).data(), 20, wire::Clock::now() + senzo::testing::scaled(1s)));

    struct Bad {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    wire::Header oversize = post;
    oversize.kind = wire::Kind::CopyData;
    oversize.message = WM_COPYDATA;
    oversize.payloadSize = kMaxCopyDataBytes + 1;
    wire::Header postWithPayload = post;
    postWithPayload.payloadSize = 4;
    wire::Header answerKind = post;
    answerKind.kind = wire::Kind::Reply;
    wire::Header copyDataAsSend = post;
    copyDataAsSend.kind = wire::Kind::Send;
    copyDataAsSend.message = WM_COPYDATA;
    const Bad bad[] = {
        {"wrong magic", frame(post, 0x12345678)},
        {"copy-data over the cap", frame(oversize)},
        {"a post with a payload", frame(postWithPayload)},
        {"an answer sent as a request", frame(answerKind)},
        {"copy-data as a plain send", frame(copyDataAsSend)},
    };
    // Each bad frame must make the receiver close that connection.
    for (const auto& b : bad) {
        SCOPED_TRACE(b.what);
        const auto fd = connect();
        ASSERT_TRUE(
            wire::sendAll(fd.get(), b.bytes.data(), b.bytes.size(), wire::Clock::now() + senzo::testing::scaled(1s)));
        EXPECT_TRUE(closedByPeer(fd.get(), 1s));
    }

    // While the silent and the half-sent connections stay open, another peer is served.
    auto peer = startPeer();
    // The silent and half-sent connections do not hold back other clients.
    EXPECT_EQ(peer->ask("post " + number(mine.handle()) + " " + number(kPosted) + " 9 0"), "1");
    const auto records = mine.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message.wParam, 9u);

    // Both idle connections are closed after the frame time-out, and no bad or partial frame
    // became a message: only the peer's is recorded.
    EXPECT_TRUE(closedByPeer(silent.get(), kFrameTimeout + 2s));
    EXPECT_TRUE(closedByPeer(half.get(), kFrameTimeout + 2s));
    EXPECT_EQ(mine.waitFor(2, 0ms).size(), 1u);
}

// A peer flooding the receiver with malformed frames gets one line in the log, not one each; what
// follows in the period is said once as a count.
TEST(WinMsg, MalformedFramesAreLoggedOnceAndThenCounted) {
    RecordingWindow mine("Test", "Receiver");
    const std::string path = receivingSocketPath();
    ASSERT_FALSE(path.empty());
    // A header of all 0xEE bytes is malformed; 200 connections each send one and wait to be
    // closed, and "malformed" may appear only once.
    std::vector<unsigned char> bytes(wire::kHeaderBytes, 0xEE);
    ::testing::internal::CaptureStderr();
    constexpr int kFrames = 200;
    for (int i = 0; i < kFrames; ++i) {
        const auto fd = wire::connectTo(path, wire::Clock::now() + senzo::testing::scaled(2s));
        ASSERT_TRUE(fd.valid());
        ASSERT_TRUE(
            wire::sendAll(fd.get(), bytes.data(), bytes.size(), wire::Clock::now() + senzo::testing::scaled(1s)));
        ASSERT_TRUE(closedByPeer(fd.get(), 2s));
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    for (std::size_t at = said.find("malformed"); at != std::string::npos; at = said.find("malformed", at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << said;
}

TEST(WinMsg, ARepeatedLineIsSaidOncePerPeriodAndTheRestCounted) {
    using Clock = RepeatSummary::Clock;
    // First occurrence is said and opens a 10 s period; the next five are counted, and takeDue
    // hands over 5 only once, when the period ends at t0 + 10 s.
    RepeatSummary summary(10s);
    const Clock::time_point t0{};
    EXPECT_TRUE(summary.occurred(t0));
    EXPECT_FALSE(summary.dueAt());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(summary.occurred(t0 + i * 1s));
    EXPECT_EQ(summary.dueAt(), t0 + 10s);
    EXPECT_EQ(summary.takeDue(t0 + 9s), 0u) << "not before the period ends";
    EXPECT_EQ(summary.takeDue(t0 + 10s), 5u);
    EXPECT_EQ(summary.takeDue(t0 + 11s), 0u) << "said once";
    EXPECT_FALSE(summary.dueAt());
    // The next one opens a new period and is said in full; a period with no more says nothing.
    EXPECT_TRUE(summary.occurred(t0 + 30s));
    EXPECT_EQ(summary.takeDue(t0 + 45s), 0u);
    EXPECT_TRUE(summary.occurred(t0 + 46s));
}

// CPU time the process has used so far, all its threads, in clock ticks.
long cpuTicks(pid_t pid) {
    const std::string stat = senzo::testing::readFile("/proc/" + std::to_string(pid) + "/stat");
    // Fields after the command name start at field 3, the state; utime and stime are fields 14 and
    // 15, in clock ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// A flood of connections from the same user while the receiver has no descriptor left: its
// receiving thread waits instead of spinning on a listener that stays readable, and once the
// flood is over it takes messages again.
TEST(WinMsg, AReceiverOutOfDescriptorsWaitsAndServesAgainAfterTheFlood) {
    auto peer = startPeer();
    const Handle window = peerWindow(*peer, "Flooded|Receiver");
    // The peer's entry gives its pid and the token naming its socket, so the flood connects
    // straight to it.
    const auto entry = dir::readEntry(busFolder().string(), window);
    ASSERT_TRUE(entry);
    const std::string socket = dir::socketPath(busFolder().string(), entry->token);
    const pid_t pid = entry->pid;
    std::size_t open = 0;
    for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) ++open;
    // Descriptors open now plus 2: after a connection or two the receiver can accept no more.
    ASSERT_EQ(peer->ask("fdlimit " + number(open + 2)), "ok");

    std::vector<wire::Fd> flood;
    for (int i = 0; i < 80; ++i) {
        // Connects that fail within 5 ms are skipped; more than 10 must succeed.
        wire::Fd fd = wire::connectTo(socket, wire::Clock::now() + 5ms);  // the flood's pace, not a bound
        if (fd.valid()) flood.push_back(std::move(fd));
    }
    ASSERT_GT(flood.size(), 10u);
    const long before = cpuTicks(pid);
    std::this_thread::sleep_for(1s);
    const long used = cpuTicks(pid) - before;
    // Under a quarter second of CPU over one second of flood shows the receiving thread is not
    // spinning.
    EXPECT_LT(used, ::sysconf(_SC_CLK_TCK) / 4) << "ticks used in one second of flood";

    // Closing the flood frees descriptors; posts are retried for up to 10 s, scaled, until one is
    // taken, and the peer must record it.
    flood.clear();
    bool taken = false;
    for (const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(10s);
         !taken && std::chrono::steady_clock::now() < end;)
        taken = postMessage(window, kPosted, 9, 0);
    EXPECT_TRUE(taken);
    const std::string records = peer->ask("messages 1 5000");
    EXPECT_NE(records.find("posted m=" + number(kPosted) + " w=9 l=0 pid=" + number(::getpid())), std::string::npos)
        << records;
}

TEST(WinMsg, RefusesARuntimeFolderThatIsNotPrivate) {
    struct Case {
        const char* what;
        bool needsRoot;
        void (*make)(const fs::path& runtime);
        const char* reason;
    };
    // Each case spoils a fresh runtime folder: program or bus folder open to others, or, as root
    // only, owned by uid 65534. Every joining call then fails, and the reason goes to stderr once
    // across all of them.
    const Case cases[] = {
        {"program folder open to others", false,
         [](const fs::path& r) {
             fs::create_directory(r / "torvex-senzo");
             ::chmod((r / "torvex-senzo").c_str(), 0755);
         },
         "open to other users"},
        {"bus folder open to others", false,
         [](const fs::path& r) {
             fs::create_directories(r / "torvex-senzo" / "winmsg");
             ::chmod((r / "torvex-senzo").c_str(), 0700);
             ::chmod((r / "torvex-senzo" / "winmsg").c_str(), 0777);
         },
         "open to other users"},
        {"program folder of another user", true,
         [](const fs::path& r) {
             fs::create_directory(r / "torvex-senzo");
             ::chmod((r / "torvex-senzo").c_str(), 0700);
             (void)!::chown((r / "torvex-senzo").c_str(), 65534, 65534);
         },
         "belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && ::geteuid() != 0) continue;
        const fs::path runtime = senzo::testing::makeTempDir("runtime");
        ::chmod(runtime.c_str(), 0700);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        c.make(runtime);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(createWindow("Test", "Refused", nullptr), 0u);
        EXPECT_NE(lastErrorText().find(c.reason), std::string::npos) << lastErrorText();
        EXPECT_EQ(registerWindowMessage("ShowTorvexSenzoWindow"), 0u);
        EXPECT_EQ(findWindow(std::nullopt, std::string("Refused")), 0u);
        EXPECT_EQ(createWindow("Test", "Refused", nullptr), 0u);
        EXPECT_TRUE(receivingSocketPath().empty());
        // A process that cannot join says why, once.
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(said.find(c.reason), said.rfind(c.reason)) << said;
    }
}

TEST(WinMsg, WindowsEndWithTheirThreadOrWhenTheProcessLeaves) {
    Handle shortLived = 0;
    // A window belongs to its making thread; once that thread ends the window is gone and not
    // found.
    std::thread([&] { shortLived = createWindow("Short", "Lived", nullptr); }).join();
    ASSERT_NE(shortLived, 0u);
    EXPECT_FALSE(isWindow(shortLived));
    EXPECT_EQ(findWindow(std::string("Short"), std::nullopt), 0u);

    const Handle mine = createWindow("Test", "Torvex Senzo", nullptr);
    ASSERT_NE(mine, 0u);
    // Another thread cannot destroy this thread's window; it stays findable.
    std::thread([&] { EXPECT_FALSE(destroyWindow(mine)); }).join();
    EXPECT_EQ(findWindow(std::nullopt, std::string("Torvex Senzo")), mine);
    const std::string socket = receivingSocketPath();
    // leave drops this process's windows and its socket; joining again gives a new, different
    // handle.
    leave();
    EXPECT_EQ(findWindow(std::nullopt, std::string("Torvex Senzo")), 0u);
    EXPECT_FALSE(fs::exists(socket));
    const Handle again = createWindow("Test", "Torvex Senzo", nullptr);
    EXPECT_NE(again, 0u);
    EXPECT_NE(again, mine);
    EXPECT_EQ(findWindow(std::nullopt, std::string("Torvex Senzo")), again);
    EXPECT_TRUE(destroyWindow(again));
    EXPECT_FALSE(isWindow(again));
}

TEST(WinMsg, EachProcessTakesItsFilesAlongAndTheLastOneOutTheFolder) {
    auto windowed = startPeer();
    auto registering = startPeer();
    ASSERT_TRUE(windowed && registering);
    peerWindow(*windowed, "Test|Leaving");
    ASSERT_NE(registering->ask("register SomeMessage"), "0");
    const auto names = [] {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(busFolder())) found.push_back(e.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    };
    // After one of two peers quits only the shared tables remain; after the last, the bus folder
    // is gone and its parent left empty.
    EXPECT_EQ(windowed->quit(), 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"handles", "messages"})) << "kept for the one still there";
    EXPECT_EQ(registering->quit(), 0);
    EXPECT_FALSE(fs::exists(busFolder()));
    EXPECT_TRUE(fs::is_empty(busFolder().parent_path()));
}

// Processes join and leave side by side: a join goes through another's sweep of the folder
// while it makes its lock, and through the last one out removing the folder.
TEST(WinMsg, JoinsAndLeavesInParallelAllSucceed) {
    // Long-lived peers join and leave many times (their sweeps meet each other's new locks);
    // short-lived ones join once and end (so the folder is removed and made again).
    constexpr int kCyclers = 3;
    constexpr int kCycles = 400;
    constexpr int kStarters = 3;
    constexpr int kStarts = 40;
    std::vector<std::unique_ptr<HostPeer>> cyclers;
    for (int i = 0; i < kCyclers; ++i) cyclers.push_back(startPeer());
    // Three peers each join and leave 400 times while three threads each start 40 peers that join
    // once and exit; every cycle and start must succeed.
    std::atomic<int> failed{0};
    std::mutex mutex;
    std::string answers;
    std::vector<std::thread> threads;
    for (auto& c : cyclers) {
        threads.emplace_back([&, peer = c.get()] {
            // The answer is the cycler's count of failed cycles; 90 s bounds the wait for it.
            const std::string answer = peer->ask("cycles " + number(kCycles), 90s);
            std::lock_guard lock(mutex);
            answers += "cycler: " + answer + "\n";
            if (answer != "0") ++failed;
        });
    }
    for (int s = 0; s < kStarters; ++s) {
        threads.emplace_back([&] {
            for (int i = 0; i < kStarts; ++i) {
                auto peer = HostPeer::start({WINMSG_PEER, "joinexit"}, "");
                const auto answer = peer ? peer->readLine(30s) : std::nullopt;
                const auto status = peer ? peer->waitExit(30s) : std::nullopt;
                // A failed start, no line, an answer other than 1 or an exit status other than 0
                // each count as one failure.
                if (answer != "1" || !status || *status != 0) {
                    ++failed;
                    std::lock_guard lock(mutex);
                    answers += "short-lived: " + answer.value_or("none") + "\n";
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failed, 0) << answers;
    for (auto& c : cyclers) EXPECT_EQ(c->quit(), 0);
    EXPECT_FALSE(fs::exists(busFolder())) << "the last one out removes it";
}

// The last process out removes the bus folder while others join: holding it never fails for that,
// however often it happens (each hold checks the folder it opened and locks).
TEST(WinMsg, HoldingTheFolderNeverFailsWhileOthersLetGoAndRemoveIt) {
    // Four threads hold and release the folder 10000 times each, so a release that removes it
    // meets other holds; none may fail.
    constexpr int kThreads = 4;
    constexpr int kCycles = 10000;
    std::atomic<int> failed{0};
    std::mutex mutex;
    std::string reasons;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kCycles; ++i) {
                std::string error;
                dir::Hold hold = dir::holdFolder(error);
                if (!hold.ok()) {
                    // Every failure is counted, but only the first three reasons are kept.
                    if (++failed <= 3) {
                        std::lock_guard lock(mutex);
                        reasons += error + "\n";
                    }
                    continue;
                }
                dir::releaseFolder(hold);
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(failed, 0) << reasons;
}

TEST(WinMsg, HandlesAreWrittenAsSixteenHexDigitsAndReadBackAs32Bits) {
    // Handles are padded to sixteen uppercase hex digits.
    EXPECT_EQ(formatHandle(0x1A2B3C), "00000000001A2B3C");
    EXPECT_EQ(formatHandle(0xFFFFFFFF), "00000000FFFFFFFF");
    // Leading white space is skipped, lowercase accepted and reading stops at the first non-hex
    // character; a value over 32 bits, no digits or all zeros gives 0.
    const std::pair<const char*, Handle> texts[] = {
        {"00000000001A2B3C\n", 0x1A2B3C},
        {"  1a2b3cZZ", 0x1A2B3C},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"100000000", 0},  // more than 32 bits
        {"", 0},
        {"xyz", 0},
        {"0000000000000000\n", 0},
    };
    for (const auto& [text, handle] : texts) EXPECT_EQ(parseHandle(text), handle) << text;
}

}  // namespace
