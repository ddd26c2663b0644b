#pragma once
// The process-wide values of the desktop program (the settings, the start-up values, the flags of
// the program's camera manager) start at the values their definitions give. Beside its
// definitions, each module's file keeps those start values in one ProcessValueDefaults, so that a
// test can put every value of every module it links back where a fresh process has it, with one
// call.
//
// Values that mirror an object's state (the queues, the camera manager's capture thread, the model
// handles and their readiness, the telemetry's and the voice player's readiness, the registered
// message, the updater process) are not among them: their objects own them.

#include <atomic>
#include <functional>

// Every value registered by a ProcessValueDefaults back to the value it had when the registration
// was made. GUI thread, with no capture thread running.
void resetProcessValuesForTesting();

class ProcessValueDefaults {
public:
    // Made at namespace scope after the values' definitions, in the same file: it records the
    // values as their definitions left them.
    template <typename... Values>
    explicit ProcessValueDefaults(Values&... values) {
        (remember(values), ...);
    }

private:
    static void add(std::function<void()> reset);

    template <typename T>
    static void remember(T& value) {
        add([&value, initial = T(value)] { value = initial; });
    }
    template <typename T>
    static void remember(std::atomic<T>& value) {
        add([&value, initial = value.load()] { value.store(initial); });
    }
};
