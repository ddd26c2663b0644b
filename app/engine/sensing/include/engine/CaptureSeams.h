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
}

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
// once into a sealed memory file whose signature is checked and which is started; it ends with
// this process.
class SignedFrameService : public FrameServiceControl {
public:
    explicit SignedFrameService(std::string programPath = defaultProgramPath());
    ~SignedFrameService() override;
    static std::string defaultProgramPath();

    bool launch() override;
    void stop() override;
    bool alive() override;

private:
    const std::string programPath_;
    std::mutex mutex_;  // the camera manager's destructor stops the service from the GUI thread
    std::unique_ptr<platform::ChildProcess> child_;
};

struct CaptureEnvironment {
    FrameChannel* channel = nullptr;               // not owned; none: the capture loop ends at once
    std::shared_ptr<FrameServiceControl> service;  // none: SignedFrameService
    CaptureClock* clock = nullptr;                 // none: CaptureClock::system()
    std::string shutterReferencePath;              // empty: shelterOff.png beside the program
};
