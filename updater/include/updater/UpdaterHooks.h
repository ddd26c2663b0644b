#pragma once
// What the test variant of the updater does differently. Each executable links exactly one hooks
// object that defines updaterHooks(): Patchrun the shipped values below, its test variant the
// test hooks. Nothing at run time switches one into the other.

#include "updater/HttpClient.h"

#include <chrono>
#include <cstdint>

namespace updater {

// What one download attempt may take: a size cap and a deadline.
struct DownloadLimits {
    std::uint64_t maxBytes = 0;
    std::chrono::seconds deadline{0};
};

// The build's limits. The update list stops at kMaxListBytes, beyond which it is not read; the
// package's cap and both deadlines are build settings (a package stops at the size its list names,
// when that is less).
DownloadLimits listDownloadLimits();
DownloadLimits packageDownloadLimits();

// Where self-copy mode copies from.
enum class SelfCopySource {
    ProgramFolder,  // the folder of the running program file
    ArgumentZero,   // strExecPath up to its last "/" (empty: the current working directory)
};

struct UpdaterHooks {
    static constexpr std::chrono::milliseconds kSelfCopyWait{10000};

    std::chrono::milliseconds selfCopyWait = kSelfCopyWait;
    TransferSettings transfer;  // trust store, connect time-out and low-speed abort
    DownloadLimits listLimits = listDownloadLimits();
    DownloadLimits packageLimits = packageDownloadLimits();
    bool forceNoGuid = false;     // act as if no GUID could be made
    bool readTestConfig = false;  // read "update-test.cfg" from the working directory
    SelfCopySource selfCopySource = SelfCopySource::ProgramFolder;
    // A pause between the package's last signature check and its start.
    std::chrono::milliseconds packageStartPause{0};
};

const UpdaterHooks& updaterHooks();

}  // namespace updater
