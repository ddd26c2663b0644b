#include "engine/Clocks.h"

#include <chrono>

namespace {

using Steady = std::chrono::steady_clock;

// Taken when the library is loaded, which is at program start.
const Steady::time_point kProgramStart = Steady::now();

class SteadyProgramClock final : public ProgramClock {
public:
    qint64 elapsedMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - kProgramStart).count();
    }
};

class SystemLocalTime final : public LocalTimeSource {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace

const ProgramClock& systemProgramClock() {
    static const SteadyProgramClock clock;
    return clock;
}

const LocalTimeSource& systemLocalTime() {
    static const SystemLocalTime source;
    return source;
}
