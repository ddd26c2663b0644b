#pragma once
// Test access to the frame reader's inside (linked by the unit tests only).

#include "Common.h"
#include "Models.h"

#include <memory>

namespace SDKTemplate {

// The group collection of the scenario-2 object in its slot, or null.
std::shared_ptr<SourceGroupCollection> scenario2Collection();

}  // namespace SDKTemplate
