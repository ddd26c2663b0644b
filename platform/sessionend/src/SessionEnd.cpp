#include "platform/SessionEnd.h"

#include <cstdlib>
#include <string>
#include <thread>
#include <systemd/sd-bus.h>
#include <systemd/sd-login.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr char kLogin[] = "org.freedesktop.login1";
constexpr char kLoginPath[] = "/org/freedesktop/login1";
constexpr char kLoginManager[] = "org.freedesktop.login1.Manager";

std::string ownSession() {
    char* id = nullptr;
    std::string session;
    if (sd_pid_get_session(0, &id) >= 0 || sd_uid_get_display(getuid(), &id) >= 0) session = id;
    std::free(id);
    return session;
}

}  // namespace

struct SessionEndWatcher::Impl {
    sd_bus* bus = nullptr;
    sd_bus_slot* removed = nullptr;
    sd_bus_slot* shutdown = nullptr;
    std::string session;
    bool ended = false;

    ~Impl() {
        sd_bus_slot_unref(removed);
        sd_bus_slot_unref(shutdown);
        sd_bus_flush_close_unref(bus);
    }

    static int onSessionRemoved(sd_bus_message* m, void* user, sd_bus_error*) {
        auto* self = static_cast<Impl*>(user);
        const char* id = nullptr;
        const char* path = nullptr;
        if (sd_bus_message_read(m, "so", &id, &path) >= 0 && id && self->session == id)
            self->ended = true;
        return 0;
    }

    static int onPrepareForShutdown(sd_bus_message* m, void* user, sd_bus_error*) {
        int starting = 0;
        if (sd_bus_message_read(m, "b", &starting) >= 0 && starting)
            static_cast<Impl*>(user)->ended = true;
        return 0;
    }
};

SessionEndWatcher::SessionEndWatcher(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SessionEndWatcher::~SessionEndWatcher() = default;

std::unique_ptr<SessionEndWatcher> SessionEndWatcher::connect() { return connect(ownSession()); }

std::unique_ptr<SessionEndWatcher> SessionEndWatcher::connect(const std::string& session) {
    auto impl = std::make_unique<Impl>();
    if (sd_bus_open_system(&impl->bus) < 0) {
        impl->bus = nullptr;
        return nullptr;
    }
    impl->session = session;
    Impl* raw = impl.get();
    if (sd_bus_match_signal(impl->bus, &impl->removed, kLogin, kLoginPath, kLoginManager,
                            "SessionRemoved", &Impl::onSessionRemoved, raw) < 0 ||
        sd_bus_match_signal(impl->bus, &impl->shutdown, kLogin, kLoginPath, kLoginManager,
                            "PrepareForShutdown", &Impl::onPrepareForShutdown, raw) < 0)
        return nullptr;
    return std::unique_ptr<SessionEndWatcher>(new SessionEndWatcher(std::move(impl)));
}

bool SessionEndWatcher::waitForEnd(std::chrono::milliseconds timeout) {
    int rc;
    while ((rc = sd_bus_process(impl_->bus, nullptr)) > 0) {
    }
    if (rc < 0) {
        std::this_thread::sleep_for(timeout);  // the bus went away: nothing more will come
    } else if (!impl_->ended) {
        sd_bus_wait(impl_->bus, static_cast<std::uint64_t>(timeout.count()) * 1000);
        while (sd_bus_process(impl_->bus, nullptr) > 0) {
        }
    }
    const bool ended = impl_->ended;
    impl_->ended = false;
    return ended;
}

}  // namespace platform
