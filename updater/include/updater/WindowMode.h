#pragma once
// Window mode: a thread of its own owns the updater's hidden window and serves the desktop
// program's messages, while the main thread waits for its loop to end.

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <sys/types.h>

namespace updater {

inline constexpr std::chrono::milliseconds kWindowLoopPoll{100};
inline constexpr const char* kHelperWindowClass = "Patchrun Class";
inline constexpr std::uint32_t kWindowThreadFailed = 0xFFFFFFFFu;  // -1 as unsigned 32-bit

// The hidden window and its thread.
class HelperWindow {
public:
    virtual ~HelperWindow() = default;
    // The window thread's body: makes the window, writes the handle line, serves messages until
    // its loop ends, and clears windowLoopRunning when it ends. 0 when the loop ended,
    // kWindowThreadFailed when the window could not be made.
    virtual std::uint32_t run(UpdaterState& state) = 0;
    // Posts the quit message to the window thread as a thread message (lost when it has ended).
    virtual void postQuitToThread() = 0;
};

// The hidden window on the window-message layer: class "Patchrun Class", an empty title,
// reachable from the updater's parent process (and from the updater itself) only.
std::unique_ptr<HelperWindow> makeHelperWindow(const UpdaterHooks& hooks);

// The process that started the updater has ended (its children now belong to another process).
bool parentGone(const UpdaterState& state);

// Standard output's one line: the window's handle as 16 upper-case hexadecimal digits (16 zeros
// when no window could be made), flushed at once.
void writeHandleLine(WindowHandle handle);

// A descriptor that becomes readable once the process has ended (a pidfd), or -1 where the system
// cannot tell.
int openProcess(pid_t pid);

// Starts the window thread, waits until its loop has ended or the parent has gone, posts the quit
// message to it, joins it, stops and joins the workers and writes "Exit". 0, or 1 when the thread
// cannot be started. The parent's end is waited for on the descriptor `openParent` gives for it
// (closed here); without one it is looked for every kWindowLoopPoll.
int runWindowMode(UpdaterState& state, HelperWindow& window, const std::function<int(pid_t)>& openParent = openProcess);

}  // namespace updater
