#pragma once
// Senzo444 (frame selector), Senzo44 (colour converter), Senzo4444 (scaler).

#include "Pipeline.h"

#include <optional>

namespace camgrab {

class Senzo444 : public Senzo22 {
public:
    bool init(const void* params) override;
    void stop() override {}
    // Passes a frame by count, by elapsed time on the monotonic clock (the first frame of a
    // build always), or by the predicate; a passing frame is held until the next push.
    bool push(FrameHandle& frame) override;
    bool pull(FrameHandle& out) override;
    std::uint64_t intervalMs() const { return params_.intervalMs; }

private:
    SelectorParams params_;
    std::uint64_t counter_ = 0;
    std::optional<std::uint64_t> lastPass_;  // none: no frame has passed by interval yet
    bool passed_ = false;
    FrameHandle held_;
};

// Target 29 takes 32-bit frames (34, or 32 after scaling) to blue-green-red; target 32 copies a
// code-34 frame for the scaler.
class Senzo44 : public Senzo22 {
public:
    bool init(const void* params) override;
    void stop() override;
    bool push(FrameHandle& frame) override;
    bool pull(FrameHandle& out) override;

private:
    std::int32_t target_ = kCodeBgr24;
    std::uint64_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;
    Senzo33 out_;
    bool accepted_ = false;
};

class Senzo4444 : public Senzo22 {
public:
    bool init(const void* params) override;
    void stop() override;
    bool push(FrameHandle& frame) override;
    bool pull(FrameHandle& out) override;

private:
    ScalerParams params_;
    std::vector<std::uint8_t> buffer_;
    Senzo33 out_;
    bool accepted_ = false;
};

}  // namespace camgrab
