#pragma once
// A lowered core (CorePlan) on a fast convolution runtime, one thread. Built from
// XnnpackRuntime.cpp where the library was found at build time, from CoreRuntimeAbsent.cpp
// otherwise.

#include "CorePlan.h"

#include <memory>
#include <string>

namespace senzo::inference::detail {

class CoreRuntime {
public:
    virtual ~CoreRuntime() = default;
    // Where the network input is written, in memory order (N, H, W, C for images).
    virtual float* input() = 0;
    virtual void run() = 0;
    // An exported value of the plan after a run, in memory order.
    virtual const float* value(int index) const = 0;
};

// Empty when the runtime can be used on this machine, otherwise why not.
std::string coreRuntimeUnavailable();

// Name of the runtime for the log.
const char* coreRuntimeName();

// Throws EngineError when the runtime refuses the plan.
std::unique_ptr<CoreRuntime> buildCoreRuntime(const CorePlan& plan);

}  // namespace senzo::inference::detail
