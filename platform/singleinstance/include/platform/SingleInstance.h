#pragma once
// One running instance per user session: an flock on a file of the private runtime folder
// (platform/RuntimeDir.h), held for the life of the process.
//
// The lock file is opened close-on-exec. An flock belongs to the open file description, so a
// child that inherited the descriptor (the frame service, the updater, which outlives the program
// on purpose, or the restarted program itself) would go on holding the lock after this process
// has ended.

#include <string>

namespace platform {

enum class InstanceLock {
    Acquired,     // this process holds the lock now
    HeldByOther,  // another process holds it
    Failed,       // the lock could not be tried (refused runtime folder, open error)
};

// Takes the lock named `name` in the runtime folder, without waiting. On Failed, `error` (when
// given) says why. Taking a lock this process already holds answers Acquired.
InstanceLock acquireInstanceLock(const std::string& name, std::string* error = nullptr);

// Releases the lock this process holds (nothing when it holds none), so that a new instance
// started from here can take it before this one has ended. The lock file goes with it; a clean
// end of the process (exit or quick_exit) releases it too.
void releaseInstanceLock();

}  // namespace platform
