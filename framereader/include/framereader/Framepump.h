#pragma once
// Framepump: reads camera frames for the capture library. The caller picks the source group,
// the source and the format through chooser callbacks, receives frames through a frame
// callback on the library's reader thread and progress text through a logger callback, and
// polls a status code.
//
// Status codes (GetMCStatus): 0 loaded, 1 frame handled, 2 start entered, 3 no source group,
// 4 kind not supported, 5 stopped, 6 frame without picture, 7 capture start failed.
//
// Calling order: SetLoggerCallback, the three chooser setters, InitScenario(2, user, raw, null)
// (blocks until the reader has started or the start gave up; up to about five seconds longer
// when no camera is present), GetMCStatus from any thread, FinitScenario (blocks until the
// reader has stopped; no callback runs after it returns). InitScenario and FinitScenario must
// not run at the same time. The slots may be replaced from any thread at any time.

#include <cstddef>
#include <cstdint>

#if defined(FRAMEPUMP_BUILDING)
#define FRAMEPUMP_API __attribute__((visibility("default")))
#else
#define FRAMEPUMP_API
#endif

extern "C" {

// Raw frames: width and height in pixels, pixelFormat 87 Bgra8 (every colour reader), 57 Gray16
// (16-bit infrared, depth), 62 Gray8 (8-bit infrared); data is the locked bitmap buffer, size its
// capacity (row stride x height, stride not passed). Valid only during the call.
// Converted frames: width and height of the displayable image, pixelFormat 1, data null, size 0.
typedef void (*FrameCallback)(void* user, std::uint32_t width, std::uint32_t height, std::int32_t pixelFormat,
                              std::uint8_t* data, std::uint32_t size);

// One finished log line, NUL-terminated UTF-16, valid only during the call.
typedef void (*LoggerCallback)(char16_t* line);

// Texts are UTF-16, NUL-terminated, cut to 259 characters.
struct FrameSourceEntry {
    char16_t id[260];           // group: device identifier; source: source identifier
    char16_t displayName[260];  // group: display name; source: "<kind> <stream type>"
};

struct FrameFormatEntry {
    std::int32_t width;   // 0 without a video description
    std::int32_t height;  // 0 likewise
    std::int32_t fps;     // numerator / denominator (unsigned division); 0 without a rate or denominator
    char16_t majorType[260];
    char16_t subtype[260];
    char16_t display[260];  // "majorType | subtype | W x H | Nfps"
};

static_assert(sizeof(FrameSourceEntry) == 1040, "FrameSourceEntry layout");
static_assert(offsetof(FrameSourceEntry, displayName) == 520, "FrameSourceEntry layout");
static_assert(sizeof(FrameFormatEntry) == 1572, "FrameFormatEntry layout");
static_assert(offsetof(FrameFormatEntry, height) == 4, "FrameFormatEntry layout");
static_assert(offsetof(FrameFormatEntry, fps) == 8, "FrameFormatEntry layout");
static_assert(offsetof(FrameFormatEntry, majorType) == 12, "FrameFormatEntry layout");
static_assert(offsetof(FrameFormatEntry, subtype) == 532, "FrameFormatEntry layout");
static_assert(offsetof(FrameFormatEntry, display) == 1052, "FrameFormatEntry layout");

// Group and source choosers return a 0-based index; an index outside the list ends the start.
typedef std::int32_t (*SelectFrameSourceCallback)(void* user, const FrameSourceEntry* entries, std::uint64_t count);
// Format chooser: a 0-based index, or -1 to keep the source's current format.
typedef std::int32_t (*SelectFrameFormatCallback)(void* user, const FrameFormatEntry* entries, std::uint64_t count);

// Scenario 1: colour, depth and infrared readers of a group at once; any other value: the one
// source chosen through the callbacks.
FRAMEPUMP_API void InitScenario(std::int32_t scenario, void* user, FrameCallback raw, FrameCallback converted);
FRAMEPUMP_API void FinitScenario();
FRAMEPUMP_API std::int32_t GetMCStatus();
FRAMEPUMP_API void SetLoggerCallback(LoggerCallback logger);
FRAMEPUMP_API void SetSelectFrameSourceGroupModel(SelectFrameSourceCallback chooser);
FRAMEPUMP_API void SetSelectFrameSourceInfoModel(SelectFrameSourceCallback chooser);
FRAMEPUMP_API void SetSelectFrameFormatModel(SelectFrameFormatCallback chooser);

// Keeping a frame without copying it (the capture library's way to hand a frame on). Inside a
// raw-frame callback, HoldFrame(data) gives a hold on the frame being delivered on that thread:
// its bytes at data stay readable, unchanged, after the callback has returned, until
// ReleaseFrame (from any thread). Null outside a raw-frame callback or when data is not that
// frame's buffer. A hold keeps the camera's memory from reuse: release it soon.
typedef struct FrameHold FrameHold;
FRAMEPUMP_API FrameHold* HoldFrame(const std::uint8_t* data);
FRAMEPUMP_API void ReleaseFrame(FrameHold* hold);

}  // extern "C"
