#pragma once
// The outside telemetry library's three entry points. UTF-16 texts are char16_t on Linux.

#include <cstdint>

#if defined(TRAK_BUILDING)
#define TRAK_API __attribute__((visibility("default")))
#else
#define TRAK_API
#endif

extern "C" {

// Receives the library's result code for one event.
typedef void (*TrakEventCallback)(int32_t resultCode);

// One key/value pair: a key pointer followed by a value pointer.
struct TrakPair {
    const char16_t* key;
    const char16_t* value;
};

// Returns 0 when the library is ready to track events.
TRAK_API int32_t initialize(int32_t reserved0, const char16_t* appKey, const char16_t* version, int32_t reserved1,
                            intptr_t reserved2, const char16_t* loadMode, const char16_t* extra, int32_t reserved3,
                            int32_t reserved4, int32_t reserved5);

TRAK_API void trackEventWithCallback(const char16_t* category, const char16_t* action, int32_t reserved0,
                                     int32_t reserved1, int32_t pairCount, const TrakPair* pairs,
                                     TrakEventCallback callback);

TRAK_API void finish(bool flush);
}
