#pragma once
// Self-copy mode and the deletion of queued folders at exit.

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include <string>

namespace updater {

inline constexpr int kCopyFailed = 1;          // copy result when anything was not copied
inline constexpr int kScriptNotStarted = 127;  // "post.bat" exit code when it could not be run
inline constexpr const char* kPostScript = "post.bat";

// The folder self-copy mode copies from, ending with "/", or empty for the working directory.
std::string selfCopySourceFolder(const UpdaterState& state, SelfCopySource rule);

// Copies every file, link and folder (empty ones too) below `source` into `target`, creating
// folders and overwriting files, permission bits kept. 0 when everything was copied.
int copyFolderContents(const std::string& source, const std::string& target);

// Runs setupFolder + "post.bat" with /bin/sh (streams on /dev/null) and waits for its end;
// its exit code, or 0 when there is no such file.
int runPostScript(const std::string& setupFolder);

// Waits, copies, runs "post.bat", queues the download folder (when this process made it) and the
// source folder for deletion; the sum of the copy result and the script's exit code.
int runSelfCopy(UpdaterState& state, const UpdaterHooks& hooks);

// For each queued folder, deletes every file in it and below it; folders stay, a link is removed
// as a file and never followed, and the running program's own file is kept. A queued folder that
// is a link, or no folder of this user's own (owned by this user, writable by nobody else), is
// left alone. Writes "RC Exec: " and the folder after each one, then empties the list.
void deleteQueuedFolders(UpdaterState& state);

}  // namespace updater
