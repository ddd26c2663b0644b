#pragma once
// Runs the calling thread's Qt event loop until a condition holds, for tests that wait for
// something another thread or process delivers through the loop. Header only; the test links Qt.

#include "testing/TimeScale.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace senzo::testing {

// True once `done()` holds; false when `timeout` (what an idle machine needs, by default five
// seconds, stretched by the suite's time scale) passed first.
template <typename Predicate>
bool pumpUntil(Predicate done, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + scaled(timeout);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace senzo::testing
