// The process's side of the bus: its windows, the message queue of each thread, and the
// receiving thread that reads frames from peers and queues them.
#include "Directory.h"
#include "RepeatSummary.h"
#include "Wire.h"
#include "platform/LogText.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <poll.h>
#include <system_error>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace platform::winmsg {

namespace {

using wire::Clock;
using wire::Fd;

constexpr int kListenBacklog = 64;
// Peers whose frames are being read at once; more wait in the socket's backlog.
constexpr std::size_t kMaxConnections = 64;
// Upper bounds in bytes for a window class, a title and a registered message name, checked before
// anything touches the bus.
constexpr std::size_t kMaxTitleBytes = 1024;
constexpr std::size_t kMaxClassBytes = 256;
constexpr std::size_t kMaxNameBytes = 255;
// Out of descriptors, the listener stays readable while nothing can be accepted: it is left out
// of the poll this long instead of being polled in a tight loop.
constexpr auto kAcceptPause = std::chrono::milliseconds(100);
// Malformed frames beyond the first in this period are counted and said in one line.
constexpr auto kMalformedSummaryPeriod = std::chrono::seconds(10);

// Per-thread text for lastErrorText; only failing paths set it, so a later success leaves the old
// text in place.
thread_local std::string tLastError;

// Records why and gives back the failure value, so each failing path is a single return.
template <typename T>
T fail(T value, std::string why) {
    tLastError = std::move(why);
    return value;
}

// A sent message waiting for its window's thread; the answer goes to `reply`.
struct PendingSend {
    Message message;
    // One end of a socketpair for a sender in this process, or the peer's own connection for a
    // sender elsewhere; answer writes the reply frame to either alike.
    Fd reply;
};

// The frame gets at most kFrameTimeout to go out, and sendFrame's outcome is not looked at.
void answer(const Fd& fd, wire::Kind kind, wire::Status status, Result result = 0) {
    wire::Header h;
    h.kind = kind;
    h.status = status;
    h.lParam = result;
    wire::sendFrame(fd.get(), h, nullptr, Clock::now() + kFrameTimeout);
}

// A thread's mailbox. It is shared by the bus's maps and by whatever holds the shared_ptr, so it
// can outlive its map entry. Apart from tid and event, it is read and changed only under
// Bus::mutex_.
struct ThreadQueue {
    // A non-blocking eventfd, so clearing it by a read never blocks.
    explicit ThreadQueue(ThreadId id) : tid(id), event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ThreadId tid;
    Fd event;  // readable while something was queued since the thread last looked
    std::deque<PendingSend> sent;
    std::deque<Message> posted;
    std::optional<int> quitCode;
    std::function<void()> waker;
    bool wakePending = false;

    // Sent and posted messages share one limit: with 9,999 waiting one more fits, and the next is
    // refused.
    bool full() const { return sent.size() + posted.size() >= kMaxQueuedMessages; }
    // Bumps the eventfd for threads that poll it and calls the waker only if no wake is
    // outstanding, until dispatchPending rearms it. A burst of messages therefore schedules one
    // wake-up. Every caller holds the bus lock here, which is why a waker must not call back into
    // the layer.
    void wake() {
        const std::uint64_t one = 1;
        (void)!::write(event.get(), &one, sizeof one);
        if (waker && !wakePending) {
            wakePending = true;
            waker();
        }
    }
};

struct WindowRecord {
    ThreadId owner = 0;
    WindowProc proc;
    // 0 accepts any process of the user; another value limits remote senders to that pid.
    pid_t boundPeer = 0;
};

// One connection from a peer whose request frame is still arriving.
struct Incoming {
    Fd fd;
    pid_t pid = 0;
    Clock::time_point deadline;
    // Starts at header size and grows to header plus payload once the header is decoded; `got`
    // counts the bytes received so far.
    std::vector<unsigned char> bytes = std::vector<unsigned char>(wire::kHeaderBytes);
    std::size_t got = 0;
    std::optional<wire::Header> header;
};

// All process-side state behind one mutex: this process's windows, each thread's queue, and the
// joined state with its receiving thread. Joining happens at the first window, and leave undoes
// it.
class Bus {
public:
    // nullptr for a thread that never took a queue; ensureQueue creates one instead.
    std::shared_ptr<ThreadQueue> queueOf(ThreadId tid) {
        std::lock_guard lock(mutex_);
        const auto it = queues_.find(tid);
        return it == queues_.end() ? nullptr : it->second;
    }
    std::shared_ptr<ThreadQueue> ensureQueue(ThreadId tid);
    void threadEnded(ThreadId tid);

    Handle create(const std::string& className, const std::string& title, WindowProc proc);
    bool destroy(Handle window);
    bool bind(Handle window, pid_t pid);
    // Returns a copy, so callers can run the procedure after the lock is released.
    std::optional<WindowRecord> local(Handle window) {
        std::lock_guard lock(mutex_);
        const auto it = windows_.find(window);
        return it == windows_.end() ? std::nullopt : std::optional<WindowRecord>(it->second);
    }

    bool post(Handle window, Message message);
    SendResult send(Message message, std::chrono::milliseconds timeout);
    bool postToThread(ThreadId tid, Message message);

    void serveSent(ThreadQueue& queue);
    std::optional<Message> takePosted(ThreadQueue& queue, bool& quit);
    void setWaker(ThreadQueue& queue, std::function<void()> wake);
    void rearmWaker(ThreadQueue& queue) {
        std::lock_guard lock(mutex_);
        queue.wakePending = false;
    }
    void quit(ThreadQueue& queue, int exitCode) {
        std::lock_guard lock(mutex_);
        queue.quitCode = exitCode;
        queue.wake();
    }

    // Before joining, only the folder hold is taken, without a socket, which is enough to read
    // other processes' entries.
    dir::Folder folder() {
        std::lock_guard lock(mutex_);
        if (joined_) return {folder_, {}};
        return heldFolderLocked();
    }
    std::string socketPath() {
        std::lock_guard lock(mutex_);
        return joined_ ? dir::socketPath(folder_, token_) : std::string();
    }
    void leave();
    // The process's end: leave(), then let go of the folder (the last one out removes it).
    void finish();

private:
    bool joinLocked();
    dir::Folder heldFolderLocked();
    void receive(Fd listener, int stop);
    // False when no descriptor is left for a connection.
    bool accept(int listener, std::vector<Incoming>& incoming);
    // True when the connection is finished with (answered, handed on or dropped).
    bool readFrom(Incoming& in);
    void deliver(Incoming& in);
    SendResult awaitReply(const Fd& fd, Clock::time_point deadline);
    void dropWindowLocked(Handle window, std::vector<PendingSend>& orphans);

    std::mutex mutex_;
    std::map<ThreadId, std::shared_ptr<ThreadQueue>> queues_;
    std::map<Handle, WindowRecord> windows_;
    bool joined_ = false;
    dir::Hold hold_;
    std::string folder_;
    std::string token_;
    Fd lock_;
    Fd stop_;
    std::thread receiver_;
    RepeatSummary malformedFrames_{kMalformedSummaryPeriod};  // the receiving thread's alone
};

// The frame that carries `m` to another process (copy-data whatever `kind` says).
wire::Header requestOf(const Message& m, wire::Kind kind = wire::Kind::Post) {
    wire::Header h;
    // A message with copy data always travels as CopyData whatever `kind` says; the payload bytes
    // are passed to sendFrame separately.
    h.kind = m.copyData ? wire::Kind::CopyData : kind;
    h.window = m.window;
    h.message = m.message;
    h.wParam = m.wParam;
    h.lParam = m.lParam;
    if (m.copyData) {
        h.dwData = m.copyData->dwData;
        h.payloadSize = static_cast<std::uint32_t>(m.copyData->bytes.size());
    }
    return h;
}

// Never destroyed: the receiving thread and late thread ends may use it until the process ends.
Bus& bus() {
    static Bus* instance = new Bus;
    return *instance;
}

// The kernel thread id, the same value ThreadId, window owners and entry files use.
ThreadId thisThread() { return ::gettid(); }

// Ends the calling thread's life on the bus: its windows go and its queue with them.
struct ThreadGuard {
    ThreadId tid;
    ~ThreadGuard() { bus().threadEnded(tid); }
};
// Set on a thread's first contact with a queue; at thread exit its destructor runs threadEnded.
thread_local std::optional<ThreadGuard> tGuard;

std::shared_ptr<ThreadQueue> Bus::ensureQueue(ThreadId tid) {
    std::lock_guard lock(mutex_);
    auto& queue = queues_[tid];
    if (!queue) queue = std::make_shared<ThreadQueue>(tid);
    return queue;
}

// The guard is installed before the queue exists, so any thread that gets a queue also clears it
// at its end.
std::shared_ptr<ThreadQueue> currentQueue() {
    const ThreadId tid = thisThread();
    if (!tGuard) tGuard.emplace(ThreadGuard{tid});
    return bus().ensureQueue(tid);
}

// Must run under the lock. The window's posts are discarded and its waiting sends move to
// `orphans`, for the caller to answer NoWindow after unlocking, since answering writes to sockets.
// Its entry file leaves the bus folder.
void Bus::dropWindowLocked(Handle window, std::vector<PendingSend>& orphans) {
    const auto it = windows_.find(window);
    if (it == windows_.end()) return;
    if (const auto q = queues_.find(it->second.owner); q != queues_.end()) {
        auto& posted = q->second->posted;
        posted.erase(
            std::remove_if(posted.begin(), posted.end(), [window](const Message& m) { return m.window == window; }),
            posted.end());
        auto& sent = q->second->sent;
        for (auto s = sent.begin(); s != sent.end();) {
            if (s->message.window == window) {
                orphans.push_back(std::move(*s));
                s = sent.erase(s);
            } else {
                ++s;
            }
        }
    }
    windows_.erase(it);
    dir::removeEntry(folder_, window);
}

// Every send still queued for the thread is answered NoWindow, including sends to windows already
// gone. Clearing the waker keeps a late wake from reaching the ended thread's event loop through a
// queue someone still holds.
void Bus::threadEnded(ThreadId tid) {
    std::vector<PendingSend> orphans;
    {
        std::lock_guard lock(mutex_);
        std::vector<Handle> owned;
        for (const auto& [handle, record] : windows_)
            if (record.owner == tid) owned.push_back(handle);
        for (const Handle h : owned) dropWindowLocked(h, orphans);
        if (const auto q = queues_.find(tid); q != queues_.end()) {
            for (auto& s : q->second->sent) orphans.push_back(std::move(s));
            q->second->sent.clear();
            q->second->waker = nullptr;
            queues_.erase(q);
        }
    }
    for (const auto& o : orphans) answer(o.reply, wire::Kind::Reply, wire::Status::NoWindow);
}

void finishAtEnd() { bus().finish(); }

// The first successful hold registers the exit hooks, once per process. If the runtime root has
// changed since, a new hold replaces the old one; the same root held again is returned as it is.
dir::Folder Bus::heldFolderLocked() {
    const auto where = dir::busFolder();
    if (!where.ok() || (hold_.ok() && hold_.path == where.path)) return where;
    std::string error;
    dir::Hold hold = dir::holdFolder(error);
    if (!hold.ok()) return {{}, error};
    hold_ = std::move(hold);  // a folder of another runtime root held before is let go as it is
    // A clean end, by exit() or quick_exit(), leaves nothing of this process on the bus.
    static std::once_flag registered;
    std::call_once(registered, [] {
        std::atexit(finishAtEnd);
        std::at_quick_exit(finishAtEnd);
    });
    return {hold_.path, {}};
}

// leave runs first, so the receiving thread has stopped and the process's files are gone before
// the folder hold is released.
void Bus::finish() {
    leave();
    std::lock_guard lock(mutex_);
    dir::releaseFolder(hold_);
}

// A process that cannot join runs on without its windows: it says why, once for each reason.
// Called under the bus's lock.
bool joinFailed(std::string why) {
    static std::string* lastSaid = new std::string;
    if (why != *lastSaid) {
        std::fprintf(stderr, "winmsg: cannot join the message layer, so no window of this process can be reached: %s\n",
                     shownText(why).c_str());
        *lastSaid = why;
    }
    return fail(false, std::move(why));
}

// The process lock and listening socket are made under a fresh token before anything is stored in
// the bus. If either fails, the files made so far are removed. Only once both exist is the folder
// swept and the state set. The receiving thread gets the listener and the stop eventfd's raw
// descriptor, which stays open in stop_ until leave has joined it.
bool Bus::joinLocked() {
    if (joined_) return true;
    const auto where = heldFolderLocked();
    if (!where.ok()) return joinFailed(where.error);
    const std::string token = dir::makeToken();
    Fd lock = dir::createProcessLock(where.path, token);
    if (!lock.valid()) return joinFailed("cannot create the bus lock in " + where.path + ": " + std::strerror(errno));
    Fd listener = wire::listenAt(dir::socketPath(where.path, token), kListenBacklog);
    Fd stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!listener.valid() || !stop.valid()) {
        // errno is read before removeProcessFiles can change it.
        const std::string why = std::strerror(errno);
        dir::removeProcessFiles(where.path, token);
        return joinFailed("cannot open the receiving socket in " + where.path + ": " + why);
    }
    dir::sweep(where.path);
    folder_ = where.path;
    token_ = token;
    lock_ = std::move(lock);
    stop_ = std::move(stop);
    receiver_ = std::thread(&Bus::receive, this, std::move(listener), stop_.get());
    joined_ = true;
    return true;
}

// Under the lock, every window is dropped and the thread, descriptors and names are taken out of
// the bus. The lock is released before orphans are answered and the receiver is joined, because
// the receiver takes the same lock in deliver. The locals close the stop eventfd and process lock
// only when leave returns, after the join, so the receiver never polls a closed descriptor.
void Bus::leave() {
    std::vector<PendingSend> orphans;
    std::thread receiver;
    std::string folder, token;
    Fd stop, processLock;  // released once the receiving thread has ended
    {
        std::lock_guard lock(mutex_);
        if (!joined_) return;
        std::vector<Handle> all;
        for (const auto& entry : windows_) all.push_back(entry.first);
        for (const Handle h : all) dropWindowLocked(h, orphans);
        const std::uint64_t one = 1;
        (void)!::write(stop_.get(), &one, sizeof one);
        receiver = std::move(receiver_);
        stop = std::move(stop_);
        processLock = std::move(lock_);
        folder = folder_;
        token = token_;
        joined_ = false;
    }
    for (const auto& o : orphans) answer(o.reply, wire::Kind::Reply, wire::Status::NoWindow);
    receiver.join();
    dir::removeProcessFiles(folder, token);
}

// The queue exists before the window, so a message to the window always has somewhere to land. The
// handle comes from the new entry file and is recorded under the same lock, so deliver, which
// takes that lock, never sees the handle without its record.
Handle Bus::create(const std::string& className, const std::string& title, WindowProc proc) {
    const ThreadId tid = thisThread();
    currentQueue();
    std::lock_guard lock(mutex_);
    if (!joinLocked()) return 0;
    dir::Entry entry{0, ::getpid(), tid, token_, className, title};
    const Handle window = dir::addEntry(folder_, entry);
    if (window == 0) return fail<Handle>(0, "cannot add a window entry in " + folder_ + ": " + std::strerror(errno));
    windows_[window] = WindowRecord{tid, std::move(proc), 0};
    return window;
}

bool Bus::destroy(Handle window) {
    std::vector<PendingSend> orphans;
    {
        std::lock_guard lock(mutex_);
        const auto it = windows_.find(window);
        if (it == windows_.end() || it->second.owner != thisThread())
            return fail(false, "the window does not belong to this thread");
        dropWindowLocked(window, orphans);
    }
    for (const auto& o : orphans) answer(o.reply, wire::Kind::Reply, wire::Status::NoWindow);
    return true;
}

bool Bus::bind(Handle window, pid_t pid) {
    std::lock_guard lock(mutex_);
    const auto it = windows_.find(window);
    if (it == windows_.end()) return fail(false, "the window does not belong to this process");
    // Any thread of this process may bind; 0 removes the binding.
    it->second.boundPeer = pid;
    return true;
}

// A local window's message is queued directly. Otherwise the entry file names the owning process's
// socket, and postVia carries the frame there. An entry with this process's pid but no local
// record is a window already destroyed, so it is not tried over the socket.
bool Bus::post(Handle window, Message message) {
    {
        std::lock_guard lock(mutex_);
        if (const auto it = windows_.find(window); it != windows_.end()) {
            auto& queue = *queues_.at(it->second.owner);
            // A full queue makes the post fail instead of waiting for room.
            if (queue.full()) return fail(false, "the window's message queue is full");
            queue.posted.push_back(std::move(message));
            queue.wake();
            return true;
        }
    }
    const auto where = folder();
    if (!where.ok()) return fail(false, where.error);
    const auto entry = dir::readEntry(where.path, window);
    if (!entry || entry->pid == ::getpid()) return fail(false, "no such window");
    const Delivery d = wire::postVia(dir::socketPath(where.path, entry->token), requestOf(message));
    return d == Delivery::Done ? true : fail(false, "the window did not take the message");
}

// Reaches only threads of this process, since only queues_ is searched. The message has window 0,
// so dispatchPending drops it and only getMessage returns it.
bool Bus::postToThread(ThreadId tid, Message message) {
    std::lock_guard lock(mutex_);
    const auto it = queues_.find(tid);
    if (it == queues_.end()) return fail(false, "the thread has no message queue");
    if (it->second->full()) return fail(false, "the thread's message queue is full");
    it->second->posted.push_back(std::move(message));
    it->second->wake();
    return true;
}

// A window of the calling thread runs its procedure directly. A window of another local thread
// gets the message queued with one end of a new socketpair for the answer. A remote window is
// reached through its process's socket. The deadline is fixed at the start, so connecting and
// writing use the same time budget as waiting.
SendResult Bus::send(Message message, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    const Handle window = message.window;
    {
        std::unique_lock lock(mutex_);
        if (const auto it = windows_.find(window); it != windows_.end()) {
            if (it->second.owner == thisThread()) {
                // The procedure is copied so it can run after unlocking, and other threads may
                // take the lock meanwhile.
                const WindowProc proc = it->second.proc;
                lock.unlock();
                return {Delivery::Done, proc ? proc(message) : 0};
            }
            auto& queue = *queues_.at(it->second.owner);
            if (queue.full()) return fail(SendResult{}, "the window's message queue is full");
            int pair[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
                return fail(SendResult{}, std::string("cannot make a reply channel: ") + std::strerror(errno));
            Fd mine(pair[0]);
            queue.sent.push_back(PendingSend{std::move(message), Fd(pair[1])});
            queue.wake();
            lock.unlock();
            return awaitReply(mine, deadline);
        }
    }
    const auto where = folder();
    if (!where.ok()) return fail(SendResult{}, where.error);
    const auto entry = dir::readEntry(where.path, window);
    // No entry, or an entry of this process without a local record, means the window is gone.
    if (!entry || entry->pid == ::getpid()) return {Delivery::NoWindow, 0};
    Fd fd =
        wire::connectTo(dir::socketPath(where.path, entry->token), std::min(deadline, Clock::now() + kConnectTimeout));
    if (!fd.valid()) return {Delivery::NoWindow, 0};
    const std::uint8_t* payload = message.copyData ? message.copyData->bytes.data() : nullptr;
    if (!wire::sendFrame(fd.get(), requestOf(message, wire::Kind::Send), payload, deadline))
        return {Delivery::NoWindow, 0};
    return awaitReply(fd, deadline);
}

// The loop serves sends queued for the calling thread, reads what has arrived of the answer, then
// polls both the answer descriptor and the thread's eventfd. Two threads sending to each other
// therefore both make progress. A broken or closed answer channel counts as NoWindow.
SendResult Bus::awaitReply(const Fd& fd, Clock::time_point deadline) {
    const auto queue = queueOf(thisThread());
    wire::AnswerReader reader;
    for (;;) {
        // A thread waiting in a send still answers sends to its own windows (nested).
        if (queue) serveSent(*queue);
        switch (reader.readSome(fd.get())) {
        case wire::AnswerReader::State::Complete:
            return {wire::deliveryOf(reader.answer().status), reader.answer().lParam};
        case wire::AnswerReader::State::Broken: return {Delivery::NoWindow, 0};
        case wire::AnswerReader::State::More: break;
        }
        const int left = wire::millisUntil(deadline);
        // Once millisUntil reports no time left, the send is TimedOut even if the answer is about
        // to arrive.
        if (left == 0) return {Delivery::TimedOut, 0};
        // A thread without a queue polls only the answer channel; poll ignores a negative
        // descriptor.
        pollfd fds[2] = {{fd.get(), POLLIN, 0}, {queue ? queue->event.get() : -1, POLLIN, 0}};
        // Draining the eventfd keeps the next poll from returning at once; the new work is served
        // at the top of the loop.
        if (::poll(fds, 2, left) > 0 && (fds[1].revents & POLLIN)) {
            std::uint64_t count;
            (void)!::read(queue->event.get(), &count, sizeof count);
        }
    }
}

// Takes one waiting send at a time under the lock and runs its procedure without the lock, so a
// procedure may send, post or destroy windows. A send whose window disappeared meanwhile is
// answered NoWindow.
void Bus::serveSent(ThreadQueue& queue) {
    for (;;) {
        PendingSend pending;
        WindowProc proc;
        {
            std::lock_guard lock(mutex_);
            if (queue.sent.empty()) return;
            pending = std::move(queue.sent.front());
            queue.sent.pop_front();
            if (const auto it = windows_.find(pending.message.window); it != windows_.end()) proc = it->second.proc;
        }
        if (!proc) {
            answer(pending.reply, wire::Kind::Reply, wire::Status::NoWindow);
            continue;
        }
        const Result result = proc(pending.message);
        answer(pending.reply, wire::Kind::Reply, wire::Status::Done, result);
    }
}

// Posted messages come before the quit request, so the queue drains first. The quit is then
// reported once, as WM_QUIT with the exit code in wParam, and cleared.
std::optional<Message> Bus::takePosted(ThreadQueue& queue, bool& quit) {
    std::lock_guard lock(mutex_);
    quit = false;
    std::optional<Message> taken;
    if (!queue.posted.empty()) {
        taken.emplace(std::move(queue.posted.front()));
        queue.posted.pop_front();
        return taken;
    }
    if (queue.quitCode) {
        Message m;
        m.message = WM_QUIT;
        m.wParam = static_cast<std::uint64_t>(*queue.quitCode);
        m.senderPid = ::getpid();
        queue.quitCode.reset();
        quit = true;
        return m;
    }
    return std::nullopt;
}

// Wakes at once if work is already waiting, so messages that arrived before the event loop hooked
// in are not stranded.
void Bus::setWaker(ThreadQueue& queue, std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    queue.waker = std::move(wake);
    queue.wakePending = false;
    if (queue.waker && (!queue.sent.empty() || !queue.posted.empty())) queue.wake();
}

// --- The receiving thread --------------------------------------------------------------------

void Bus::receive(Fd listener, int stop) {
    // Connections whose request frames are still arriving. Each poll round watches the stop
    // descriptor, the listener and every such connection, with a timeout set by the nearest
    // connection deadline, the accept pause or the due summary.
    std::vector<Incoming> incoming;
    Clock::time_point acceptPausedUntil{};
    bool outOfDescriptors = false;
    for (;;) {
        const bool paused = Clock::now() < acceptPausedUntil;
        std::vector<pollfd> fds{{stop, POLLIN, 0}, {listener.get(), POLLIN, 0}};
        // At capacity, or while paused after running out of descriptors, the listener is left out;
        // poll skips descriptor -1.
        if (incoming.size() >= kMaxConnections || paused) fds[1].fd = -1;
        int wait = paused ? wire::millisUntil(acceptPausedUntil) : -1;
        for (const auto& in : incoming) {
            fds.push_back({in.fd.get(), POLLIN, 0});
            const int left = wire::millisUntil(in.deadline);
            if (wait < 0 || left < wait) wait = left;
        }
        if (const auto due = malformedFrames_.dueAt()) {
            const int left = wire::millisUntil(*due);
            if (wait < 0 || left < wait) wait = left;
        }
        // An interrupted poll just goes round again; any other poll error ends the receiving
        // thread.
        if (::poll(fds.data(), fds.size(), wait) < 0 && errno != EINTR) break;
        // On stop, the loop ends; connections still arriving close with `incoming` and get no
        // answer.
        if (fds[0].revents) break;
        if (const std::uint64_t more = malformedFrames_.takeDue(Clock::now())) {
            std::fprintf(stderr, "winmsg: dropped %llu more malformed frames in %lld s\n",
                         static_cast<unsigned long long>(more),
                         static_cast<long long>(std::chrono::seconds(kMalformedSummaryPeriod).count()));
        }
        // Connections finished with are removed; one that is cut off gets no answer.
        std::vector<Incoming> still;
        for (std::size_t i = 0; i < incoming.size(); ++i) {
            Incoming& in = incoming[i];
            // Connection i sits at fds[i + 2], after stop and the listener. A connection is done
            // when readFrom finished with it or its deadline passed; a late peer is cut off
            // without an answer.
            const bool done = (fds[i + 2].revents && readFrom(in)) || Clock::now() >= in.deadline;
            if (!done) still.push_back(std::move(in));
        }
        // A connection finished with has given its descriptor back: accepting may go on at once.
        if (still.size() < incoming.size()) acceptPausedUntil = {};
        incoming = std::move(still);
        if (fds[1].revents) {
            const bool accepted = accept(listener.get(), incoming);
            if (!accepted) {
                acceptPausedUntil = Clock::now() + kAcceptPause;
                if (!outOfDescriptors)
                    std::fprintf(stderr, "winmsg: no descriptor left for a connection, taking none for a while\n");
            }
            outOfDescriptors = !accepted;
        }
    }
}

// Accepts until the backlog is empty (EAGAIN then returns true) or capacity is reached. Only
// descriptor or memory exhaustion returns false, which pauses accepting. A peer of another user is
// closed and reported; a failed credentials query closes the connection without a word.
bool Bus::accept(int listener, std::vector<Incoming>& incoming) {
    while (incoming.size() < kMaxConnections) {
        Fd fd(::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd.valid()) {
            return errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM;
        }
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) continue;
        if (peer.uid != ::geteuid()) {
            std::fprintf(stderr, "winmsg: refused a peer of another user (uid %u, pid %d)\n", unsigned(peer.uid),
                         int(peer.pid));
            continue;
        }
        Incoming in;
        in.fd = std::move(fd);
        in.pid = peer.pid;
        in.deadline = Clock::now() + kFrameTimeout;
        incoming.push_back(std::move(in));
    }
    return true;
}

// Reads what is there without blocking. The header is filled first, then decoded and checked, and
// the buffer then grows for the payload. Returns false only while more bytes are awaited.
bool Bus::readFrom(Incoming& in) {
    for (;;) {
        const ssize_t n = ::recv(in.fd.get(), in.bytes.data() + in.got, in.bytes.size() - in.got, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
        if (n <= 0) return true;  // the peer left or failed before its frame was complete
        in.got += static_cast<std::size_t>(n);
        if (in.got < in.bytes.size()) continue;
        if (!in.header) {
            in.header = wire::decode(in.bytes.data());
            if (!in.header || !wire::isAcceptableRequest(*in.header)) {
                // The first malformed frame of a period is reported with the peer's pid; the
                // others are counted for the periodic summary.
                if (malformedFrames_.occurred(Clock::now()))
                    std::fprintf(stderr, "winmsg: dropped a malformed frame from pid %d\n", int(in.pid));
                return true;
            }
            if (in.header->payloadSize > 0) {
                in.bytes.resize(wire::kHeaderBytes + in.header->payloadSize);
                continue;
            }
        }
        deliver(in);
        return true;
    }
}

// Checks run under the lock. An unknown window gives NoWindow. A window bound to another pid, or a
// message below WM_USER other than WM_COPYDATA from another process, gives Refused, and a full
// queue gives QueueFull. A post is queued and acknowledged at once. A send hands the connection
// itself to the window's thread, which answers on it after the procedure runs.
void Bus::deliver(Incoming& in) {
    const wire::Header& h = *in.header;
    Message m;
    m.window = h.window;
    m.message = h.message;
    m.wParam = h.wParam;
    m.lParam = h.lParam;
    m.senderPid = in.pid;
    if (h.kind == wire::Kind::CopyData)
        m.copyData = CopyData{h.dwData, {in.bytes.begin() + wire::kHeaderBytes, in.bytes.end()}};
    const auto answerKind = h.kind == wire::Kind::Post ? wire::Kind::Ack : wire::Kind::Reply;
    wire::Status status = wire::Status::Done;
    {
        std::lock_guard lock(mutex_);
        const auto it = windows_.find(h.window);
        if (it == windows_.end()) {
            status = wire::Status::NoWindow;
        } else if ((it->second.boundPeer != 0 && in.pid != it->second.boundPeer && in.pid != ::getpid()) ||
                   (m.message < WM_USER && m.message != WM_COPYDATA && in.pid != ::getpid())) {
            status = wire::Status::Refused;
        } else {
            auto& queue = *queues_.at(it->second.owner);
            if (queue.full()) {
                status = wire::Status::QueueFull;
            } else if (h.kind == wire::Kind::Post) {
                queue.posted.push_back(std::move(m));
                queue.wake();
            } else {
                queue.sent.push_back(PendingSend{std::move(m), std::move(in.fd)});
                queue.wake();
                return;  // the window's thread answers
            }
        }
    }
    answer(in.fd, answerKind, status);
}

Message outgoing(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    Message m;
    m.window = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.senderPid = ::getpid();
    return m;
}

// Messages handed over for delivery, per window; a window has an entry while its delivery thread
// runs. Never destroyed: a delivery thread may still run while the process ends.
struct Outbox {
    std::mutex mutex;
    std::map<Handle, std::deque<Message>> pending;
    // The dropping is said once per process, however often it happens.
    bool droppedSaid = false;
};

Outbox& outbox() {
    static Outbox* instance = new Outbox;
    return *instance;
}

// One window's delivery thread: posts its messages one after the other, ends when none is left.
void deliverPending(Handle window) {
    Outbox& box = outbox();
    for (;;) {
        Message m;
        {
            std::lock_guard lock(box.mutex);
            const auto it = box.pending.find(window);
            // The entry is always there: only this thread erases it once the thread has started.
            if (it->second.empty()) {
                box.pending.erase(it);
                return;
            }
            m = std::move(it->second.front());
            it->second.pop_front();
        }
        // A slow receiver holds only this window's messages back, since each window has its own
        // thread.
        bus().post(window, std::move(m));
    }
}

// A token that is no longer alive marks an entry left by a process that has died, so its window
// counts as gone.
std::optional<dir::Entry> liveEntry(Handle window) {
    const auto where = bus().folder();
    if (!where.ok()) return fail<std::optional<dir::Entry>>(std::nullopt, where.error);
    auto entry = dir::readEntry(where.path, window);
    if (!entry || !dir::tokenAlive(where.path, entry->token)) return std::nullopt;
    return entry;
}

}  // namespace

// --- Public interface ----------------------------------------------------------------------------

Handle createWindow(const std::string& className, const std::string& title, WindowProc proc) {
    if (className.size() > kMaxClassBytes || title.size() > kMaxTitleBytes)
        return fail<Handle>(0, "window class or title too long");
    if (className.find_first_of("\n\r") != std::string::npos || title.find_first_of("\n\r") != std::string::npos)
        return fail<Handle>(0, "window class or title holds a line break");
    return bus().create(className, title, std::move(proc));
}

bool destroyWindow(Handle window) { return bus().destroy(window); }

bool bindPeer(Handle window, pid_t pid) { return bus().bind(window, pid); }

// Among live entries matching every given text, the highest handle is taken as the newest; 0 when
// nothing matches.
Handle findWindow(const std::optional<std::string>& className, const std::optional<std::string>& title) {
    const auto where = bus().folder();
    if (!where.ok()) return fail<Handle>(0, where.error);
    Handle newest = 0;
    for (const auto& e : dir::liveEntries(where.path)) {
        if ((!className || e.className == *className) && (!title || e.title == *title))
            newest = std::max(newest, e.window);
    }
    return newest;
}

// Local windows are answered from memory before any entry file is read.
bool isWindow(Handle window) { return window != 0 && (bus().local(window) || liveEntry(window)); }

pid_t windowProcessId(Handle window) {
    if (window == 0) return 0;
    if (bus().local(window)) return ::getpid();
    const auto entry = liveEntry(window);
    return entry ? entry->pid : 0;
}

ThreadId windowThreadId(Handle window) {
    if (window == 0) return 0;
    if (const auto record = bus().local(window)) return record->owner;
    const auto entry = liveEntry(window);
    return entry ? entry->thread : 0;
}

std::uint32_t registerWindowMessage(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes || name.find_first_of("\n\r") != std::string::npos)
        return fail<std::uint32_t>(0, "a message name must be 1 to 255 bytes without line breaks");
    const auto where = bus().folder();
    if (!where.ok()) return fail<std::uint32_t>(0, where.error);
    std::string error;
    const std::uint32_t id = dir::registerName(where.path, name, error);
    return id != 0 ? id : fail<std::uint32_t>(0, error);
}

bool postMessage(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    if (window == 0) return fail(false, "no window");
    // Copy-data cannot be posted because the post path carries no payload.
    if (message == WM_COPYDATA) return fail(false, "copy-data cannot be posted");
    return bus().post(window, outgoing(window, message, wParam, lParam));
}

// At the limit, the oldest waiting message gives way before the new one is added, so at most
// kMaxQueuedMessages wait per window. Only a window's first waiting message starts a delivery
// thread. If that thread cannot start, the entry, which then holds only this message, is removed.
bool postMessageAsync(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    if (window == 0) return fail(false, "no window");
    if (message == WM_COPYDATA) return fail(false, "copy-data cannot be posted");
    Outbox& box = outbox();
    std::lock_guard lock(box.mutex);
    const auto [it, fresh] = box.pending.try_emplace(window);
    // After a stall the newest message (the current status) counts: the oldest gives way.
    if (it->second.size() >= kMaxQueuedMessages) {
        it->second.pop_front();
        if (!box.droppedSaid) {
            box.droppedSaid = true;
            std::fprintf(stderr, "winmsg: a window does not take its messages; the oldest waiting ones are dropped\n");
        }
    }
    it->second.push_back(outgoing(window, message, wParam, lParam));
    if (!fresh) return true;
    try {
        std::thread(deliverPending, window).detach();
    } catch (const std::system_error& e) {
        box.pending.erase(it);
        return fail(false, std::string("cannot start a delivery thread: ") + e.what());
    }
    return true;
}

SendResult sendMessage(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam,
                       std::chrono::milliseconds timeout) {
    if (message == WM_COPYDATA) return fail(SendResult{}, "copy-data goes through sendCopyData");
    // Window 0 gives NoWindow without touching lastErrorText.
    if (window == 0) return {Delivery::NoWindow, 0};
    return bus().send(outgoing(window, message, wParam, lParam), timeout);
}

SendResult sendCopyData(Handle window, std::uint64_t wParam, std::uint64_t dwData, const void* data,
                        std::uint32_t cbData, std::chrono::milliseconds timeout) {
    if (cbData > kMaxCopyDataBytes) return fail(SendResult{}, "copy-data larger than the bus carries");
    // cbData 0 with null data is allowed and sends an empty payload.
    if (cbData > 0 && data == nullptr) return fail(SendResult{}, "copy-data without bytes");
    if (window == 0) return {Delivery::NoWindow, 0};
    Message m = outgoing(window, WM_COPYDATA, wParam, 0);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m.copyData = CopyData{dwData, std::vector<std::uint8_t>(bytes, bytes + cbData)};
    return bus().send(std::move(m), timeout);
}

ThreadId currentThreadId() {
    currentQueue();
    return thisThread();
}

bool postThreadMessage(ThreadId thread, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam) {
    return bus().postToThread(thread, outgoing(0, message, wParam, lParam));
}

void postQuitMessage(int exitCode) { bus().quit(*currentQueue(), exitCode); }

// Each round serves sends, then takes one posted message or the quit, and only then waits on the
// eventfd. Anything queued meanwhile has bumped the eventfd, so the poll returns and the next
// round finds it.
GetResult getMessage(Message& out, std::optional<std::chrono::milliseconds> timeout) {
    const auto queue = currentQueue();
    const auto deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
    for (;;) {
        bus().serveSent(*queue);
        bool quit = false;
        if (auto m = bus().takePosted(*queue, quit)) {
            out = std::move(*m);
            return quit ? GetResult::Quit : GetResult::Message;
        }
        int wait = -1;
        if (timeout) {
            wait = wire::millisUntil(deadline);
            // A timeout that has run out is reported only after the queues were checked once more.
            if (wait == 0) return GetResult::TimedOut;
        }
        pollfd p{queue->event.get(), POLLIN, 0};
        if (::poll(&p, 1, wait) > 0) {
            std::uint64_t count;
            (void)!::read(queue->event.get(), &count, sizeof count);
        }
    }
}

Result dispatchMessage(const Message& message) {
    if (message.window == 0) return 0;
    const auto record = bus().local(message.window);
    // The record is a copy, so the procedure runs without the bus lock; it must be the calling
    // thread's own window.
    if (!record || record->owner != thisThread() || !record->proc) return 0;
    return record->proc(message);
}

void setThreadWaker(std::function<void()> wake) {
    if (wake) {
        bus().setWaker(*currentQueue(), std::move(wake));
    } else if (const auto queue = bus().queueOf(thisThread())) {
        bus().setWaker(*queue, nullptr);
    }
}

// The waker is rearmed before draining, so a message that arrives during the drain causes a new
// wake. A quit is consumed without being dispatched, and thread messages, having window 0, are
// dropped by dispatchMessage.
void dispatchPending() {
    const auto queue = bus().queueOf(thisThread());
    if (!queue) return;
    bus().rearmWaker(*queue);
    for (;;) {
        bus().serveSent(*queue);
        bool quit = false;
        auto m = bus().takePosted(*queue, quit);
        if (!m) return;
        if (!quit) dispatchMessage(*m);
    }
}

void leave() { bus().leave(); }

std::string receivingSocketPath() { return bus().socketPath(); }

std::string lastErrorText() { return tLastError; }

std::string formatHandle(Handle window) {
    char text[17];
    // 0x1A2B3C gives "00000000001A2B3C"; a 32-bit handle in 16 digits always has eight leading
    // zeros.
    std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(window));
    return text;
}

// Stops at the first character that is not a hexadecimal digit: " 1a2b zz" gives 0x1A2B. Checking
// after every digit rejects "100000000" as 0 before the value can overflow. Leading zeros cost
// nothing, so formatHandle's 16-digit text parses back.
Handle parseHandle(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    std::uint64_t value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        digits = true;
        value = value * 16 + static_cast<std::uint64_t>(d);
        if (value > 0xFFFFFFFFull) return 0;
    }
    return digits ? static_cast<Handle>(value) : 0;
}

}  // namespace platform::winmsg
