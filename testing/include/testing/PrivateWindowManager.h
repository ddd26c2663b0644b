#pragma once
// The window manager openbox on a private X server, for tests of windows as a desktop handles them
// (mapping, focus, stacking). It runs with an empty configuration of its own and is stopped and
// reaped when stopped or destroyed. freeze() and thaw() stop and continue it: while it is frozen
// a window the program shows is not mapped, as under a window manager slowed by load.

#include <string>
#include <sys/types.h>

namespace senzo::testing {

class PrivateWindowManager {
public:
    PrivateWindowManager() = default;
    ~PrivateWindowManager();
    PrivateWindowManager(const PrivateWindowManager&) = delete;
    PrivateWindowManager& operator=(const PrivateWindowManager&) = delete;

    // Starts openbox on `display` and waits up to 10 s until it manages the screen; false with the
    // reason in *why.
    bool start(const std::string& display, std::string* why);
    void stop();
    void freeze();
    void thaw();

private:
    pid_t pid_ = -1;
    std::string configHome_;
    bool frozen_ = false;
};

}  // namespace senzo::testing
