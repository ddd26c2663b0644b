#pragma once
// Locking the workstation: the session of this process is locked through systemd-logind
// (org.freedesktop.login1 over the system bus). Tests install a FakeScreenLock.

namespace platform {

class ScreenLock {
public:
    virtual ~ScreenLock() = default;
    // Asks for the lock; true when the request was accepted. Callers may ignore the result.
    virtual bool lockWorkStation() = 0;
};

// The process-wide lock: the installed fake, else logind.
ScreenLock& screenLock();

// Installs a lock (not owned) for tests; nullptr goes back to logind.
void setScreenLockForTesting(ScreenLock* fake);

// Shorthand for screenLock().lockWorkStation().
bool lockWorkStation();

// Counts the requests instead of locking.
class FakeScreenLock : public ScreenLock {
public:
    bool lockWorkStation() override {
        ++lockCount;
        return accept;
    }
    int lockCount = 0;
    bool accept = true;
};

}  // namespace platform
