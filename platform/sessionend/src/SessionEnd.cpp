/*
 * Watches logind's SessionRemoved and PrepareForShutdown signals on its own sd-bus connection, to
 * the system bus or to a given address. connect() opens an eventfd and the bus, then registers
 * both matches with the Impl as callback data; the callbacks only set the ended flag. waitForEnd
 * dispatches what has arrived, polls the bus descriptor and the eventfd up to the timeout,
 * dispatches again, then returns and clears the flag, so each end is reported once. interrupt()
 * writes the eventfd, which is never read, so every later wait returns at once.
 */
#include "platform/SessionEnd.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <time.h>
#include <string>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <systemd/sd-login.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kLoginPath[] = "/org/freedesktop/login1";
constexpr char kLoginManager[] = "org.freedesktop.login1.Manager";

// poll takes an int count of milliseconds: negative timeouts become 0 and long ones INT_MAX, about
// 24.8 days, so the session layer's 24-hour wait fits.
int toPollMs(std::chrono::milliseconds timeout) {
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(timeout.count(), 0, INT_MAX));
}

}  // namespace

// Pid 0 means this process; if both lookups fail the result stays empty.
std::string ownLoginSession() {
    char* id = nullptr;
    std::string session;
    if (sd_pid_get_session(0, &id) >= 0 || sd_uid_get_display(getuid(), &id) >= 0) session = id;
    std::free(id);
    return session;
}

struct SessionEndWatcher::Impl {
    sd_bus* bus = nullptr;
    sd_bus_slot* removed = nullptr;
    sd_bus_slot* shutdown = nullptr;
    int wake = -1;  // eventfd: interrupt() makes it readable for good
    std::string session;
    // Set by either callback during drain and cleared by waitForEnd once it has been read.
    bool ended = false;

    // The sd-bus unref functions accept null, so a partly built Impl from a failed connect is torn
    // down the same way.
    ~Impl() {
        sd_bus_slot_unref(removed);
        sd_bus_slot_unref(shutdown);
        sd_bus_flush_close_unref(bus);
        if (wake >= 0) close(wake);
    }

    static int onSessionRemoved(sd_bus_message* m, void* user, sd_bus_error*) {
        auto* self = static_cast<Impl*>(user);
        const char* id = nullptr;
        const char* path = nullptr;
        // An unreadable message or another session's id is ignored; returning 0 lets any other
        // handler for the message run as well.
        if (sd_bus_message_read(m, "so", &id, &path) >= 0 && id && self->session == id) self->ended = true;
        return 0;
    }

    static int onPrepareForShutdown(sd_bus_message* m, void* user, sd_bus_error*) {
        int starting = 0;
        // A false argument means a shutdown was called off, so only true ends the session.
        if (sd_bus_message_read(m, "b", &starting) >= 0 && starting) static_cast<Impl*>(user)->ended = true;
        return 0;
    }

    // Processes what has arrived; false when the bus went away.
    bool drain() {
        int rc;
        // sd_bus_process handles one message per call and returns a positive value while more may
        // be queued, so it loops until 0 (idle) or an error.
        while ((rc = sd_bus_process(bus, nullptr)) > 0) {
        }
        return rc >= 0;
    }

    // Waits for bus traffic or the interruption, at most `timeout`.
    void waitForTraffic(std::chrono::milliseconds timeout) {
        // sd-bus may have a deadline of its own in monotonic microseconds; the poll timeout is cut
        // to it, rounded up so poll does not wake early. For example 1500 µs left gives (1500 +
        // 999) / 1000 = 2 ms.
        std::uint64_t busDeadlineUs = UINT64_MAX;
        int timeoutMs = toPollMs(timeout);
        if (sd_bus_get_timeout(bus, &busDeadlineUs) >= 0 && busDeadlineUs != UINT64_MAX) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const std::uint64_t nowUs = static_cast<std::uint64_t>(now.tv_sec) * 1000000u + now.tv_nsec / 1000;
            const std::uint64_t leftMs = busDeadlineUs > nowUs ? (busDeadlineUs - nowUs + 999) / 1000 : 0;
            if (leftMs < static_cast<std::uint64_t>(timeoutMs)) timeoutMs = static_cast<int>(leftMs);
        }
        // A failed events query falls back to POLLIN; the eventfd is polled alongside so
        // interrupt() ends the wait.
        const int events = sd_bus_get_events(bus);
        pollfd fds[2] = {{sd_bus_get_fd(bus), static_cast<short>(events < 0 ? POLLIN : events), 0}, {wake, POLLIN, 0}};
        poll(fds, 2, timeoutMs);
    }

    bool interrupted() const {
        pollfd p{wake, POLLIN, 0};
        return poll(&p, 1, 0) > 0;
    }
};

SessionEndWatcher::SessionEndWatcher(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SessionEndWatcher::~SessionEndWatcher() = default;

std::unique_ptr<SessionEndWatcher> SessionEndWatcher::connect() { return connect(ownLoginSession()); }

// Each failure returns null; the Impl's destructor then releases the eventfd, the bus and any slot
// already made.
std::unique_ptr<SessionEndWatcher> SessionEndWatcher::connect(const std::string& session,
                                                              const std::string& busAddress) {
    auto impl = std::make_unique<Impl>();
    impl->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (impl->wake < 0) return nullptr;
    int rc;
    if (busAddress.empty()) {
        rc = sd_bus_open_system(&impl->bus);
    } else if ((rc = sd_bus_new(&impl->bus)) >= 0) {
        if ((rc = sd_bus_set_address(impl->bus, busAddress.c_str())) >= 0 &&
            (rc = sd_bus_set_bus_client(impl->bus, 1)) >= 0)
            rc = sd_bus_start(impl->bus);
    }
    if (rc < 0) {
        sd_bus_unref(impl->bus);
        impl->bus = nullptr;
        return nullptr;
    }
    impl->session = session;
    // The raw pointer given as callback data stays valid because the Impl moves into the watcher,
    // and its slots are released in its destructor before it is freed.
    Impl* raw = impl.get();
    if (sd_bus_match_signal(impl->bus, &impl->removed, kLogin, kLoginPath, kLoginManager, "SessionRemoved",
                            &Impl::onSessionRemoved, raw) < 0 ||
        sd_bus_match_signal(impl->bus, &impl->shutdown, kLogin, kLoginPath, kLoginManager, "PrepareForShutdown",
                            &Impl::onPrepareForShutdown, raw) < 0)
        return nullptr;
    return std::unique_ptr<SessionEndWatcher>(new SessionEndWatcher(std::move(impl)));
}

// After an interrupt nothing is processed; an end already collected by an earlier drain returns at
// once without polling.
bool SessionEndWatcher::waitForEnd(std::chrono::milliseconds timeout) {
    if (impl_->interrupted()) return false;
    if (!impl_->drain()) {
        // The bus went away: nothing more will come; wait out the time unless interrupted.
        pollfd p{impl_->wake, POLLIN, 0};
        poll(&p, 1, toPollMs(timeout));
    } else if (!impl_->ended) {
        impl_->waitForTraffic(timeout);
        impl_->drain();
    }
    const bool ended = impl_->ended;
    // Cleared so each end is reported once: a removal of the own session followed by two waits
    // gives true, then false.
    impl_->ended = false;
    return ended;
}

// The counter stays in the eventfd because nothing reads it; a failed write is ignored.
void SessionEndWatcher::interrupt() {
    const std::uint64_t one = 1;
    (void)!write(impl_->wake, &one, sizeof one);
}

}  // namespace platform
