#pragma once
// The update package: download and validation on a worker, and the silent setup run.

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include "platform/WindowMessages.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace updater {

// Longest package URL that is requested.
inline constexpr std::size_t kMaxPackageUrl = 259;
inline constexpr const char* kSilentSwitch = "/VERYSILENT";
// After starting the setup the updater waits this long, then quits.
inline constexpr std::chrono::seconds kQuitAfterSetupWait{1};

// downloadUrl with its first "%s" replaced by the version; nothing else changes.
std::string packageUrl(const std::string& downloadUrl, const std::string& version);
// "TorvexSenzo_v" + version + "_update.exe", the package's name in the download folder.
std::string packageNameFor(const std::string& version);
// downPackPath + packageNameFor(version).
std::string packageFileFor(const std::string& downPackPath, const std::string& version);

// WMU_UPDATE_PREPARE: 1 accepted (or already ready: 1036 posted at once), 3 no version known.
platform::winmsg::Result onUpdatePrepare(UpdaterState& state, const UpdaterHooks& hooks, std::uint64_t wParam);

// The package worker: up to four attempts to download and validate; 1036 on success. Only the
// package the list named is taken: a download stops at its size, and a file of another size or
// SHA-256 is refused before any copy of it is made. The one that matches is copied once into a
// sealed memory file, whose size, digest and signature are checked; a failure there ends the
// attempts. A package that could not be started here (no runnable copy can be made) is reported
// as a failure instead: lastError and WMU_UPDATE_ERROR kFailureCannotStart, no further attempt.
// Any other end without a package (every attempt failed or was refused, or none could be made)
// is reported with WMU_UPDATE_ERROR and lastError as its code, unless the updater is ending.
void downloadPackage(UpdaterState& state, UpdaterHooks hooks);

// WMU_UPDATE_READLY: 1 started, 2 refused (nIsUpdate not 0), 3 no validated package, 8 package
// missing or no longer valid. The package is copied into a sealed memory file, that copy is
// checked and started (so a package rewritten after the check never runs), in a session of its
// own with its standard streams on /dev/null; the desktop program is told with WMU_UPDATE_READLY
// and the updater then quits. Every other result is reported with WMU_UPDATE_ERROR as its code
// (it becomes lastError), and the updater goes on; a start that fails is logged and reported as
// kFailureCannotStart, and the updater quits.
platform::winmsg::Result onUpdateReady(UpdaterState& state, const UpdaterHooks& hooks);

}  // namespace updater
