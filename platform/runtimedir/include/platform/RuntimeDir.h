#pragma once
// The program's private runtime folder, shared by every per-user channel (window messages,
// single-instance lock, frame channel).
//
// It is "$XDG_RUNTIME_DIR/torvex-senzo"; without XDG_RUNTIME_DIR (a bare shell, a CI job) it is
// "torvex-senzo" in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache), a place no other
// user can take first, which a shared temporary folder is not. It is created with mode 0700 and
// accepted only when it is a real directory (not a link), owned by this user and closed to group
// and others; so must be XDG_RUNTIME_DIR itself. In the cache folder the whole path is checked
// too, folder by folder from "/" without following links: each folder belongs to this user or
// root and no other user can write in it, except a sticky folder such as /tmp on the way to a
// folder of the user's own (never as the folder ours is made in). A folder that fails the test is
// never used or repaired.
//
// Each process removes what it made there when it ends cleanly; the folder itself stays.

#include <string>

namespace platform {

struct RuntimeDir {
    std::string path;   // no trailing slash; empty when refused
    std::string error;  // why it was refused, worded for the user
    bool ok() const { return !path.empty(); }
};

// Resolved from the environment at every call, so tests can point XDG_RUNTIME_DIR elsewhere.
RuntimeDir privateRuntimeDir();

// Empty when `path` is a directory (not a link) of this user with no group or other access,
// else the reason.
std::string checkPrivateDir(const std::string& path);

// Creates `path` with mode 0700 when it is missing (its parent must exist), opens it (never
// through a link) and checks what it opened: a directory of this user closed to group and others.
// Made again when another process removes it in between (the last user of a shared sub-folder).
// The descriptor (close-on-exec), or -1 with the reason in `why`.
int openPrivateDir(const std::string& path, std::string& why);

// openPrivateDir without keeping the folder open: empty when it is there and private, else why.
std::string ensurePrivateDir(const std::string& path);

// The lock files and segments kept here are flock()ed by their users and removed by the last one
// while it still holds its lock; whoever locked such a file just after it went opens the name anew.

// flock() that goes on when a signal interrupts it.
int flockRetry(int fd, int operation);

// True when the file open as `fd` has been removed from its folder.
bool isRemoved(int fd);

// Removes `path` when it still names the file open as `fd`, not one made there since.
void unlinkIfSame(const std::string& path, int fd);

}  // namespace platform
