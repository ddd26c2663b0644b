#pragma once
// Window messages between the processes of one user: windows with a class and a title, registered
// message numbers, post, send with reply, copy-data and thread messages.
//
// The bus lives in the private runtime folder (platform/RuntimeDir.h), sub-folder "winmsg": one
// entry file per window and one receiving socket per process that owns windows. Only windows
// created here exist on it. A process that ends cleanly (exit or quick_exit) takes its files
// along, and the last process of the bus the folder with it. Every receiver checks its peer (same uid through SO_PEERCRED; a
// bound window also its pid), treats each frame as untrusted input and never lets a peer block
// the thread that owns the window: frames are read by the process's receiving thread, which
// hands complete messages to the owning thread's queue.
//
// Threads. A window belongs to the thread that created it and is destroyed when that thread
// ends. The owning thread takes its messages in one of two ways:
//   - getMessage() / dispatchMessage(): a blocking loop for threads without Qt;
//   - setThreadWaker() / dispatchPending(): for a thread running another event loop (the Qt
//     adapter, platform/QtMessageWindow.h, does this for the GUI thread).
// Sent messages (sendMessage, sendCopyData) run the window procedure on the owning thread
// whenever it takes messages, and also while it waits in a send of its own (nested, so two
// threads that send to each other do not deadlock). Posted and thread messages wait for the
// thread's loop, in the order they were queued. No lock of the layer is held while a window
// procedure runs, so a procedure may send, post, or run a modal dialog.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform::winmsg {

// A window handle: non-zero, 32 bits; 0 means no window.
using Handle = std::uint32_t;
// A thread that can receive thread messages (the kernel's thread id).
using ThreadId = pid_t;
// What a window procedure answers to a sent message.
using Result = std::int64_t;

// Message numbers with a meaning of their own.
constexpr std::uint32_t WM_QUIT = 0x0012;
constexpr std::uint32_t WM_COPYDATA = 0x004A;
// First number of the private range. Numbers below it (except WM_COPYDATA) are the system's and
// are accepted only from this process: another process can neither post nor send them.
constexpr std::uint32_t WM_USER = 0x0400;
// Registered message numbers lie in this range.
constexpr std::uint32_t kFirstRegisteredMessage = 0xC000;
constexpr std::uint32_t kLastRegisteredMessage = 0xFFFF;

// Time a send waits for its reply unless the caller gives another.
constexpr std::chrono::milliseconds kSendTimeout{5000};
// Time to reach another process's receiving socket.
constexpr std::chrono::milliseconds kConnectTimeout{2000};
// Time a post waits for the receiving process to confirm that the message is queued.
constexpr std::chrono::milliseconds kPostTimeout{2000};
// Time a peer has to deliver one whole frame after connecting; then it is cut off.
constexpr std::chrono::milliseconds kFrameTimeout{1000};
// Largest copy-data payload carried.
constexpr std::uint32_t kMaxCopyDataBytes = 64 * 1024;
// Messages (posted and sent) waiting in one thread's queue; a post beyond it fails.
constexpr std::size_t kMaxQueuedMessages = 10000;

struct CopyData {
    std::uint64_t dwData = 0;
    std::vector<std::uint8_t> bytes;  // exactly the cbData bytes sent, nothing added
};

struct Message {
    Handle window = 0;  // 0 for a thread message
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;
    pid_t senderPid = 0;               // the process that posted or sent it
    std::optional<CopyData> copyData;  // set for WM_COPYDATA only
};

// Called on the owning thread for every message dispatched to the window. The value answers a
// send; for a posted message it is dropped. A procedure that does not handle a message
// answers 0.
using WindowProc = std::function<Result(const Message&)>;

enum class Delivery {
    Done,      // the window procedure ran; `result` is its answer
    NoWindow,  // no live window with that handle (or it went away before answering)
    Refused,   // the receiver refused this sender or this message
    TimedOut,  // no answer in time
    Failed,    // the bus could not be used (see lastErrorText)
};

struct SendResult {
    Delivery delivery = Delivery::Failed;
    Result result = 0;
    bool handled() const { return delivery == Delivery::Done; }
};

// --- Windows -------------------------------------------------------------------------------

// Creates a window owned by the calling thread; either text may be empty; neither may hold a
// line break, nor be longer than 256 (class) or 1024 (title) bytes. 0 when it cannot be made
// (lastErrorText says why, for example a runtime folder that is not private). Joining the bus,
// at the first window, goes on through other processes joining and leaving at the same time; a
// process that cannot join says why on standard error, once for each reason.
Handle createWindow(const std::string& className, const std::string& title, WindowProc proc);

// Destroys a window of the calling thread: it is no longer found, its queued posts are dropped
// and senders still waiting on it get NoWindow. False when the calling thread does not own it.
bool destroyWindow(Handle window);

// Accepts messages to `window` only from process `pid` (and from this process itself). 0
// accepts every process of the user again. Only for windows of this process.
bool bindPeer(Handle window, pid_t pid);

// The newest live window whose class and title equal the given texts; an absent text matches
// any (an empty text matches only an empty one). Entries of dead processes are skipped and
// removed. 0 when none.
Handle findWindow(const std::optional<std::string>& className, const std::optional<std::string>& title);

bool isWindow(Handle window);
// The process and thread owning a live window; 0 when there is none.
pid_t windowProcessId(Handle window);
ThreadId windowThreadId(Handle window);

// --- Message numbers ------------------------------------------------------------------------

// The same number for the same name in every process of the user (names compared without
// regard to ASCII case), in kFirstRegisteredMessage..kLastRegisteredMessage. 0 for an empty
// name, one longer than 255 bytes or holding a line break, or when the bus cannot be used.
std::uint32_t registerWindowMessage(const std::string& name);

// --- Sending ---------------------------------------------------------------------------------

// Queues the message for the window's thread and returns true once it is queued (across
// processes: once the receiver confirmed it, so a sender that ends right after posting still
// has its message delivered). False when no live window took it. Never runs the receiver's
// window procedure; waits at most kConnectTimeout + kPostTimeout for another process.
bool postMessage(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);

// Hands the message to a delivery thread of this process and returns at once, for a thread that
// must never wait for a peer (the GUI thread). That thread posts it as postMessage does. Messages
// to one window arrive in the order they were handed over; a receiver that does not take its
// messages holds back only those queued for it; at most kMaxQueuedMessages wait for one window,
// and beyond that the oldest waiting one is dropped for the new one (said once on standard
// error). False for window 0 or copy-data. A message that cannot be delivered is dropped without
// a word; messages still waiting when the process ends are lost.
bool postMessageAsync(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);

// Runs the window procedure on the window's thread and returns its answer. A window of the
// calling thread is called directly. While waiting, the calling thread serves messages sent to
// its own windows. `message` must not be WM_COPYDATA.
SendResult sendMessage(Handle window, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam,
                       std::chrono::milliseconds timeout = kSendTimeout);

// Sends WM_COPYDATA with `wParam` and the record (dwData, exactly `cbData` bytes from `data`;
// nothing is added). Refused (Failed) above kMaxCopyDataBytes.
SendResult sendCopyData(Handle window, std::uint64_t wParam, std::uint64_t dwData, const void* data,
                        std::uint32_t cbData, std::chrono::milliseconds timeout = kSendTimeout);

// --- Thread messages and the blocking loop ----------------------------------------------------

// The calling thread's id; gives it a message queue, so thread messages can reach it.
ThreadId currentThreadId();

// Queues a message with window 0 for a thread of this process. False when that thread has no
// queue (it never took messages, or it ended).
bool postThreadMessage(ThreadId thread, std::uint32_t message, std::uint64_t wParam, std::int64_t lParam);

// Makes the calling thread's getMessage() report Quit once its queued messages are taken.
void postQuitMessage(int exitCode);

enum class GetResult { Message, Quit, TimedOut };

// Waits for the next posted or thread message of the calling thread (for any of its windows)
// and returns it in `out`. Sent messages that arrive meanwhile are dispatched inside and never
// returned. Without a timeout it waits until a message or the quit request comes.
GetResult getMessage(Message& out, std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// Calls the procedure of `message.window` when the calling thread owns it; 0 otherwise (thread
// messages included).
Result dispatchMessage(const Message& message);

// --- Threads with another event loop ----------------------------------------------------------

// `wake` is called (from any thread, possibly while the layer holds a lock: it must only
// schedule work, never call back into the layer) when a message arrives for the calling thread
// and no wake is outstanding. The thread must then call dispatchPending(). An empty function
// removes the waker. `wake` is called at once when messages are already waiting.
void setThreadWaker(std::function<void()> wake);

// Dispatches the calling thread's sent messages, then its posted messages to their windows, one
// by one, until none is left; thread messages are dropped. May be entered again from a window
// procedure (a modal dialog's loop).
void dispatchPending();

// --- The process on the bus ----------------------------------------------------------------

// Destroys every window of this process and closes its receiving socket, as at the process's
// end (for example before a restart starts a new instance). Windows made later join anew.
void leave();

// The socket on which this process receives messages; empty while it has no window.
std::string receivingSocketPath();

// Why the last failed call of this thread failed.
std::string lastErrorText();

// --- Handle text ---------------------------------------------------------------------------

// 16 upper-case hexadecimal digits, zero-padded, no prefix ("00000000001A2B3C").
std::string formatHandle(Handle window);
// Leading blanks skipped, then hexadecimal digits up to the first other character; 0 when there
// is no digit or the value does not fit in 32 bits.
Handle parseHandle(std::string_view text);

}  // namespace platform::winmsg
