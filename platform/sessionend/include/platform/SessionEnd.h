#pragma once
// The end of the user's session as systemd-logind reports it on the system bus: the removal of
// this process's session (or, outside a session, the user's display session) and the system's
// shutdown. Only the real end counts; nothing here can be cancelled any more.

#include <chrono>
#include <memory>
#include <string>

namespace platform {

// The logind session of this process, or outside one the user's display session; empty when
// there is neither (a build machine).
std::string ownLoginSession();

class SessionEndWatcher {
public:
    // Null when there is no system bus or the subscription fails (as on a build machine).
    static std::unique_ptr<SessionEndWatcher> connect();
    // The same for a given session id (empty: only the shutdown counts), on the system bus or,
    // when `busAddress` is not empty, on the bus at that D-Bus address.
    static std::unique_ptr<SessionEndWatcher> connect(const std::string& session,
                                                      const std::string& busAddress = std::string());
    ~SessionEndWatcher();

    // Waits up to `timeout` for bus traffic; true when the session ended meanwhile. Returns
    // false at once after interrupt().
    bool waitForEnd(std::chrono::milliseconds timeout);

    // Wakes a wait of another thread (and makes every later one return at once): for a thread
    // that waits without a time limit and must be stopped.
    void interrupt();

private:
    struct Impl;
    explicit SessionEndWatcher(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
