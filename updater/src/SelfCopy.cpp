/*
 * Copies a source folder into the setup folder, runs an optional shell script found there, and
 * queues folders to be emptied later. The source is either `platform::executableFolder()` or the
 * folder part of `strExecPath`, depending on the hook. `runSelfCopy` waits the hook's pause,
 * copies, runs the script, then pushes the download folder (only if this process made it) and the
 * source folder onto `state.foldersToDelete`. `deleteQueuedFolders` later empties each queued
 * folder that `openOwnFolder` accepts, sparing the running executable's own file, and then clears
 * the queue.
 */
#include "updater/SelfCopy.h"

#include "platform/Process.h"
#include "updater/UpdateLog.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace updater {
namespace {

// The device and inode of the one file to spare. When `known` is false, nothing is spared.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
};

// Deletes every entry below the open folder `folderFd` that is not a folder, descending only into
// real folders (opened without following links, so a link swapped in never leads outside).
void deleteFilesAt(int folderFd, const FileId& keep) {
    // The folder is listed through a duplicate because `closedir` also closes the descriptor that
    // `fdopendir` took; `folderFd` must stay open for the `fstatat`, `openat` and `unlinkat` calls
    // below.
    const int listFd = dup(folderFd);
    if (listFd < 0) return;
    DIR* dir = fdopendir(listFd);
    if (!dir) {
        close(listFd);
        return;
    }
    // Names are gathered and the stream closed first, so entries are removed only after the
    // listing has finished.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    for (const auto& name : names) {
        struct stat st {};
        // Without following links, a link is classed as a link, not as its target, so it falls to
        // the unlink branch and only the link itself goes.
        if (fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) continue;
            deleteFilesAt(sub, keep);
            close(sub);
        } else if (!(keep.known && st.st_dev == keep.device && st.st_ino == keep.inode)) {
            unlinkat(folderFd, name.c_str(), 0);  // files in use or not ours stay
        }
    }
}

// A queued folder opened for its files to be deleted: never through a link (a trailing slash
// would follow one), and only a real folder of this user that nobody else may write to; -1
// otherwise.
int openOwnFolder(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // The trailing slashes were stripped first so that `O_NOFOLLOW` applies to the last name, e.g.
    // "/tmp/x/" becomes "/tmp/x". A bare "/" is kept as it is.
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Mode 0755 passes, while 0775 or 0757 fails on the group or other write bit. A folder owned
    // by another user fails even if its mode is 0700.
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// Example: `strExecPath` "/opt/app/run" gives "/opt/app/". A bare "run" gives an empty string,
// which `copyFolderContents` reads as ".". An empty program folder stays empty rather than
// becoming "/".
std::string selfCopySourceFolder(const UpdaterState& state, SelfCopySource rule) {
    if (rule == SelfCopySource::ProgramFolder) {
        const std::string folder = platform::executableFolder();
        return folder.empty() ? folder : folder + "/";
    }
    const auto slash = state.strExecPath.rfind('/');
    return slash == std::string::npos ? std::string() : state.strExecPath.substr(0, slash + 1);
}

// Returns `kCopyFailed` at once if the target cannot be made or the walk itself errs. An error on
// a single entry only marks failure, and copying goes on. Links are copied as links, folders get
// the source's permissions, and files overwrite.
int copyFolderContents(const std::string& source, const std::string& target) {
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) return kCopyFailed;
    const fs::path from = source.empty() ? fs::path(".") : fs::path(source);
    const fs::path to(target);
    bool failed = false;
    fs::recursive_directory_iterator it(from, ec), end;
    if (ec) return kCopyFailed;
    for (; it != end; it.increment(ec)) {
        if (ec) return kCopyFailed;
        std::error_code same;
        // If either path cannot be compared, the error lands in `same` and counts as not
        // equivalent. Recursion is disabled so the target's contents are skipped too.
        if (fs::equivalent(it->path(), to, same)) {  // a target inside the source is not copied into itself
            it.disable_recursion_pending();
            continue;
        }
        // Example: from "/opt/app/", the entry "/opt/app/lib/a.so" maps to target/"lib/a.so".
        const fs::path dest = to / it->path().lexically_relative(from);
        const fs::file_status status = it->symlink_status(ec);
        if (!ec) {
            if (fs::is_symlink(status)) {
                fs::remove(dest, ec);
                fs::copy_symlink(it->path(), dest, ec);
            } else if (fs::is_directory(status)) {
                fs::create_directories(dest, ec);
                if (!ec) fs::permissions(dest, status.permissions(), ec);
            } else {
                fs::copy_file(it->path(), dest, fs::copy_options::overwrite_existing, ec);
            }
        }
        if (ec) {
            failed = true;
            ec.clear();
        }
    }
    return failed ? kCopyFailed : 0;
}

// A missing script counts as success (0). A normal exit returns its code, and a signal returns 128
// plus its number, e.g. a kill by signal 9 gives 137.
int runPostScript(const std::string& setupFolder) {
    const std::string script = setupFolder + kPostScript;
    std::error_code ec;
    if (!fs::exists(script, ec)) return 0;
    auto child = platform::startProcess({"/bin/sh", script});
    if (!child) return kScriptNotStarted;
    const int status = child->wait();
    if (status >= 0 && WIFEXITED(status)) return WEXITSTATUS(status);
    if (status >= 0 && WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return kScriptNotStarted;
}

// The result is the sum of both steps, so 0 only when the copy succeeded and the script (if any)
// exited with 0.
int runSelfCopy(UpdaterState& state, const UpdaterHooks& hooks) {
    std::this_thread::sleep_for(hooks.selfCopyWait);
    const std::string source = selfCopySourceFolder(state, hooks.selfCopySource);
    const int copied = copyFolderContents(source, state.strSetup);
    const int script = runPostScript(state.strSetup);
    // Only a download folder this process made is its to empty; anyone may know its name.
    if (state.downloadFolderMadeHere) state.foldersToDelete.push_back(state.downPackPath);
    // The source folder is always queued. An empty one is skipped when the queue is emptied, but
    // it is still logged.
    state.foldersToDelete.push_back(source);
    return copied + script;
}

void deleteQueuedFolders(UpdaterState& state) {
    FileId self;
    struct stat st {};
    // The running executable's file is spared, since the source folder may be the folder it runs
    // from. If `stat` fails, nothing is spared.
    if (stat("/proc/self/exe", &st) == 0) self = {st.st_dev, st.st_ino, true};
    for (const auto& folder : state.foldersToDelete) {
        if (!folder.empty()) {
            const int fd = openOwnFolder(folder);
            if (fd >= 0) {
                deleteFilesAt(fd, self);
                close(fd);
            } else {
                UPDATE_LOG("not a folder of this user's own, left alone: " + loggedText(folder));
            }
        }
        UPDATE_LOG("RC Exec: " + loggedText(folder));
    }
    // Cleared so that a second call does nothing.
    state.foldersToDelete.clear();
}

}  // namespace updater
