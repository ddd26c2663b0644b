#include "platform/RuntimeDir.h"

#include "platform/UserFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* kFolderName = "torvex-senzo";

std::string withoutTrailingSlashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? withoutTrailingSlashes(value) : std::string();
}

// HOME, or the user's home in the password database when HOME is unset or relative.
std::string homeFolder() {
    if (std::string home = absoluteVariable("HOME"); !home.empty()) return home;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
        found->pw_dir[0] != '/')
        return {};
    return withoutTrailingSlashes(found->pw_dir);
}

// The user's cache folder, made (its missing parts with mode 0700) when missing; empty when
// there is none.
std::string cacheFolder() {
    std::string cache = absoluteVariable("XDG_CACHE_HOME");
    if (cache.empty()) {
        const std::string home = homeFolder();
        if (home.empty()) return {};
        cache = home + "/.cache";
    }
    return files::makeFolders(cache) ? cache : std::string();
}

std::string octalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

}  // namespace

std::string checkPrivateDir(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "cannot read the runtime folder " + path + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode)) return "the runtime folder " + path + " is not a directory of its own (a file or a link)";
    if (st.st_uid != ::geteuid()) return "the runtime folder " + path + " belongs to another user";
    if ((st.st_mode & 077) != 0)
        return "the runtime folder " + path + " is open to other users (mode " + octalMode(st.st_mode) +
               ", must be 0700)";
    return {};
}

std::string ensurePrivateDir(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot create the runtime folder " + path + ": " + std::strerror(errno);
    return checkPrivateDir(path);
}

RuntimeDir privateRuntimeDir() {
    std::string path;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg == '/') {
        const std::string session = withoutTrailingSlashes(xdg);
        if (std::string why = checkPrivateDir(session); !why.empty()) return {{}, why};
        path = session + "/" + kFolderName;
    } else {
        const std::string cache = cacheFolder();
        if (cache.empty()) return {{}, "no runtime folder: XDG_RUNTIME_DIR is unset and the user has no cache folder"};
        path = cache + "/" + kFolderName;
    }
    if (std::string why = ensurePrivateDir(path); !why.empty()) return {{}, why};
    return {path, {}};
}

int flockRetry(int fd, int operation) {
    int rc;
    do {
        rc = ::flock(fd, operation);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

bool isRemoved(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink == 0;
}

void unlinkIfSame(const std::string& path, int fd) {
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        ::unlink(path.c_str());
}

}  // namespace platform
