#pragma once
// Senzo444 (frame selector), Senzo44 (colour converter), Senzo4444 (scaler).

#include "Pipeline.h"

namespace camgrab {

// The interval rule of a selector: a frame passes when the interval has gone by since the last
// one that passed (the first always passes).
class RateWindow {
public:
    explicit RateWindow(std::uint64_t intervalMs) : intervalMs_(intervalMs) {}
    // A frame pushed at `now`: true when it passes, which starts the next interval.
    bool pass(std::uint64_t now);
    // Whether a frame at `now` would be refused, without changing anything.
    bool refuses(std::uint64_t now) const;
    // Milliseconds from `now` until a frame would pass; 0 when one would pass now.
    std::uint64_t waitMs(std::uint64_t now) const;
    std::uint64_t intervalMs() const { return intervalMs_; }

private:
    static constexpr std::uint64_t kNone = ~0ULL;  // nothing has passed yet
    const std::uint64_t intervalMs_;
    std::atomic<std::uint64_t> lastPass_{kNone};
};

class Senzo444 : public Senzo22 {
public:
    bool init(const void* params) override;
    void stop() override {}
    // Passes a frame by count, by elapsed time on the monotonic clock (the first frame of a
    // build always), or by the predicate; a passing frame is held until the next push.
    bool push(FrameHandle& frame) override;
    bool pull(FrameHandle& out) override;
    std::uint64_t intervalMs() const { return params_.intervalMs; }
    // The interval rule when it is the selector's only rule (what it refuses is then known
    // before a frame reaches it); null otherwise.
    std::shared_ptr<const RateWindow> rateWindow() const;

private:
    SelectorParams params_;
    std::uint64_t counter_ = 0;
    std::shared_ptr<RateWindow> window_;  // null: no interval rule
    bool passed_ = false;
    FrameHandle held_;
};

// Target 29 takes 32-bit frames (34, or 32 after scaling) to blue-green-red; target 32 copies a
// code-34 frame for the scaler. A frame it accepts is held and converted only when it is asked
// for: into its own buffer by pull, or straight to where the receiver wants it by writeTo, so a
// frame nobody takes is never converted.
class Senzo44 : public Senzo22 {
public:
    bool init(const void* params) override;
    void stop() override;
    bool push(FrameHandle& frame) override;
    bool pull(FrameHandle& out) override;

    // The accepted frame before its conversion, and what it becomes; false when none.
    bool pending(Senzo33& input, Senzo33& output) const;
    // Converts the accepted frame, while it is still pending, into dst (the output's byte
    // count); false when it cannot.
    bool writeTo(std::uint8_t* dst, std::uint64_t capacity) const;
    // Lets the accepted frame go (its buffer returns to its producer).
    void drop();

private:
    bool convert(const Senzo33& in, std::uint8_t* dst) const;

    std::int32_t target_ = kCodeBgr24;
    std::uint64_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> buffer_;
    Senzo33 out_;
    FrameHandle input_;  // the accepted frame until it is converted or dropped
    bool accepted_ = false;
    bool converted_ = false;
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
