#pragma once
// A line that could repeat without end (a peer sending malformed frames as fast as it can) is
// said once, and what follows within a period only counted and then said as one summary: a
// flood fills no log.

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

namespace platform::winmsg {

class RepeatSummary {
public:
    using Clock = std::chrono::steady_clock;

    explicit RepeatSummary(Clock::duration period) : period_(period) {}

    // One more event at `now`: true when it opens a period and is said in full; the others of
    // the period are only counted. Take what is due (takeDue) first.
    bool occurred(Clock::time_point now) {
        if (open_ && now < end_) {
            ++count_;
            return false;
        }
        open_ = true;
        end_ = now + period_;
        count_ = 0;
        return true;
    }

    // Once a period has ended: how many events came in it after the first (0 when none did, or
    // while it lasts). The next event opens a new period.
    std::uint64_t takeDue(Clock::time_point now) {
        if (!open_ || now < end_) return 0;
        open_ = false;
        return std::exchange(count_, 0);
    }

    // When a summary will be due, while one is pending.
    std::optional<Clock::time_point> dueAt() const {
        return open_ && count_ > 0 ? std::optional<Clock::time_point>(end_) : std::nullopt;
    }

private:
    const Clock::duration period_;
    bool open_ = false;
    Clock::time_point end_{};
    std::uint64_t count_ = 0;
};

}  // namespace platform::winmsg
