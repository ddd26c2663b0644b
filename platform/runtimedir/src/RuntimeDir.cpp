#include "platform/RuntimeDir.h"

#include "platform/UserFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* kFolderName = "torvex-senzo";
constexpr int kRemovedAttempts = 16;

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

// The user's cache folder ($XDG_CACHE_HOME, else ~/.cache); empty when there is none.
std::string cacheFolder() {
    if (std::string cache = absoluteVariable("XDG_CACHE_HOME"); !cache.empty()) return cache;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache";
}

std::string octalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

// Another user may write in it (a sticky folder still lets them make new names).
bool sharedFolder(const struct stat& st) { return (st.st_mode & 022) != 0; }

std::string refused(const std::string& path, const std::string& why) {
    return "cannot keep the runtime folder in " + path + ": " + why;
}

// Opens `path` (absolute) one folder at a time from "/", never through a link, making what is
// missing with mode 0700, and checks every folder on the way: each must belong to this user or
// root, and one that others can write in is passed only when it is sticky (as /tmp), so no one
// else can rename the next folder, which must already be there. The runtime folder itself is
// never made or kept in a folder others can write in: another user could take the name first.
// So no other user can swap any part of the path, now or later.
std::string walkToPrivateFolder(const std::string& path) {
    std::vector<std::string> names;
    for (std::size_t at = 1; at < path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        if (end > at) names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    const uid_t me = ::geteuid();
    int fd = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const std::string why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return refused(path, "cannot open /: " + why);
    }
    std::string folder = "/";
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const struct stat parent = st;
        const std::string child = (folder == "/" ? folder : folder + "/") + names[i];
        const bool shared = sharedFolder(parent);
        int next = shared && (parent.st_mode & S_ISVTX) != 0 && !last
                       ? ::openat(fd, names[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                       : -1;
        if (shared && next < 0) {
            ::close(fd);
            return refused(path, folder + " is open to other users (mode " + octalMode(parent.st_mode) + ")");
        }
        if (!shared) next = ::openat(fd, names[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT) {
            if (::mkdirat(fd, names[i].c_str(), 0700) != 0 && errno != EEXIST) {
                const std::string why = std::strerror(errno);
                ::close(fd);
                return refused(path, "cannot create " + child + ": " + why);
            }
            next = ::openat(fd, names[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            const int cause = errno;
            struct stat link {};
            const bool isLink =
                ::fstatat(fd, names[i].c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(link.st_mode);
            ::close(fd);
            if (isLink) return refused(path, child + " is a link");
            if (cause == ENOTDIR) return refused(path, child + " is not a folder");
            return refused(path, "cannot open " + child + ": " + std::strerror(cause));
        }
        ::close(fd);
        fd = next;
        folder = child;
        if (::fstat(fd, &st) != 0) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            return refused(path, "cannot read " + folder + ": " + why);
        }
        if (!S_ISDIR(st.st_mode)) {
            ::close(fd);
            return refused(path, folder + " is not a folder");
        }
        if (last) break;
        if (st.st_uid != me && st.st_uid != 0) {
            ::close(fd);
            return refused(path, folder + " belongs to another user (uid " + std::to_string(st.st_uid) + ")");
        }
    }
    ::close(fd);
    if (st.st_uid != me) return "the runtime folder " + path + " belongs to another user";
    if ((st.st_mode & 077) != 0)
        return "the runtime folder " + path + " is open to other users (mode " + octalMode(st.st_mode) +
               ", must be 0700)";
    return {};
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
    // The last user of a shared sub-folder removes it when it leaves: one removed between
    // making and checking is made again.
    for (int attempt = 0;; ++attempt) {
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create the runtime folder " + path + ": " + std::strerror(errno);
        struct stat st {};
        if (attempt < kRemovedAttempts && ::lstat(path.c_str(), &st) != 0 && errno == ENOENT) continue;
        return checkPrivateDir(path);
    }
}

RuntimeDir privateRuntimeDir() {
    std::string path;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg == '/') {
        const std::string session = withoutTrailingSlashes(xdg);
        if (std::string why = checkPrivateDir(session); !why.empty()) return {{}, why};
        path = session + "/" + kFolderName;
        if (std::string why = ensurePrivateDir(path); !why.empty()) return {{}, why};
        return {path, {}};
    }
    const std::string cache = cacheFolder();
    if (cache.empty()) return {{}, "no runtime folder: XDG_RUNTIME_DIR is unset and the user has no cache folder"};
    path = cache + "/" + kFolderName;
    if (std::string why = walkToPrivateFolder(path); !why.empty()) return {{}, why};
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
