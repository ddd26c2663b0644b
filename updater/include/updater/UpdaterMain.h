#pragma once

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"
#include "updater/WindowMode.h"

namespace updater {

inline constexpr int kExitStartFailed = 1;

// The whole updater after the process set-up: start-up, then self-copy or window mode; the queued
// folders are deleted on every way out. The exit code.
int updaterMain(int argc, const char* const* argv, const UpdaterHooks& hooks, UpdaterState& state,
                HelperWindow& window);

}  // namespace updater
