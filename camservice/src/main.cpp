// Camsvc: the camera frame service program over the real capture library and frame channel.
#include "camservice/ServiceProgram.h"
#include "framechannel/FrameChannel.h"
#include "framechannel/Txcam.h"
#include "platform/NamedEvent.h"
#include "platform/Process.h"
#include "platform/ProgramStart.h"
#include "platform/SessionEnd.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace camservice;

// Forwards each ServiceChannel call to the matching Txcam frame channel function, and holds the
// request event named by the channel's global names.
class ExportChannel : public ServiceChannel {
public:
    int getBlockStartStatus() override { return TxcamGetBlockStartStatus(); }
    void setBlockStartStatus(int s) override { TxcamSetBlockStartStatus(s); }
    int getKeepaliveTs() override { return TxcamGetKeepaliveTS(); }
    void setBackendStatus(int s) override { TxcamSetBackendStatus(s); }
    int settingFlagFps() override { return TxcamSettingFlagFPS(); }
    int getFps() override { return TxcamGetFPS(); }
    int cameraStatus() override { return TxcamCameraStatus(); }
    void setProcReady(int r) override { TxcamSetProcReady(r); }
    bool addImage(const void* d, std::uint64_t s, int w, int h, std::uint64_t t) override {
        return TxcamAddImage(d, s, w, h, t);
    }
    bool addImageFrom(std::uint64_t s, int w, int h, std::uint64_t t, const Writer& write) override {
        return TxcamAddImageFrom(
            s, w, h, t,
            [](void* context, void* slot, std::uint64_t) {
                // The Writer travels as the untyped context pointer; this capture-free trampoline
                // casts it back and hands it the slot as bytes, leaving the size argument unused,
                // and the const_cast below only lets the Writer pass through that pointer.
                return (*static_cast<const Writer*>(context))(static_cast<std::uint8_t*>(slot));
            },
            const_cast<Writer*>(&write));
    }
    bool createRequestEvent() override {
        // Replaces any event held before; returns false when no event could be created.
        event_ = platform::NamedEvent::create(framechannel::ChannelNames::global().event);
        return event_ != nullptr;
    }
    void resetRequestEvent() override {
        if (event_) event_->reset();
    }
    void closeRequestEvent() override { event_.reset(); }

private:
    // Owned here and released by closeRequestEvent or when the channel is destroyed.
    std::unique_ptr<platform::NamedEvent> event_;
};

class LogindWatch : public SessionEndWatch {
public:
    explicit LogindWatch(std::unique_ptr<platform::SessionEndWatcher> w) : watcher_(std::move(w)) {}
    // Woken by the bus or by interrupt; the long wait is only a safety net.
    void watch(const std::atomic<bool>& running, const std::function<void()>& onEnd) override {
        // The running flag is rechecked at least every five seconds, so clearing it ends the loop
        // even without an interrupt; onEnd runs once for each wait that reports an end.
        while (running)
            if (watcher_->waitForEnd(std::chrono::seconds(5))) onEnd();
    }
    void interrupt() override { watcher_->interrupt(); }

private:
    std::unique_ptr<platform::SessionEndWatcher> watcher_;
};

// The capture library's entry points in CaptureApi's field order, the same order the test fakes
// fill.
const CaptureApi kCamgrab = {
    config_camera,         config_camera_sz,     get_config,        get_config_sz,          register_callback,
    start_camera_pipeline, stop_camera_pipeline, get_camera_status, register_view_callback, write_frame};

}  // namespace

int main(int argc, char** argv) {
    platform::beginProgram(argc, argv);
    // An exception that escapes anywhere ends the process at once.
    std::set_terminate([] { _exit(-1); });

    // Stop and hang-up arrive on one thread of their own, never inside other code.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGHUP);
    // Blocking before any thread exists lets every thread started later inherit the mask, so the
    // three signals are taken only by sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    ExportChannel channel;
    auto manager = platform::service::systemServiceManager();
    FrameService service(channel, kCamgrab, systemClock(), standardOutput());
    // After the shared objects come, in order, the session-end watch factory (null when no session
    // watcher connects), the program path, the parent pid, the immediate end and the process-end
    // opener.
    ServiceProgram program({*manager, standardOutput(), systemClock(), channel, service,
                            []() -> std::unique_ptr<SessionEndWatch> {
                                auto w = platform::SessionEndWatcher::connect();
                                if (!w) return nullptr;
                                return std::make_unique<LogindWatch>(std::move(w));
                            },
                            [] {
                                const std::string folder = platform::executableFolder();
                                char buf[4096];
                                const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
                                // An empty path, which installService reports as a failure, when
                                // the executable folder is unknown or readlink fails; readlink
                                // adds no terminator, so its returned length bounds the string.
                                return folder.empty() || n <= 0 ? std::string()
                                                                : std::string(buf, static_cast<std::size_t>(n));
                            },
                            [] { return getppid(); }, [] { std::quick_exit(0); }, platform::openProcessEnd});

    // Captures program by reference, which stays valid because main never returns before
    // std::exit.
    std::thread([&program, signals] {
        for (;;) {
            int sig = 0;
            // A failed wait is retried; SIGHUP goes to onHangup, SIGINT and SIGTERM to
            // onStopSignal.
            if (sigwait(&signals, &sig) != 0) continue;
            if (sig == SIGHUP)
                program.onHangup();
            else
                program.onStopSignal();
        }
    }).detach();

    const std::vector<std::string> args(argv, argv + argc);
    // Returns once the chosen mode has finished, unless a parent's end has already ended the
    // process at once.
    const int code = program.run(args);
    // A normal exit, so that the frame channel's unload runs and, when the service is the last
    // to leave, clears the frames; the signal thread, blocked in sigwait, ends with the process.
    std::exit(code);
}
