// Built when XNNPACK was not found: every network runs on OpenCV.

#include "CoreRuntime.h"

#include "inference/Engine.h"

namespace senzo::inference::detail {

std::string coreRuntimeUnavailable() { return "built without XNNPACK"; }

const char* coreRuntimeName() { return "XNNPACK"; }

std::unique_ptr<CoreRuntime> buildCoreRuntime(const CorePlan&) { throw EngineError("built without XNNPACK"); }

}  // namespace senzo::inference::detail
