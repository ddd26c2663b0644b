#pragma once
// The frame channel between the desktop program (TorvexSenzo) and the camera frame service
// (Camsvc): a two-slot frame ring and a few status words in one shared section.
//
// The library loads only into a program named exactly TorvexSenzo or Camsvc whose signature
// validates; any other host does not start.
//
// Calls marked "keep-alive" refresh the time stamp by which the service notices that the
// desktop program has gone (monotonic seconds, low 32 bits).

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TXCAM_EXPORT __attribute__((visibility("default")))

// Desktop program.
// Asks for the camera (keep-alive); empties the ring; false when the service's request event
// does not exist yet (the request stands anyway).
TXCAM_EXPORT bool TxcamStartCamera(void);
// Asks for the camera to stop (keep-alive) and empties the ring; false without the event.
TXCAM_EXPORT bool TxcamStopCamera(void);
// Wanted frame rate (keep-alive).
TXCAM_EXPORT void TxcamSetFPS(int fps);
// 1 once after each pass of the service's loader loop, else 0 (keep-alive).
TXCAM_EXPORT int TxcamGetProcReady(void);
// Takes the oldest frame (keep-alive). *size holds the capacity of dst on entry. False when the
// ring is empty or locked for 1000 ms, and when the frame is larger than the capacity (the frame
// is then discarded and its size written to *size).
TXCAM_EXPORT bool TxcamGetImage(void* dst, uint64_t* size, int* width, int* height, uint64_t* timestamp);

// Camera frame service.
// Stores a frame of width x height x 3 bytes; false when it does not fit a slot, when the ring
// is full (the frame is dropped) or locked for 1000 ms. A timestamp of 0 becomes the calendar
// time in seconds.
TXCAM_EXPORT bool TxcamAddImage(const void* data, uint64_t size, int width, int height, uint64_t timestamp);
// The same, with the frame's bytes written straight into the slot by write(context, slot, size)
// under the lock, only when the ring has room (no copy in between); false, storing nothing,
// when write returns false.
TXCAM_EXPORT bool TxcamAddImageFrom(uint64_t size, int width, int height, uint64_t timestamp,
                                    bool (*write)(void* context, void* slot, uint64_t size), void* context);
TXCAM_EXPORT int TxcamCameraStatus(void);
TXCAM_EXPORT int TxcamGetBackendStatus(void);
TXCAM_EXPORT void TxcamSetBackendStatus(int status);
// 1 while a frame-rate request waits; not cleared here.
TXCAM_EXPORT int TxcamSettingFlagFPS(void);
// Clears the request flag, then returns the wanted rate.
TXCAM_EXPORT int TxcamGetFPS(void);
TXCAM_EXPORT void TxcamSetProcReady(int ready);
TXCAM_EXPORT int TxcamGetKeepaliveTS(void);
// 0 unset, 1 the loader has started, 2 the user session is ending. A shared 0 is first
// replaced by this process's last value given to TxcamSetBlockStartStatus.
TXCAM_EXPORT int TxcamGetBlockStartStatus(void);
TXCAM_EXPORT void TxcamSetBlockStartStatus(int status);
// "@@@@ " + text + line end on standard output.
TXCAM_EXPORT void TxcamDebugLog(const char* text);

#undef TXCAM_EXPORT

#ifdef __cplusplus
}
#endif
