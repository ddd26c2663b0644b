#pragma once
// The end of the user's session as systemd-logind reports it on the system bus: the removal of
// this process's session (or, outside a session, the user's display session) and the system's
// shutdown. Only the real end counts; nothing here can be cancelled any more.

#include <chrono>
#include <memory>
#include <string>

namespace platform {

class SessionEndWatcher {
public:
    // Null when there is no system bus or the subscription fails (as on a build machine).
    static std::unique_ptr<SessionEndWatcher> connect();
    // The same for a given session id (empty: only the shutdown counts).
    static std::unique_ptr<SessionEndWatcher> connect(const std::string& session);
    ~SessionEndWatcher();

    // Waits up to `timeout` for bus traffic; true when the session ended meanwhile.
    bool waitForEnd(std::chrono::milliseconds timeout);

private:
    struct Impl;
    explicit SessionEndWatcher(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
