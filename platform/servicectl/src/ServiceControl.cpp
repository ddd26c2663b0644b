/*
 * Implements ServiceManager with the systemd user manager, and also implements the recording fake.
 * Unit files go into configHome()/systemd/user. Creation writes a temporary file and hard-links it
 * into place, so an existing unit is never overwritten, and then asks systemd to reload. Stop and
 * state queries open a fresh UserBus for each call and read the unit's ActiveState. Status goes
 * out through sd_notify and events through syslog. Each failure stores an errno-style code through
 * fail(), which lastError() reads back. RecordingServiceManager logs each call under a mutex and
 * answers from the fields a test sets.
 */
#include "platform/ServiceControl.h"

#include "platform/UserFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <syslog.h>
#include <systemd/sd-bus.h>
#include <systemd/sd-daemon.h>
#include <unistd.h>

namespace platform::service {
namespace {

constexpr char kSystemd[] = "org.freedesktop.systemd1";
constexpr char kSystemdPath[] = "/org/freedesktop/systemd1";
constexpr char kSystemdManager[] = "org.freedesktop.systemd1.Manager";

std::string unitFolder() {
    const std::string base = platform::files::configHome();
    // Empty when configHome() is empty, which openManager reports as ENOENT.
    return base.empty() ? std::string() : base + "/systemd/user";
}

// For example, name "Svc" with config home "/h/.config" gives
// "/h/.config/systemd/user/Svc.service".
std::string unitPath(const std::string& name) { return unitFolder() + "/" + name + ".service"; }

// The user's service manager, when there is one (none on a CI machine).
struct UserBus {
    sd_bus* bus = nullptr;
    UserBus() {
        // A null bus makes operator bool report that there is no user manager;
        // sd_bus_flush_close_unref accepts null.
        if (sd_bus_open_user(&bus) < 0) bus = nullptr;
    }
    ~UserBus() { sd_bus_flush_close_unref(bus); }
    explicit operator bool() const { return bus != nullptr; }

    // Takes only two argument shapes: "ss" sends the unit and the job mode "replace" (as StopUnit
    // needs), and anything else sends no arguments (as Reload needs). Error details are dropped,
    // so only the sign of the return code counts.
    bool call(const char* method, const char* types, const std::string& unit) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        int rc;
        if (std::strcmp(types, "ss") == 0)
            rc = sd_bus_call_method(bus, kSystemd, kSystemdPath, kSystemdManager, method, &error, &reply, types,
                                    unit.c_str(), "replace");
        else
            rc = sd_bus_call_method(bus, kSystemd, kSystemdPath, kSystemdManager, method, &error, &reply, "");
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        return rc >= 0;
    }

    // Works in two steps: LoadUnit turns the unit name into its object path, then ActiveState is
    // read from that object. Any failure leaves the result empty, which isStopped treats as
    // stopped.
    std::string activeState(const std::string& unit) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        std::string state;
        const char* path = nullptr;
        if (sd_bus_call_method(bus, kSystemd, kSystemdPath, kSystemdManager, "LoadUnit", &error, &reply, "s",
                               unit.c_str()) >= 0 &&
            sd_bus_message_read(reply, "o", &path) >= 0) {
            char* value = nullptr;
            // path points into reply, so reply is released only after this call.
            if (sd_bus_get_property_string(bus, kSystemd, path, "org.freedesktop.systemd1.Unit", "ActiveState", &error,
                                           &value) >= 0) {
                // The string is allocated by sd-bus and is freed right after it is copied.
                state = value;
                std::free(value);
            }
        }
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        return state;
    }
};

// Both checks must pass: INVOCATION_ID must be set and non-empty, and the parent's /proc comm must
// read "systemd". An unreadable comm file leaves parent empty, and the answer is false.
bool startedByServiceManager() {
    const char* invocation = std::getenv("INVOCATION_ID");
    if (!invocation || !*invocation) return false;
    std::ifstream comm("/proc/" + std::to_string(getppid()) + "/comm");
    std::string parent;
    std::getline(comm, parent);
    return parent == "systemd";
}

class SystemdUserManager : public ServiceManager {
public:
    bool openManager() override {
        const std::string folder = unitFolder();
        if (folder.empty()) return fail(ENOENT);
        // When makeFolders fails, its errno is recorded and the result is false.
        return platform::files::makeFolders(folder) || fail(errno);
    }

    bool createService(const std::string& name, const std::string& displayName, const std::string& command) override {
        // The command must arrive wrapped in double quotes, for example "\"/opt/app\"", because
        // unitFileText strips exactly the outer pair.
        if (command.size() < 2 || command.front() != '"' || command.back() != '"') return fail(EINVAL);
        // A newline or another control character would end the ExecStart line and let the rest
        // become a new directive, so the command is refused with EINVAL.
        for (unsigned char c : command)
            if (c < 0x20 || c == 0x7F) return fail(EINVAL);  // one line of the unit file
        const std::string path = unitPath(name);
        const std::string temp = path + ".tmp";
        // O_EXCL makes a leftover temporary file or a concurrent creator fail with EEXIST instead
        // of sharing the file.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return fail(errno);
        const std::string text = unitFileText(displayName, command);
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // Saved before close, which can change errno.
        const int writeError = errno;
        ::close(fd);
        // Never replaces an installed unit, like creating a service that exists.
        if (!written || ::link(temp.c_str(), path.c_str()) != 0) {
            // link fails with EEXIST when the unit already exists; that code, or the write's code,
            // is what lastError() then reports.
            const int e = written ? errno : writeError;
            ::unlink(temp.c_str());
            return fail(e);
        }
        ::unlink(temp.c_str());
        // Reload lets systemd see the new unit; without a user bus it is skipped and creation
        // still succeeds.
        reload();
        return true;
    }

    bool openService(const std::string& name) override {
        // Checks only that the unit file exists; errno, for example ENOENT, is kept on failure.
        return ::access(unitPath(name).c_str(), F_OK) == 0 || fail(errno);
    }

    bool requestStop(const std::string& name) override {
        UserBus bus;
        const std::string unit = name + ".service";
        // ESRCH covers both cases, no user bus and a unit whose state is not "active", for example
        // one that was never started.
        if (!bus || bus.activeState(unit) != "active") return fail(ESRCH);
        return bus.call("StopUnit", "ss", unit) || fail(EIO);
    }

    bool isStopPending(const std::string& name) override {
        UserBus bus;
        // With no bus, no stop can be in progress.
        return bus && bus.activeState(name + ".service") == "deactivating";
    }

    bool isStopped(const std::string& name) override {
        UserBus bus;
        // Without a user manager no unit of it can be running, so the service counts as stopped.
        if (!bus) return true;
        const std::string state = bus.activeState(name + ".service");
        // An empty state means it could not be read.
        return state == "inactive" || state == "failed" || state.empty();
    }

    bool deleteService(const std::string& name) override {
        // Keeps unlink's errno, ENOENT when the unit is not installed.
        if (::unlink(unitPath(name).c_str()) != 0) return fail(errno);
        reload();
        return true;
    }

    bool runDispatcher(const std::string&, const ServiceMain& serviceMain,
                       const std::vector<std::string>& args) override {
        // Gives ENOTSUP outside systemd; otherwise serviceMain runs on the calling thread, and
        // this returns only after it does.
        if (!startedByServiceManager()) return fail(ENOTSUP);
        serviceMain(args);
        return true;
    }

    // The name is ignored, and a later call replaces the handler.
    bool registerControlHandler(const std::string&, ControlHandler handler) override {
        std::lock_guard<std::mutex> lock(mutex_);
        handler_ = std::move(handler);
        return true;
    }

    void deliverControl(Control control) override {
        // The handler is copied under the lock and called outside it, so it may itself call
        // registerControlHandler without deadlocking on the non-recursive mutex.
        ControlHandler h;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            h = handler_;
        }
        if (h) h(control);
    }

    bool setStatus(const Status& status) override {
        std::string text;
        switch (status.state) {
        case State::StartPending: text = "STATUS=Starting"; break;
        // READY=1 ends systemd's wait for a Type=notify service to start.
        case State::Running: text = "READY=1\nSTATUS=Running"; break;
        case State::StopPending: text = "STOPPING=1\nSTATUS=Stopping"; break;
        case State::Stopped: text = "STATUS=Stopped\nERRNO=" + std::to_string(status.exitCode); break;
        }
        // The wait hint becomes microseconds in unsigned long long arithmetic: 500 ms gives
        // EXTEND_TIMEOUT_USEC=500000.
        if (status.waitHintMs > 0) text += "\nEXTEND_TIMEOUT_USEC=" + std::to_string(status.waitHintMs * 1000ull);
        // sd_notify returns 0 when there is no notify socket, so this succeeds outside systemd; a
        // negative result is a negated errno and is stored as a positive code.
        const int rc = sd_notify(0, text.c_str());
        return rc >= 0 || fail(-rc);
    }

    void reportError(const std::string& source, const std::vector<std::string>& strings) override {
        std::string joined;
        // Joins the strings with single spaces: {"a", "b"} logs "a b".
        for (const auto& s : strings) joined += (joined.empty() ? "" : " ") + s;
        // The log is opened under source for this one message only; the "%s" format keeps any % in
        // the strings literal.
        openlog(source.c_str(), LOG_PID, LOG_USER);
        syslog(LOG_ERR, "%s", joined.c_str());
        closelog();
    }

    int lastError() const override { return lastError_; }

private:
    // Always returns false, so callers can write `ok || fail(code)`.
    bool fail(int code) {
        lastError_ = code;
        return false;
    }
    void reload() {
        UserBus bus;
        if (bus) bus.call("Reload", "", {});
    }

    std::mutex mutex_;
    ControlHandler handler_;
    int lastError_ = 0;
};

// systemd's ExecStart rules: % and $ are expanded unless doubled, \ and " escape inside quotes.
std::string escapeForUnit(const std::string& text) {
    std::string out;
    // Example: 50%$\x becomes 50%%$$\\x, and a double quote becomes \".
    for (char c : text) {
        if (c == '%')
            out += "%%";
        else if (c == '$')
            out += "$$";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::unique_ptr<ServiceManager> systemServiceManager() { return std::make_unique<SystemdUserManager>(); }

// Prints the code in hex after the message: ENOENT (2) gives "No such file or directory (0x2)".
std::string errorText(int code) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "%s (0x%x)", std::strerror(code), static_cast<unsigned>(code));
    return buf;
}

std::string unitFileText(const std::string& description, const std::string& quotedCommand) {
    // Drops the first and last characters, which must be the quotes. "\"/a b\"" becomes "/a b",
    // which is escaped and then quoted again.
    const std::string inner = quotedCommand.substr(1, quotedCommand.size() - 2);
    std::ostringstream out;
    out << "[Unit]\nDescription=" << escapeForUnit(description) << "\n\n"
        << "[Service]\nType=notify\nNotifyAccess=main\nExecStart=\"" << escapeForUnit(inner) << "\"\n";
    return out.str();
}

// The recording fake.

void RecordingServiceManager::record(std::string what, std::vector<std::string> args, Status status) {
    // mutex_ guards calls_ and handler_; the behaviour fields a test sets are not locked.
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back({std::move(what), std::move(args), status});
}

std::vector<RecordingServiceManager::Call> RecordingServiceManager::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

// Filters the copy that calls() returns, so the mutex is held only while copying.
std::vector<Status> RecordingServiceManager::statuses() const {
    std::vector<Status> out;
    for (const auto& c : calls())
        if (c.what == "setStatus") out.push_back(c.status);
    return out;
}

bool RecordingServiceManager::openManager() {
    record("openManager");
    // EACCES is set only on failure; a success leaves the previous code in place.
    if (!managerAvailable) lastError_ = EACCES;
    return managerAvailable;
}

bool RecordingServiceManager::createService(const std::string& name, const std::string& displayName,
                                            const std::string& command) {
    record("createService", {name, displayName, command});
    // Like the real manager, a second create fails with EEXIST.
    if (serviceInstalled) {
        lastError_ = EEXIST;
        return false;
    }
    serviceInstalled = true;
    return true;
}

bool RecordingServiceManager::openService(const std::string& name) {
    record("openService", {name});
    if (!serviceInstalled) lastError_ = ENOENT;
    return serviceInstalled;
}

bool RecordingServiceManager::requestStop(const std::string& name) {
    record("requestStop", {name});
    return serviceRunning;
}

bool RecordingServiceManager::isStopPending(const std::string& name) {
    record("isStopPending", {name});
    // Example: with stopPendingPolls at 2, the answers are true, true, then false, and the service
    // then counts as stopped.
    if (stopPendingPolls > 0) {
        --stopPendingPolls;
        return true;
    }
    serviceRunning = false;
    return false;
}

bool RecordingServiceManager::isStopped(const std::string& name) {
    record("isStopped", {name});
    return !serviceRunning;
}

bool RecordingServiceManager::deleteService(const std::string& name) {
    record("deleteService", {name});
    if (!serviceInstalled) {
        lastError_ = ENOENT;
        return false;
    }
    serviceInstalled = false;
    return true;
}

bool RecordingServiceManager::runDispatcher(const std::string& name, const ServiceMain& serviceMain,
                                            const std::vector<std::string>& args) {
    record("runDispatcher", {name});
    if (!startedByManager) {
        lastError_ = ENOTSUP;
        return false;
    }
    serviceMain(args);
    return true;
}

bool RecordingServiceManager::registerControlHandler(const std::string& name, ControlHandler handler) {
    record("registerControlHandler", {name});
    // record takes the same mutex, so it has to finish before this lock is taken.
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
    return true;
}

void RecordingServiceManager::deliverControl(Control control) {
    ControlHandler h;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        h = handler_;
    }
    if (h) h(control);
}

bool RecordingServiceManager::setStatus(const Status& status) {
    record("setStatus", {}, status);
    if (failStatus) lastError_ = EIO;
    return !failStatus;
}

void RecordingServiceManager::reportError(const std::string& source, const std::vector<std::string>& strings) {
    // The source comes first and the strings follow: ("Svc", {"x"}) records {"Svc", "x"}.
    std::vector<std::string> args{source};
    args.insert(args.end(), strings.begin(), strings.end());
    record("reportError", args);
}

}  // namespace platform::service
