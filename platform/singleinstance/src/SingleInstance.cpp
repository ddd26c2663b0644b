#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

#include "platform/RuntimeDir.h"

namespace platform {
namespace {

std::mutex gMutex;
int gLockFd = -1;

}  // namespace

InstanceLock acquireInstanceLock(const std::string& name, std::string* error) {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gLockFd >= 0) return InstanceLock::Acquired;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return InstanceLock::Failed;
    };
    const RuntimeDir dir = privateRuntimeDir();
    if (!dir.ok()) return fail(dir.error);
    const std::string path = dir.path + "/" + name;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("cannot open the instance lock " + path + ": " + std::strerror(errno));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) return InstanceLock::HeldByOther;
        return fail("cannot lock " + path + ": " + std::strerror(cause));
    }
    gLockFd = fd;
    return InstanceLock::Acquired;
}

void releaseInstanceLock() {
    std::lock_guard<std::mutex> lock(gMutex);
    if (gLockFd < 0) return;
    ::close(gLockFd);
    gLockFd = -1;
}

}  // namespace platform
