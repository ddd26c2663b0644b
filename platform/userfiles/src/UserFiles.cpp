#include "platform/UserFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

std::string configHome() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/') return config;
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::string(home) + "/.config";
    return {};
}

bool makeFolders(const std::string& path) {
    for (std::size_t at = 1; at != std::string::npos;) {
        at = path.find('/', at + 1);
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
}

bool makePrivateFolder(const std::string& path) {
    if (!makeFolders(path)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;  // a link to a folder
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::fchmod(fd, info.st_mode & 07700);
    ::close(fd);
    return true;
}

int openPrivateFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::fchmod(fd, info.st_mode & 07700);
    return fd;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// The nearest folder on the way to `path` (absolute) that exists, as `folder`; 0, or the errno of
// what stops the search.
int nearestFolder(const std::string& path, std::string& folder, struct stat& info) {
    folder = path.substr(0, path.rfind('/'));
    if (folder.empty()) folder = "/";
    while (stat(folder.c_str(), &info) != 0) {
        if ((errno != ENOENT && errno != ENOTDIR) || folder == "/") return errno;
        const auto slash = folder.rfind('/');
        folder = slash == 0 ? "/" : folder.substr(0, slash);
    }
    return 0;
}

std::string said(const std::string& where, int error) { return where + ": " + std::strerror(error); }

// What a write of `bytes` bytes into a new file in `folder` meets, as a write of the file itself
// would: its errno, or 0 when it goes through. The trial file is hidden beside the file
// (".<name>.XXXXXX", as the record files' temporary files) and removed.
int trialWrite(const std::string& folder, const std::string& name, std::size_t bytes) {
    std::string trial = (folder == "/" ? "" : folder) + "/." + name + ".XXXXXX";
    const int fd = mkstemp(trial.data());
    if (fd < 0) return errno;
    errno = 0;
    int error = writeAll(fd, std::string(bytes, '\0')) && fsync(fd) == 0 ? 0 : errno;
    if (close(fd) != 0 && error == 0) error = errno;
    unlink(trial.c_str());
    return error;
}

}  // namespace

std::string writeRefusal(const std::string& path) {
    std::string folder;
    struct stat info {};
    if (const int error = nearestFolder(path, folder, info)) return said(folder, error);
    if (!S_ISDIR(info.st_mode)) return said(folder, ENOTDIR);
    if (access(folder.c_str(), W_OK | X_OK) != 0) return said(folder, errno);
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
        return {};
    }
    return errno == ENOENT ? std::string() : said(path, errno);
}

std::string whyNotWritten(const std::string& path, int error) {
    std::string refusal = writeRefusal(path);
    if (!refusal.empty()) return refusal;
    if (error == 0) {
        // Nothing refuses, so the write met what no look at the folder tells (a full disk, the
        // user's quota): a write as large as the file, at least a block, meets it again.
        std::string folder;
        struct stat info {};
        nearestFolder(path, folder, info);
        std::size_t bytes = info.st_blksize > 0 ? static_cast<std::size_t>(info.st_blksize) : 4096;
        if (stat(path.c_str(), &info) == 0 && static_cast<std::size_t>(info.st_size) > bytes)
            bytes = static_cast<std::size_t>(info.st_size);
        error = trialWrite(folder, path.substr(path.rfind('/') + 1), bytes);
    }
    return error != 0 ? said(path, error) : "the file could not be written";
}

ReadReason readReason(const std::string& reason) {
    // The system's texts hold no ": " of their own; a place may.
    constexpr int kLastErrno = 200;
    const std::size_t colon = reason.rfind(": ");
    const std::string text = colon == std::string::npos ? reason : reason.substr(colon + 2);
    for (int error = 1; error <= kLastErrno; ++error)
        if (text == std::strerror(error))
            return {colon == std::string::npos ? std::string() : reason.substr(0, colon), error};
    return {};
}

}  // namespace platform::files
