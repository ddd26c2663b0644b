#include "platform/SharedMemory.h"

#include "platform/RuntimeDir.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Ours alone: owned by this user, no access for group or others.
bool ownedPrivately(int fd, struct stat& st) {
    if (fstat(fd, &st) != 0) return false;
    return st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// Holes read as zero and hold no memory; where the file system cannot make them, the mapping
// is zeroed instead.
void zeroContents(int fd, void* data, std::size_t size) {
    if (fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0)
        std::memset(data, 0, size);
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The last process to leave removes the file; one that opened it just before may then hold a
// lock on the removed file, and opens the file now at the path instead.
constexpr int kOpenAttempts = 16;

}  // namespace

std::string SharedSegment::pathOf(const std::string& name, std::string* error) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        setError(error, "\"" + name + "\" is not a plain name");
        return {};
    }
    const RuntimeDir dir = privateRuntimeDir();
    if (!dir.ok()) {
        setError(error, dir.error);
        return {};
    }
    return dir.path + "/" + name;
}

SharedSegment::SharedSegment(std::string path, int fd, void* data, std::size_t size, bool fresh, Initialiser initialise)
    : path_(std::move(path)),
      fd_(fd),
      data_(data),
      size_(size),
      initialisedHere_(fresh),
      initialise_(std::move(initialise)) {}

SharedSegment::~SharedSegment() {
    clearIfLast();
    munmap(data_, size_);
    close(fd_);  // drops this process's shared lock
}

bool SharedSegment::clearIfLast() {
    // Converting the lock is not atomic: a process that fails here has lost its shared lock,
    // which matters to nobody but a process on its way out.
    if (flockRetry(fd_, LOCK_EX | LOCK_NB) != 0) {
        flockRetry(fd_, LOCK_SH | LOCK_NB);
        return false;
    }
    zeroContents(fd_, data_, size_);
    if (initialise_) initialise_(data_);
    // Removed while the exclusive lock keeps everyone else out: whoever maps the name next makes
    // a fresh file, and nothing is left in the runtime folder.
    unlinkIfSame(path_, fd_);
    flockRetry(fd_, LOCK_SH);
    return true;
}

void SharedSegment::removeIfUnused(const std::string& name) {
    const std::string path = pathOf(name);
    if (path.empty()) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    struct stat st {};
    // Removed under the exclusive lock, as the last holder does.
    if (ownedPrivately(fd, st) && flockRetry(fd, LOCK_EX | LOCK_NB) == 0) unlinkIfSame(path, fd);
    close(fd);
}

std::unique_ptr<SharedSegment> SharedSegment::open(const std::string& name, std::size_t size, Open mode,
                                                   const Initialiser& initialise, std::string* error) {
    const std::string path = pathOf(name, error);
    if (path.empty()) return nullptr;
    const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (mode == Open::OrCreate ? O_CREAT : 0);
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        int fd;
        do {
            fd = ::open(path.c_str(), flags, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            setError(error, "cannot open " + path + ": " + std::strerror(errno));
            return nullptr;
        }
        bool retry = false;
        auto segment = openLocked(path, fd, size, mode, initialise, error, retry);
        if (!retry) return segment;
    }
    setError(error, path + " keeps being replaced");
    return nullptr;
}

std::unique_ptr<SharedSegment> SharedSegment::openLocked(const std::string& path, int fd, std::size_t size, Open mode,
                                                         const Initialiser& initialise, std::string* error,
                                                         bool& retry) {
    auto fail = [fd, error](std::string why) -> std::unique_ptr<SharedSegment> {
        close(fd);
        setError(error, std::move(why));
        return nullptr;
    };
    struct stat st {};
    if (!ownedPrivately(fd, st)) return fail(path + " belongs to another user or is open to others");

    bool fresh = false;
    if (flockRetry(fd, LOCK_EX | LOCK_NB) == 0) {
        if (isRemoved(fd)) {
            retry = true;
            return fail({});
        }
        // Nobody has it mapped: whatever it holds is left from an earlier run.
        if (mode == Open::Existing) return fail("nobody holds " + path);
        // Truncating to zero first gives zero pages without touching them.
        if (ftruncate(fd, 0) != 0 || ftruncate(fd, static_cast<off_t>(size)) != 0)
            return fail("cannot size " + path + ": " + std::strerror(errno));
        fresh = true;
    } else if (errno != EWOULDBLOCK || flockRetry(fd, LOCK_SH) != 0) {
        return fail("cannot lock " + path + ": " + std::strerror(errno));
    } else if (isRemoved(fd)) {
        retry = true;
        return fail({});
    }
    // Others may have been in the middle of starting it afresh; its size is settled now.
    if (fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != size)
        return fail(path + " is in use with another size");

    void* data = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) return fail("cannot map " + path + ": " + std::strerror(errno));
    if (fresh) {
        if (initialise) initialise(data);
        // From here on others may map it. Converting is not atomic, but whoever slips in
        // between finds a segment that is just as fresh.
        if (flockRetry(fd, LOCK_SH) != 0) {
            munmap(data, size);
            return fail("cannot lock " + path + ": " + std::strerror(errno));
        }
    }
    return std::unique_ptr<SharedSegment>(new SharedSegment(path, fd, data, size, fresh, initialise));
}

void SharedSegment::unlink(const std::string& name) {
    const std::string path = pathOf(name);
    if (!path.empty()) ::unlink(path.c_str());
}

}  // namespace platform
