#include "core/ProcessValues.h"

#include <vector>

namespace {

// Filled during static initialisation, from the files of every module linked in.
std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

void ProcessValueDefaults::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetProcessValuesForTesting() {
    for (const auto& reset : resets()) reset();
}
