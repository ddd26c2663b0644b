#pragma once
// The shared section, byte for byte: both programs map it and must agree on every offset.

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace framechannel {

constexpr std::uint64_t kSlotSize = 20167704;  // largest frame: one pooled capture buffer
constexpr std::uint64_t kRingCapacity = 2;
constexpr std::int32_t kInitialFps = 5;

struct FrameRingEntry {
    std::uint64_t slot;  // index of the slot it describes, never an address
    std::uint64_t size;
    std::int32_t width;
    std::int32_t height;
    std::int64_t timestamp;
};

// Status words are single atomics read and written without the mutex; the ring fields below
// are touched only with the mutex held, and are never trusted: the peer may be broken.
struct SharedFrameArea {
    std::atomic<std::uint8_t> fpsChanged;
    std::atomic<std::uint8_t> procReady;
    std::uint8_t padding0[2];
    std::atomic<std::int32_t> keepaliveTs;
    std::atomic<std::int32_t> blockStartStatus;
    std::atomic<std::int32_t> cameraStatus;
    std::atomic<std::int32_t> fps;
    std::atomic<std::int32_t> backendStatus;
    std::uint8_t reserved0[8];
    std::uint8_t slots[kRingCapacity][kSlotSize];
    std::uint64_t ringCapacity;
    std::uint8_t reserved1[8];
    std::uint8_t ringFull;
    std::uint8_t padding1[3];
    std::int32_t readIndex;
    std::int32_t writeIndex;
    std::uint8_t padding2[4];
    FrameRingEntry entries[kRingCapacity];
};

static_assert(std::atomic<std::uint8_t>::is_always_lock_free && sizeof(std::atomic<std::uint8_t>) == 1);
static_assert(std::atomic<std::int32_t>::is_always_lock_free && sizeof(std::atomic<std::int32_t>) == 4);
static_assert(sizeof(FrameRingEntry) == 32);
static_assert(offsetof(FrameRingEntry, size) == 8);
static_assert(offsetof(FrameRingEntry, width) == 16);
static_assert(offsetof(FrameRingEntry, height) == 20);
static_assert(offsetof(FrameRingEntry, timestamp) == 24);
static_assert(offsetof(SharedFrameArea, fpsChanged) == 0x00);
static_assert(offsetof(SharedFrameArea, procReady) == 0x01);
static_assert(offsetof(SharedFrameArea, keepaliveTs) == 0x04);
static_assert(offsetof(SharedFrameArea, blockStartStatus) == 0x08);
static_assert(offsetof(SharedFrameArea, cameraStatus) == 0x0C);
static_assert(offsetof(SharedFrameArea, fps) == 0x10);
static_assert(offsetof(SharedFrameArea, backendStatus) == 0x14);
static_assert(offsetof(SharedFrameArea, reserved0) == 0x18);
static_assert(offsetof(SharedFrameArea, slots) == 0x20);
static_assert(offsetof(SharedFrameArea, slots) + kSlotSize == 0x133BC38);
static_assert(offsetof(SharedFrameArea, ringCapacity) == 0x2677850);
static_assert(offsetof(SharedFrameArea, reserved1) == 0x2677858);
static_assert(offsetof(SharedFrameArea, ringFull) == 0x2677860);
static_assert(offsetof(SharedFrameArea, readIndex) == 0x2677864);
static_assert(offsetof(SharedFrameArea, writeIndex) == 0x2677868);
static_assert(offsetof(SharedFrameArea, entries) == 0x2677870);
static_assert(offsetof(SharedFrameArea, entries) + sizeof(FrameRingEntry) == 0x2677890);
static_assert(sizeof(SharedFrameArea) == 0x26778B0 && sizeof(SharedFrameArea) == 40335536);

}  // namespace framechannel
