/*
 * Keeps one inotify descriptor and one watch on a folder. open creates whichever of the two is
 * missing, and close drops both. retarget, drain and wait rebuild them through that pair. wait
 * blocks in poll on the watch and an optional wake descriptor, then drain empties the queue and,
 * if the watch ended, creates it again on the folder's name.
 */
#include "FolderWatch.h"

#include <cerrno>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace mc {

FolderWatch::FolderWatch(std::string folder, std::uint32_t mask) : folder_(std::move(folder)), mask_(mask) { open(); }

FolderWatch::~FolderWatch() { close(); }

void FolderWatch::open() {
    // Non-blocking, so drain's read loop stops on EAGAIN instead of sleeping once the queue is
    // empty.
    if (fd_ < 0) fd_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    // An empty folder name leaves fd_ open but watch_ at -1, so watching() reports false.
    if (fd_ >= 0 && watch_ < 0 && !folder_.empty()) watch_ = inotify_add_watch(fd_, folder_.c_str(), mask_);
}

void FolderWatch::close() {
    if (fd_ >= 0) ::close(fd_);
    // Closing the descriptor also drops its watch, so both fields become -1 together and the next
    // open recreates both.
    fd_ = watch_ = -1;
}

bool FolderWatch::retarget(const std::string& folder) {
    if (folder == folder_) return false;
    folder_ = folder;
    close();
    open();
    return true;
}

bool FolderWatch::drain() {
    if (watch_ < 0) return false;
    alignas(inotify_event) char events[4096];
    bool changed = false, ended = false;
    for (;;) {
        const ssize_t n = ::read(fd_, events, sizeof events);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A read of zero or EAGAIN just ends the loop. Only any other error counts as the
            // watch having ended.
            if (n < 0 && errno != EAGAIN) ended = true;
            break;
        }
        changed = true;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_Q_OVERFLOW)) ended = true;
            // Events have variable length: a fixed header plus len name bytes. So an event with
            // len 16 advances at by sizeof(inotify_event) + 16.
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    if (ended) {
        close();
        open();
    }
    return changed || ended;
}

void FolderWatch::wait(int wakeFd, std::chrono::milliseconds timeout) {
    if (watch_ < 0) {
        open();
        // Watched from now on: the caller looks again first, for what changed before.
        if (watch_ >= 0) return;
    }
    // With no watch, poll could only see wakeFd, so the wait is capped. A timeout of -1 (none) or
    // 5000 ms becomes 1000 ms, and the caller's next wait tries open again.
    if (watch_ < 0 && (timeout.count() < 0 || timeout > kUnwatchedTimeout)) timeout = kUnwatchedTimeout;
    pollfd fds[2];
    nfds_t count = 0;
    if (wakeFd >= 0) fds[count++] = {wakeFd, POLLIN, 0};
    if (watch_ >= 0) fds[count++] = {fd_, POLLIN, 0};
    ::poll(fds, count, timeout.count() < 0 ? -1 : static_cast<int>(timeout.count()));
    // A watch that ended (its folder removed or moved away) is made again on the folder's name.
    drain();
}

}  // namespace mc
