#include "engine/CaptureSeams.h"

#include "platform/SignatureCheck.h"
#include "platform/Process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
class SystemCaptureClock : public CaptureClock {
public:
    qint64 programMs() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }
    void sleepMs(qint64 ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
}  // namespace

CaptureClock& CaptureClock::system() {
    static SystemCaptureClock clock;
    return clock;
}

SignedFrameService::SignedFrameService(std::string programPath, platform::SignatureBinding* binding)
    : programPath_(std::move(programPath)), binding_(binding) {}

SignedFrameService::~SignedFrameService() { stop(); }

std::string SignedFrameService::defaultProgramPath() { return platform::executableFolder() + "/Camsvc"; }

bool SignedFrameService::launch() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (child_) child_->terminate();
    child_.reset();
    startFailure_.clear();
    // Started from a sealed copy that passed the check: a file rewritten meanwhile never runs.
    // It watches this process and ends with it, also when this process is killed.
    std::int32_t status = -1;
    const platform::Argv argv{programPath_, "-debug", "-parent", std::to_string(getpid())};
    platform::StartOptions options;
    options.keepErrorText = true;
    child_ = binding_ ? platform::startIfSigned(*binding_, programPath_, argv, options, &status)
                      : platform::startIfSigned(programPath_, argv, options, &status);
    if (status != 0) return false;
    if (!child_) startFailure_ = std::string("it could not be started: ") + std::strerror(errno);
    // False means "refused by the signature check", which ends the capture loop. A start that
    // failed after a good check leaves no child: alive() is false at once, so the readiness wait
    // ends early and counts as a back-end failure, which restarts and in the end reports it.
    return true;
}

void SignedFrameService::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (child_) child_->terminate();
    child_.reset();
}

bool SignedFrameService::alive() {
    std::lock_guard<std::mutex> lock(mutex_);
    return child_ && child_->running();
}

std::string SignedFrameService::endReason() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!child_) return startFailure_;
    if (child_->running()) return {};
    // It has ended: what it wrote is in the pipe, unless something it left behind holds it open.
    return child_->errorText(std::chrono::milliseconds(500)).value_or("");
}
