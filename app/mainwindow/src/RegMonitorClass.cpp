/*
 * Watches one machine-scope registry key file in a worker thread and emits RegistryChange whenever
 * that file changes. The constructor opens an inotify descriptor on the key's folder and an
 * eventfd used only to wake the thread. run arms the watch, blocks in waitForChange, emits and
 * re-arms until stopped or the key can no longer be watched. The destructor must clear running_
 * and signal the eventfd before waiting for the thread, and only then close both descriptors.
 * lastResult_ keeps the errno of the latest open or close.
 */
#include "mainwindow/RegMonitorClass.h"

#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/ForeignRegistry.h"

namespace {

// Value changes of the key: its file written, replaced by a rename, created or removed; and the
// folder itself going away.
constexpr std::uint32_t kWatchMask =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// Any of these means the watched folder itself is gone, so the wait fails and the thread ends.
constexpr std::uint32_t kFolderGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

}  // namespace

RegMonitorClass::RegMonitorClass(QObject* parent) : SeenThread(parent) {
    keyFile_ = platform::registryKeyFile(platform::RegistryScope::Machine, QStringLiteral("Brindle"));
    if (!QFileInfo(keyFile_).isFile()) {
        // With no key file, neither descriptor is created and run returns at its first arm.
        lastResult_ = ENOENT;
    } else {
        watchedKey_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        lastResult_ = watchedKey_ < 0 ? errno : 0;
    }
    // Signalled from the start: the first wait returns at once.
    if (watchedKey_ >= 0) notifyEvent_ = eventfd(1, EFD_CLOEXEC | EFD_NONBLOCK);
}

RegMonitorClass::~RegMonitorClass() {
    // Closing a descriptor does not wake a thread blocked on it, so wake it first.
    running_ = false;
    if (notifyEvent_ >= 0) {
        const std::uint64_t one = 1;
        (void)!write(notifyEvent_, &one, sizeof one);
    }
    quit();
    waitSeen();
    // The descriptors close only after the thread has finished, so it never polls a closed
    // descriptor.
    if (watchedKey_ >= 0) lastResult_ = close(watchedKey_) == 0 ? 0 : errno;
    if (notifyEvent_ >= 0) close(notifyEvent_);
}

void RegMonitorClass::run() {
    const RunScope scope(*this);
    const QByteArray folder = QFileInfo(keyFile_).absolutePath().toLocal8Bit();
    while (running_) {
        if (readyToArm_) {
            // A key that was removed cannot be watched any more.
            if (watchedKey_ < 0 || notifyEvent_ < 0 || !QFileInfo::exists(keyFile_)) return;
            // Re-arming an already watched folder returns the same watch and only updates its
            // mask.
            if (inotify_add_watch(watchedKey_, folder.constData(), kWatchMask) < 0) return;
        }
        readyToArm_ = false;
        // Because the eventfd starts at 1, the first pass returns true at once and emits one
        // RegistryChange before any real change.
        if (!waitForChange() || !running_) return;
        readyToArm_ = true;
        emit RegistryChange();
    }
}

bool RegMonitorClass::waitForChange() {
    const QString keyName = QFileInfo(keyFile_).fileName();
    // Aligned so the buffer's start can be read as an inotify_event; one read may return several
    // events.
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        pollfd fds[2] = {{notifyEvent_, POLLIN, 0}, {watchedKey_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // The eventfd is checked first, so a stop request wins over pending file events; reading
        // it resets its counter to zero.
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            (void)!read(notifyEvent_, &count, sizeof count);  // the reset
            return true;
        }
        if (!(fds[1].revents & POLLIN)) {
            if (fds[0].revents | fds[1].revents) return false;  // an error on either
            continue;
        }
        const ssize_t n = read(watchedKey_, buffer.data(), buffer.size());
        if (n < 0) {
            // EAGAIN is possible because the inotify descriptor is non-blocking.
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        bool changed = false;
        // Each record is a header followed by len bytes of name, so the offset advances by both.
        for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->mask & kFolderGone) return false;
            // Only events naming the key's file, compared without case, count; nameless events
            // about the folder itself are skipped.
            if (event->len > 0 && QString::fromLocal8Bit(event->name).compare(keyName, Qt::CaseInsensitive) == 0)
                changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        // A batch about other files in the folder keeps waiting without emitting.
        if (changed) return true;
    }
}
