#pragma once
// Small file helpers shared by the platform layers that keep files of the user's own (service
// units, autostart entries, message-bus entries).

#include <string>

namespace platform::files {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when neither is
// absolute. Read from the environment at every call.
std::string configHome();

// Creates every missing folder of an absolute path, new ones with mode 0700. True when the path
// is a folder afterwards; otherwise false with errno set.
bool makeFolders(const std::string& path);

// makeFolders, and then the folder itself closed to group and others (mode 0700) when it is a
// real folder (not a link) of this user that is open to them, as one made under a loose umask.
// A link or a folder of another user is left as it is. True when the path is a folder.
bool makePrivateFolder(const std::string& path);

// Opens the file of the user's own data at `path` with `flags` (O_CREAT is added): a missing one
// is made with mode 0600 whatever the umask, and one of this user that is open to group or others
// (made by an older version or under a loose umask) is closed to them. A link is never followed.
// The descriptor (close-on-exec), or -1 with errno set.
int openPrivateFile(const std::string& path, int flags);

// Writes all of text to fd, going on after interruptions; false on any error.
bool writeAll(int fd, const std::string& text);

// Why a file could not be written at `path` (absolute), as far as the file system tells:
// "<path>: <reason>" for the nearest folder on its way that exists, when it is no folder or takes
// no new file (a file is written beside itself and renamed over the old one), or else for the file
// itself when it exists and cannot be opened for writing ("Permission denied", "Not a directory",
// "Read-only file system"). Empty when nothing refuses (a full disk, say). Nothing is changed.
std::string writeRefusal(const std::string& path);
// Why a write of the file at `path` failed, as the system tells it: writeRefusal when something
// refuses; else "<path>: <reason>" for `error`, the errno the failed write met, when the caller
// has it; else for what a trial write beside the file meets (as many bytes as the file holds, at
// least a block; the trial file is removed again): "No space left on device", "Disk quota
// exceeded". "the file could not be written" when even that goes through.
std::string whyNotWritten(const std::string& path, int error = 0);

// A reason in the form whyNotWritten gives ("<where>: <the system's text of an errno>", or that
// text alone) taken apart: the place and the errno, which tells what the system said whatever the
// language of its text. Where the reason ends in no such text ("the file could not be written"),
// `error` is 0 and `where` empty.
struct ReadReason {
    std::string where;
    int error = 0;
};
ReadReason readReason(const std::string& reason);

}  // namespace platform::files
