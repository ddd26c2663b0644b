#pragma once
// Service control and event log for a program that can run as a background service: a systemd
// user unit stands in for the installed service, sd_notify for status reports, syslog for the
// event log. A recording fake (RecordingServiceManager) lets tests see every call.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::service {

enum class State { Stopped, StartPending, StopPending, Running };
enum class Control { Stop, Interrogate };

struct Status {
    State state = State::Stopped;
    bool acceptsStop = false;
    std::uint32_t exitCode = 0;
    std::uint32_t serviceExitCode = 0;
    std::uint32_t checkpoint = 0;
    std::uint32_t waitHintMs = 0;
};

using ServiceMain = std::function<void(const std::vector<std::string>& args)>;
using ControlHandler = std::function<void(Control)>;

// Every call that can fail leaves its reason in lastError() (an errno value).
class ServiceManager {
public:
    virtual ~ServiceManager() = default;

    // "Open the service control manager": the unit folder can be used.
    virtual bool openManager() = 0;
    // Creates the unit; `command` is the program path as it should be started (already quoted).
    virtual bool createService(const std::string& name, const std::string& displayName, const std::string& command) = 0;
    virtual bool openService(const std::string& name) = 0;
    // True when a stop request was accepted (the service was running).
    virtual bool requestStop(const std::string& name) = 0;
    virtual bool isStopPending(const std::string& name) = 0;
    virtual bool isStopped(const std::string& name) = 0;
    virtual bool deleteService(const std::string& name) = 0;

    // Runs `serviceMain` when the service manager started this process; false otherwise.
    virtual bool runDispatcher(const std::string& name, const ServiceMain& serviceMain,
                               const std::vector<std::string>& args) = 0;
    virtual bool registerControlHandler(const std::string& name, ControlHandler handler) = 0;
    // Delivers a control to the registered handler (the stop request arrives as SIGTERM).
    virtual void deliverControl(Control control) = 0;
    virtual bool setStatus(const Status& status) = 0;
    // One error event with its strings.
    virtual void reportError(const std::string& source, const std::vector<std::string>& strings) = 0;

    virtual int lastError() const = 0;
};

// The systemd user manager: units in $XDG_CONFIG_HOME/systemd/user, stop and state queries over
// the user bus when there is one, status through sd_notify, events through syslog.
std::unique_ptr<ServiceManager> systemServiceManager();

// Text of an error code: "<message> (0x<code>)", as the service prints it.
std::string errorText(int code);

// The unit file text for a program path (quoted and escaped for systemd).
std::string unitFileText(const std::string& description, const std::string& quotedCommand);

class RecordingServiceManager : public ServiceManager {
public:
    struct Call {
        std::string what;  // "createService", "setStatus", "reportError", ...
        std::vector<std::string> args;
        Status status;
    };

    bool openManager() override;
    bool createService(const std::string& name, const std::string& displayName, const std::string& command) override;
    bool openService(const std::string& name) override;
    bool requestStop(const std::string& name) override;
    bool isStopPending(const std::string& name) override;
    bool isStopped(const std::string& name) override;
    bool deleteService(const std::string& name) override;
    bool runDispatcher(const std::string& name, const ServiceMain& serviceMain,
                       const std::vector<std::string>& args) override;
    bool registerControlHandler(const std::string& name, ControlHandler handler) override;
    void deliverControl(Control control) override;
    bool setStatus(const Status& status) override;
    void reportError(const std::string& source, const std::vector<std::string>& strings) override;
    int lastError() const override { return lastError_; }

    std::vector<Call> calls() const;
    std::vector<Status> statuses() const;

    // Behaviour the test chooses.
    bool managerAvailable = true;
    bool startedByManager = false;
    bool serviceInstalled = false;
    bool serviceRunning = false;
    int stopPendingPolls = 0;  // isStopPending answers true this many times
    bool failStatus = false;

private:
    void record(std::string what, std::vector<std::string> args = {}, Status status = {});
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    ControlHandler handler_;
    int lastError_ = 0;
};

}  // namespace platform::service
