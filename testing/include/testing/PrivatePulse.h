#pragma once
// A private PulseAudio server with one null sink, for tests that load or play sounds or read the
// output meter on machines without a sound server. Points PULSE_SERVER at itself while it runs.

#include <string>

#include "testing/PrivateDaemon.h"

namespace senzo::testing {

class PrivatePulse {
public:
    PrivatePulse() = default;
    ~PrivatePulse();
    PrivatePulse(const PrivatePulse&) = delete;
    PrivatePulse& operator=(const PrivatePulse&) = delete;

    // Starts the server and waits (up to a few seconds) until it accepts clients. On failure
    // returns false with the reason in *why; nothing is left running.
    bool start(std::string* why);
    void stop();

private:
    PrivateDaemon m_daemon;
};

}  // namespace senzo::testing
