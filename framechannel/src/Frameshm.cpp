// The library's exports over the one per-process channel, and the load-time host check.
#include "framechannel/Txcam.h"

#include "HostCheck.h"
#include "framechannel/FrameChannel.h"
#include "platform/LogText.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

using framechannel::FrameChannel;

FrameChannel* gChannel = nullptr;

// A host the library refuses does not start, like a program whose library fails to load.
constexpr int kRefusedExitCode = 127;

[[noreturn]] void refuseLoad(const std::string& why) {
    std::fprintf(stderr, "Frameshm: %s\n", platform::shownText(why).c_str());
    std::fflush(stderr);
    _exit(kRefusedExitCode);
}

// The channel stays mapped (other threads may still call in while the process ends), but the
// last process out leaves no frame and no file behind.
void leaveChannel() {
    static std::atomic<bool> left{false};
    if (!gChannel || left.exchange(true)) return;
    gChannel->closeChannelObjects();
    gChannel->clearSectionIfLast();
}

__attribute__((constructor)) void onLoad() {
    // The section first, then the host check.
    std::string why;
    gChannel = FrameChannel::open(framechannel::ChannelNames::global(), framechannel::ChannelClock::system(),
                                  framechannel::kLockTimeout, &why)
                   .release();
    if (!gChannel) refuseLoad("the shared frame section cannot be mapped: " + why);
    if (!framechannel::hostIsAllowed()) refuseLoad("this program may not load the frame channel");
    // An end at once (quick_exit) runs no library destructor.
    std::at_quick_exit(leaveChannel);
}

__attribute__((destructor)) void onUnload() { leaveChannel(); }

}  // namespace

extern "C" {

bool TxcamStartCamera(void) { return gChannel->startCamera(); }
bool TxcamStopCamera(void) { return gChannel->stopCamera(); }
void TxcamSetFPS(int fps) { gChannel->setFps(fps); }
int TxcamGetProcReady(void) { return gChannel->getProcReady(); }
bool TxcamGetImage(void* dst, uint64_t* size, int* width, int* height, uint64_t* timestamp) {
    return gChannel->getImage(dst, size, width, height, timestamp);
}
bool TxcamAddImage(const void* data, uint64_t size, int width, int height, uint64_t timestamp) {
    return gChannel->addImage(data, size, width, height, timestamp);
}
bool TxcamAddImageFrom(uint64_t size, int width, int height, uint64_t timestamp,
                       bool (*write)(void* context, void* slot, uint64_t size), void* context) {
    if (!write) return false;
    return gChannel->addImageFrom(size, width, height, timestamp,
                                  [&](void* slot) { return write(context, slot, size); });
}
int TxcamCameraStatus(void) { return gChannel->cameraStatus(); }
int TxcamGetBackendStatus(void) { return gChannel->getBackendStatus(); }
void TxcamSetBackendStatus(int status) { gChannel->setBackendStatus(status); }
int TxcamSettingFlagFPS(void) { return gChannel->settingFlagFps(); }
int TxcamGetFPS(void) { return gChannel->getFps(); }
void TxcamSetProcReady(int ready) { gChannel->setProcReady(ready); }
int TxcamGetKeepaliveTS(void) { return gChannel->getKeepaliveTs(); }
int TxcamGetBlockStartStatus(void) { return gChannel->getBlockStartStatus(); }
void TxcamSetBlockStartStatus(int status) { gChannel->setBlockStartStatus(status); }
// The caller's text may come from anywhere: one line, cleaned.
void TxcamDebugLog(const char* text) {
    std::printf("@@@@ %s\n", platform::shownText(text ? text : "").c_str());
    std::fflush(stdout);
}

}  // extern "C"
