#include "platform/SharedMemory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int flockRetry(int fd, int op) {
    int rc;
    do {
        rc = flock(fd, op);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

// Ours alone: owned by this user, no access for group or others.
bool ownedPrivately(int fd, struct stat& st) {
    if (fstat(fd, &st) != 0) return false;
    return st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::string perUserName(std::string_view base) {
    return "/" + std::string(base) + "-" + std::to_string(geteuid());
}

SharedSegment::SharedSegment(int fd, void* data, std::size_t size, bool fresh)
    : fd_(fd), data_(data), size_(size), initialisedHere_(fresh) {}

SharedSegment::~SharedSegment() {
    munmap(data_, size_);
    close(fd_);  // drops this process's shared lock
}

std::unique_ptr<SharedSegment> SharedSegment::open(const std::string& name, std::size_t size,
                                                   Open mode, const Initialiser& initialise) {
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (mode == Open::OrCreate ? O_CREAT : 0);
    const int fd = shm_open(name.c_str(), flags, 0600);
    if (fd < 0) return nullptr;
    auto fail = [fd]() -> std::unique_ptr<SharedSegment> {
        close(fd);
        return nullptr;
    };
    struct stat st {};
    if (!ownedPrivately(fd, st)) return fail();

    bool fresh = false;
    if (flockRetry(fd, LOCK_EX | LOCK_NB) == 0) {
        // Nobody has it mapped: whatever it holds is left from an earlier run.
        if (mode == Open::Existing) return fail();
        // Truncating to zero first gives zero pages without touching them.
        if (ftruncate(fd, 0) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) return fail();
        fresh = true;
    } else if (errno != EWOULDBLOCK || flockRetry(fd, LOCK_SH) != 0) {
        return fail();
    }
    // Others may have been in the middle of starting it afresh; its size is settled now.
    if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != size) return fail();

    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) return fail();
    if (fresh) {
        if (initialise) initialise(data);
        // From here on others may map it. Converting is not atomic, but whoever slips in
        // between finds a segment that is just as fresh.
        if (flockRetry(fd, LOCK_SH) != 0) {
            munmap(data, size);
            return fail();
        }
    }
    return std::unique_ptr<SharedSegment>(new SharedSegment(fd, data, size, fresh));
}

void SharedSegment::unlink(const std::string& name) { shm_unlink(name.c_str()); }

}  // namespace platform
