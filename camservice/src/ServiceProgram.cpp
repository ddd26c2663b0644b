#include "camservice/ServiceProgram.h"

#include "platform/ProgramStart.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace camservice {
namespace {

using platform::service::Control;
using platform::service::State;

constexpr std::uint32_t kStartWaitHintMs = 3000;
constexpr std::size_t kMaxProgramPath = 512;

// The process to watch in a console run: the one named by "-parent <pid>" (the desktop program
// names itself, so a program that ended before the service got going is noticed), otherwise
// the parent the service has now. 0 when a given number is no process number.
pid_t parentToWatch(const std::vector<std::string>& args, pid_t current) {
    return platform::parentArgument(args, 2).value_or(current);
}

std::string format(const char* pattern, const std::string& arg) {
    char buf[1024];
    std::snprintf(buf, sizeof buf, pattern, arg.c_str());
    return buf;
}

}  // namespace

ServiceProgram::ServiceProgram(ProgramParts parts) : p_(std::move(parts)) {}

std::string ServiceProgram::lastErrorText() const { return platform::service::errorText(p_.manager.lastError()); }

int ServiceProgram::run(const std::vector<std::string>& args) {
    if (args.size() > 1 && !args[1].empty() && (args[1][0] == '-' || args[1][0] == '/')) {
        std::string key = args[1].substr(1);
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (key == "install") {
            installService();
            return 0;
        }
        if (key == "remove") {
            removeService();
            return 0;
        }
        if (key == "debug") {
            debug_ = true;
            cmdDebugService(args);
            return 0;
        }
    }
    p_.console.print(format("%s -install          to install the service\n", kShortName));
    p_.console.print(format("%s -remove           to remove the service\n", kShortName));
    p_.console.print(format("%s -debug <params>   to run as a console app for debugging\n", kShortName));
    p_.console.print("\nStartServiceCtrlDispatcher being called.\n");
    p_.console.print("This may take several seconds.  Please wait.\n");
    if (!p_.manager.runDispatcher(
            kServiceName, [this](const std::vector<std::string>&) { serviceMain(); }, args))
        reportEventLogError("StartServiceCtrlDispatcher failed.");
    return 0;
}

void ServiceProgram::installService() {
    const std::string path = p_.programPath();
    if (path.empty() || path.size() >= kMaxProgramPath) {
        p_.console.print(format("Unable to install %s - ", kServiceName) + lastErrorText() + "\n");
        return;
    }
    if (!p_.manager.openManager()) {
        p_.console.print("OpenSCManager failed - " + lastErrorText() + "\n");
        return;
    }
    // Quoted, so a folder with spaces starts the right program.
    if (p_.manager.createService(kServiceName, kServiceName, "\"" + path + "\""))
        p_.console.print(format("%s installed.\n", kServiceName));
    else
        p_.console.print("CreateService failed - " + lastErrorText() + "\n");
}

void ServiceProgram::removeService() {
    if (!p_.manager.openManager()) {
        p_.console.print("OpenSCManager failed - " + lastErrorText() + "\n");
        return;
    }
    if (!p_.manager.openService(kServiceName)) {
        p_.console.print("OpenService failed - " + lastErrorText() + "\n");
        return;
    }
    if (p_.manager.requestStop(kServiceName)) {
        p_.console.print(format("Stopping %s.", kServiceName));
        p_.clock.sleepFor(std::chrono::seconds(1));
        while (p_.manager.isStopPending(kServiceName)) {
            p_.console.print(".");
            p_.clock.sleepFor(std::chrono::seconds(1));
        }
        p_.console.print(
            format(p_.manager.isStopped(kServiceName) ? "\n%s stopped.\n" : "\n%s failed to stop.\n", kServiceName));
    }
    if (p_.manager.deleteService(kServiceName))
        p_.console.print(format("%s removed.\n", kServiceName));
    else
        p_.console.print("DeleteService failed - " + lastErrorText() + "\n");
}

void ServiceProgram::cmdDebugService(const std::vector<std::string>& args) {
    p_.console.print(format("Debugging %s.\n", kServiceName));
    std::thread watch;
    if (p_.parentPid) {
        // Checked before anything starts: a parent that is already gone leaves nothing to serve.
        const pid_t parent = parentToWatch(args, p_.parentPid());
        if (parent <= 0 || p_.parentPid() != parent) {
            parentEnded();
            return;
        }
        watchDone_ = false;
        watchDoneFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        watch = std::thread([this, parent] { watchParent(parent); });
    }
    serviceStart();
    if (watch.joinable()) {
        {
            std::lock_guard<std::mutex> lock(watchMutex_);
            watchDone_ = true;
        }
        watchWake_.notify_all();
        if (watchDoneFd_ >= 0) {
            const std::uint64_t one = 1;
            (void)!write(watchDoneFd_, &one, sizeof one);
        }
        watch.join();
        if (watchDoneFd_ >= 0) close(watchDoneFd_);
        watchDoneFd_ = -1;
    }
}

// The keep-alive alone would keep a service whose program was killed running for as long as a
// new instance of the program refreshes the channel, beside that instance's own service, and
// the camera with it.
void ServiceProgram::watchParent(pid_t parent) {
    // Waited for where the system can tell the parent's end; looked at now and then otherwise.
    const int processFd = p_.openProcess && watchDoneFd_ >= 0 ? p_.openProcess(parent) : -1;
    if (processFd >= 0) {
        const bool seen = awaitParentEnd(parent, processFd);
        close(processFd);
        if (seen) return;
    }
    std::unique_lock<std::mutex> lock(watchMutex_);
    while (!watchDone_) {
        if (p_.parentPid() != parent) {
            lock.unlock();
            parentEnded();
            return;
        }
        watchWake_.wait_for(lock, kParentCheckInterval);
    }
}

bool ServiceProgram::awaitParentEnd(pid_t parent, int processFd) {
    // Opened after the first check: a parent that ended in between is caught here.
    while (p_.parentPid() == parent) {
        pollfd fds[2] = {{processFd, POLLIN, 0}, {watchDoneFd_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (fds[1].revents) return true;  // the watch ends
        if (fds[0].revents & (POLLERR | POLLNVAL)) return false;
        if (!fds[0].revents) continue;
        // Ended: this process belongs to another parent a moment later.
        if (p_.parentPid() == parent) return false;
    }
    parentEnded();
    return true;
}

// At once rather than through the loader's stop, which waits out the camera thread's pauses
// (several seconds with the camera on); the process's end releases the camera.
void ServiceProgram::parentEnded() {
    p_.console.print("Parent process ended.\n");
    if (p_.endAtOnce) p_.endAtOnce();
}

void ServiceProgram::onStopSignal() {
    if (debug_) {
        p_.console.print(format("Stopping %s.\n", kServiceName));
        serviceStop();
    } else {
        p_.manager.deliverControl(Control::Stop);
    }
}

void ServiceProgram::onHangup() {
    if (debug_) p_.service.sessionEnding();
}

void ServiceProgram::serviceMain() {
    if (!p_.manager.registerControlHandler(kServiceName, [this](Control c) { serviceCtrlHandler(c); })) return;
    if (reportServiceStatus(State::StartPending, 0, kStartWaitHintMs)) serviceStart();
    reportServiceStatus(State::Stopped, savedError_, 0);
}

void ServiceProgram::serviceCtrlHandler(Control control) {
    if (control == Control::Stop) {
        reportServiceStatus(State::StopPending, 0, 0);
        serviceStop();
        return;
    }
    State current;
    {
        std::lock_guard<std::mutex> lock(statusMutex_);
        current = currentState_;
    }
    reportServiceStatus(current, 0, 0);
}

bool ServiceProgram::reportServiceStatus(State state, std::uint32_t exitCode, std::uint32_t waitHintMs) {
    if (debug_) return true;
    platform::service::Status status;
    {
        std::lock_guard<std::mutex> lock(statusMutex_);
        status.state = currentState_ = state;
        status.acceptsStop = state != State::StartPending;
        status.exitCode = exitCode;
        status.waitHintMs = waitHintMs;
        status.checkpoint = (state == State::Running || state == State::Stopped) ? 0 : checkpoint_++;
    }
    const bool ok = p_.manager.setStatus(status);
    if (!ok) reportEventLogError("SetServiceStatus");
    return ok;
}

void ServiceProgram::reportEventLogError(const std::string& text) {
    if (debug_) return;
    savedError_ = static_cast<std::uint32_t>(p_.manager.lastError());
    char first[114];
    std::snprintf(first, sizeof first, "%s error: %d", kServiceName, static_cast<int>(savedError_));
    p_.manager.reportError(kServiceName, {first, text});
}

void ServiceProgram::sessionThread() {
    p_.console.print("Start ThreadFunctionWinProc.\n");
    std::unique_ptr<SessionEndWatch> watch = p_.sessionWatch ? p_.sessionWatch() : nullptr;
    if (watch) {
        {
            std::lock_guard<std::mutex> lock(sessionMutex_);
            sessionWatch_ = watch.get();
        }
        // An interrupt that came before the watch began finds `running` clear already.
        if (p_.service.running) watch->watch(p_.service.running, [this] { p_.service.sessionEnding(); });
        std::lock_guard<std::mutex> lock(sessionMutex_);
        sessionWatch_ = nullptr;
        return;
    }
    // Nothing to watch (no logind): not a failure, the service goes on.
    std::unique_lock<std::mutex> lock(sessionMutex_);
    sessionWake_.wait(lock, [this] { return !p_.service.running; });
}

void ServiceProgram::wakeSessionThread() {
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        if (sessionWatch_) sessionWatch_->interrupt();
    }
    sessionWake_.notify_all();
}

void ServiceProgram::serviceStart() {
    if (p_.channel.getBlockStartStatus() == 2) return;  // the session is ending
    std::thread session, loader;
    [&] {
        if (!reportServiceStatus(State::StartPending, 0, kStartWaitHintMs)) return;
        stopEvent_ = false;
        for (int i = 0; i < 3; ++i)
            if (!reportServiceStatus(State::StartPending, 0, kStartWaitHintMs)) return;
        if (!reportServiceStatus(State::Running, 0, 0)) return;
        p_.service.running = true;
        try {
            session = std::thread([this] { sessionThread(); });
            loader = std::thread([this] { p_.service.loaderThread(); });
        } catch (const std::system_error&) {
            reportEventLogError("Unable to create loader thread");
            return;
        }
        loader.join();
    }();
    {
        std::lock_guard<std::mutex> lock(sessionMutex_);
        p_.service.running = false;
    }
    wakeSessionThread();
    if (loader.joinable()) loader.join();
    if (session.joinable()) session.join();
}

void ServiceProgram::serviceStop() {
    p_.service.running = false;
    stopEvent_ = true;
}

}  // namespace camservice
