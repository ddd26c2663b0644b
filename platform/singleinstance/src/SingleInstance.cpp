#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

#include "platform/RuntimeDir.h"

namespace platform {
namespace {

// The lock file is removed by its holder when it lets go; a process that opened it just before
// then may get the lock on the removed file, so it tries again on the file now at the path.
constexpr int kOpenAttempts = 16;

std::mutex gMutex;
int gLockFd = -1;
std::string gLockPath;

void releaseAtEnd() { releaseInstanceLock(); }

}  // namespace

InstanceLock acquireInstanceLock(const std::string& name, std::string* error) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gLockFd >= 0) return InstanceLock::Acquired;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return InstanceLock::Failed;
    };
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        const RuntimeDir dir = privateRuntimeDir();
        if (!dir.ok()) return fail(dir.error);
        const std::string path = dir.path + "/" + name;
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return fail("cannot open the instance lock " + path + ": " + std::strerror(errno));
        if (flockRetry(fd, LOCK_EX | LOCK_NB) != 0) {
            const int cause = errno;
            ::close(fd);
            if (cause == EWOULDBLOCK) return InstanceLock::HeldByOther;
            return fail("cannot lock " + path + ": " + std::strerror(cause));
        }
        if (isRemoved(fd)) {  // by the holder that just left
            ::close(fd);
            continue;
        }
        gLockFd = fd;
        gLockPath = path;
        // A clean end, by exit() or quick_exit(), leaves no lock file behind.
        static std::once_flag registered;
        std::call_once(registered, [] {
            std::atexit(releaseAtEnd);
            std::at_quick_exit(releaseAtEnd);
        });
        return InstanceLock::Acquired;
    }
    return fail("the instance lock in the runtime folder keeps being replaced");
}

void releaseInstanceLock() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gLockFd < 0) return;
    // Removed while still locked, so nobody can take the lock on a file that is about to go.
    unlinkIfSame(gLockPath, gLockFd);
    ::close(gLockFd);
    gLockFd = -1;
    gLockPath.clear();
}

}  // namespace platform
