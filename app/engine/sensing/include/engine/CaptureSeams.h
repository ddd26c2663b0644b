#pragma once
// What the capture thread needs of the world, as small interfaces: the frame channel to the
// camera frame service, the service process itself and the time sources. The program supplies
// the real ones (libFrameshm through framechannel/Txcam.h, the signed Camsvc beside the program,
// the system clocks); tests supply in-process fakes and step time.

#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace platform {
class ChildProcess;
class SignatureBinding;
}  // namespace platform

// The desktop program's side of the frame channel (the Txcam calls of the same meaning).
class FrameChannel {
public:
    virtual ~FrameChannel() = default;
    virtual bool startCamera() = 0;
    virtual bool stopCamera() = 0;
    virtual void setFps(int fps) = 0;
    virtual int procReady() = 0;  // 1 once per service loader pass, read-and-clear
    // *size holds the capacity of dst on entry; a larger frame is discarded (false).
    virtual bool getImage(void* dst, std::uint64_t* size, int* width, int* height, std::uint64_t* timestamp) = 0;
    virtual int backendStatus() = 0;
    virtual int blockStartStatus() = 0;
};

// The camera frame service process.
class FrameServiceControl {
public:
    virtual ~FrameServiceControl() = default;
    // False when the program's signature check refuses it (nothing started). True otherwise,
    // also when the start itself failed.
    virtual bool launch() = 0;
    // Terminates and reaps the running service; nothing without one.
    virtual void stop() = 0;
    // A service was started and has not ended.
    virtual bool alive() = 0;
    // Why the last launch's service is not running, as it said so (what the loader or the service
    // wrote on its standard error, every line of it) or why it could not be started; outside
    // text, raw. Empty when unknown.
    virtual std::string endReason() { return {}; }
};

// Time of the capture thread: the monotonic program clock (ms) of the stall and back-end timers
// and of the frame pacing, and plain sleeps. A calendar clock set back or forward must not change
// when the service is restarted.
class CaptureClock {
public:
    virtual ~CaptureClock() = default;
    virtual qint64 programMs() = 0;
    virtual void sleepMs(qint64 ms) = 0;
    static CaptureClock& system();
};

// "Camsvc -debug -parent <this process's pid>" beside the program (or at the given path), copied
// once into a sealed memory file whose signature is checked (by the process's signature binding,
// or the one given) and which is started; it ends with this process. Its standard error is read
// for the first line, which tells why it ended.
class SignedFrameService : public FrameServiceControl {
public:
    explicit SignedFrameService(std::string programPath = defaultProgramPath(),
                                platform::SignatureBinding* binding = nullptr);
    ~SignedFrameService() override;
    static std::string defaultProgramPath();

    bool launch() override;
    void stop() override;
    bool alive() override;
    std::string endReason() override;

private:
    const std::string programPath_;
    platform::SignatureBinding* const binding_;
    std::mutex mutex_;  // the camera manager's destructor stops the service from the GUI thread
    std::unique_ptr<platform::ChildProcess> child_;
    std::string startFailure_;  // why a checked program could not be started
};

struct CaptureEnvironment {
    FrameChannel* channel = nullptr;               // not owned; none: the capture loop ends at once
    std::shared_ptr<FrameServiceControl> service;  // none: SignedFrameService
    CaptureClock* clock = nullptr;                 // none: CaptureClock::system()
    std::string shutterReferencePath;              // empty: shelterOff.png beside the program
};
