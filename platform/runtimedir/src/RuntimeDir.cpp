#include "platform/RuntimeDir.h"

#include "platform/UserFiles.h"

#include <algorithm>
#include <climits>
#include <deque>
#include <grp.h>
#include <mutex>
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
// Rounds of making a shared sub-folder, each lost only to its last user removing it in that moment.
constexpr int kRemovedAttempts = 64;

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

constexpr const char* kOwnFolderFix = "set XDG_RUNTIME_DIR to a folder of your own with mode 0700";
// Links followed on the way, as the kernel allows.
constexpr int kMaxLinks = 40;

// The name of the user running this, for the group database's member lists.
std::string userName() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    return found->pw_name;
}

// A group no other user is in: neither named in its member list nor having it as their own
// group (what a system that gives each user a group of their own, with umask 002, makes).
bool privateGroup(gid_t gid) {
    const uid_t me = ::geteuid();
    const std::string name = userName();
    long size = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    group entry{};
    group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) buffer.resize(buffer.size() * 2);
    if (!found || name.empty()) return false;
    for (char** member = found->gr_mem; member && *member; ++member)
        if (name != *member) return false;
    // The password database is walked through one iterator of the whole process.
    static std::mutex walking;
    std::lock_guard<std::mutex> lock(walking);
    bool alone = true;
    ::setpwent();
    while (const passwd* user = ::getpwent())
        if (user->pw_gid == gid && user->pw_uid != me) alone = false;
    ::endpwent();
    return alone;
}

// Another user may write in it (a sticky folder still lets them make new names): write for
// others, or for a group that has another member.
bool sharedFolder(const struct stat& st) {
    if ((st.st_mode & S_IWOTH) != 0) return true;
    return (st.st_mode & S_IWGRP) != 0 && !privateGroup(st.st_gid);
}

std::string refused(const std::string& path, const std::string& why, const std::string& fix = kOwnFolderFix) {
    return "cannot keep the runtime folder in " + path + ": " + why + "; " + fix;
}

// What the user can do about a folder others can write in: close it when it is theirs.
std::string closingFix(const struct stat& st, const std::string& folder) {
    if (st.st_uid != ::geteuid()) return kOwnFolderFix;
    return "make it writable by you alone (chmod go-w " + folder + ") or " + kOwnFolderFix;
}

struct Place {
    int fd;
    struct stat st;
    std::string path;
};

void closeAll(std::vector<Place>& chain) {
    for (auto& place : chain) ::close(place.fd);
    chain.clear();
}

std::vector<std::string> namesOf(const std::string& path) {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < path.size();) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        if (end > at) names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// The folder "/" opened as the start of a walk; false with `why` set.
bool openRoot(std::vector<Place>& chain, const std::string& path, std::string& why) {
    Place root{::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC), {}, "/"};
    if (root.fd < 0 || ::fstat(root.fd, &root.st) != 0) {
        why = refused(path, std::string("cannot open /: ") + std::strerror(errno));
        if (root.fd >= 0) ::close(root.fd);
        return false;
    }
    chain.push_back(root);
    return true;
}

std::string privacyProblem(const struct stat& st, const std::string& path) {
    if (!S_ISDIR(st.st_mode)) return "the runtime folder " + path + " is not a directory of its own (a file or a link)";
    if (st.st_uid != ::geteuid()) return "the runtime folder " + path + " belongs to another user";
    if ((st.st_mode & 077) != 0)
        return "the runtime folder " + path + " is open to other users (mode " + octalMode(st.st_mode) +
               ", must be 0700)";
    return {};
}

// Opens `path` (absolute) one name at a time from "/", making what is missing with mode 0700,
// and checks every folder on the way: each must belong to this user or root, and one that others
// can write in is passed only when it is sticky (as /tmp), so no one else can rename the next
// folder, which must already be there. A link on the way is followed only when it belongs to
// this user or root (the folder holding it passed the same test, so nobody else can replace it)
// and its target is walked the same way; the runtime folder itself is never a link and never
// made or kept in a folder others can write in: another user could take the name first. So no
// other user can swap any part of the path, now or later.
std::string walkToPrivateFolder(const std::string& path) {
    const uid_t me = ::geteuid();
    const auto openToOthers = [&path](const Place& folder) {
        return refused(path, folder.path + " is open to other users (mode " + octalMode(folder.st.st_mode) + ")",
                       closingFix(folder.st, folder.path));
    };
    std::vector<Place> chain;
    std::string why;
    if (!openRoot(chain, path, why)) return why;
    std::deque<std::string> pending;
    for (auto& name : namesOf(path)) pending.push_back(std::move(name));
    int links = 0;
    while (!pending.empty()) {
        const std::string name = pending.front();
        pending.pop_front();
        if (name == ".") continue;
        if (name == "..") {
            if (chain.size() > 1) {
                ::close(chain.back().fd);
                chain.pop_back();
            }
            continue;
        }
        const bool last = pending.empty();
        const Place& here = chain.back();
        const std::string child = (here.path == "/" ? here.path : here.path + "/") + name;
        const bool shared = sharedFolder(here.st);
        if (shared && (last || (here.st.st_mode & S_ISVTX) == 0)) {
            why = openToOthers(here);
            break;
        }
        int next = ::openat(here.fd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && !shared) {
            if (::mkdirat(here.fd, name.c_str(), 0700) != 0 && errno != EEXIST) {
                why = refused(path, "cannot create " + child + ": " + std::strerror(errno));
                break;
            }
            next = ::openat(here.fd, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0 && errno == ENOENT && shared) {
            why = openToOthers(here);
            break;
        }
        Place place{next, {}, child};
        if (next < 0 || ::fstat(next, &place.st) != 0) {
            why = refused(path, "cannot open " + child + ": " + std::strerror(errno));
            if (next >= 0) ::close(next);
            break;
        }
        if (S_ISLNK(place.st.st_mode)) {
            ::close(next);
            if (last) {
                why = refused(path, child + " is a link", "remove the link or " + std::string(kOwnFolderFix));
                break;
            }
            if (place.st.st_uid != me && place.st.st_uid != 0) {
                why = refused(path, child + " is a link of another user (uid " + std::to_string(place.st.st_uid) + ")");
                break;
            }
            if (++links > kMaxLinks) {
                why = refused(path, child + " leads through too many links");
                break;
            }
            std::vector<char> target(PATH_MAX);
            const ssize_t n = ::readlinkat(here.fd, name.c_str(), target.data(), target.size());
            if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) {
                why = refused(path, "cannot read the link " + child);
                break;
            }
            const std::string to(target.data(), static_cast<std::size_t>(n));
            const auto names = namesOf(to);
            pending.insert(pending.begin(), names.begin(), names.end());
            if (to[0] == '/') {
                closeAll(chain);
                if (!openRoot(chain, path, why)) return why;
            }
            continue;
        }
        if (!S_ISDIR(place.st.st_mode)) {
            ::close(next);
            why = refused(path, child + " is not a folder", "remove or rename it, or " + std::string(kOwnFolderFix));
            break;
        }
        chain.push_back(place);
        if (last) break;
        if (place.st.st_uid != me && place.st.st_uid != 0) {
            why = refused(path, child + " belongs to another user (uid " + std::to_string(place.st.st_uid) + ")");
            break;
        }
    }
    if (why.empty() && pending.empty() && chain.size() > 1) {
        const Place& ours = chain.back();
        if (const std::string problem = privacyProblem(ours.st, path); !problem.empty()) {
            // Only its owner can make the folder private.
            const std::string closing = ours.st.st_uid == me ? "make it private (chmod 0700 " + path + ") or " : "";
            why = problem + "; " + closing + kOwnFolderFix;
        }
    }
    closeAll(chain);
    return why;
}

}  // namespace

std::string checkPrivateDir(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "cannot read the runtime folder " + path + ": " + std::strerror(errno);
    return privacyProblem(st, path);
}

int openPrivateDir(const std::string& path, std::string& why) {
    // The last user of a shared sub-folder removes it when it leaves: one removed between making
    // and opening it is made again. What is checked is what was opened, never a second lookup.
    for (int attempt = 0; attempt < kRemovedAttempts; ++attempt) {
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot create the runtime folder " + path + ": " + std::strerror(errno);
            return -1;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) continue;
        struct stat st {};
        if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            why = "the runtime folder " + path + " is not a directory of its own (a file or a link)";
        } else if (fd < 0 || ::fstat(fd, &st) != 0) {
            why = "cannot read the runtime folder " + path + ": " + std::strerror(errno);
        } else {
            why = privacyProblem(st, path);
        }
        if (why.empty()) return fd;
        if (fd >= 0) ::close(fd);
        return -1;
    }
    why = "the runtime folder " + path + " keeps being removed";
    return -1;
}

std::string ensurePrivateDir(const std::string& path) {
    std::string why;
    const int fd = openPrivateDir(path, why);
    if (fd >= 0) ::close(fd);
    return why;
}

RuntimeDir privateRuntimeDir() {
    std::string path;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg == '/') {
        const std::string session = withoutTrailingSlashes(xdg);
        const std::string fix = "; make it private (chmod 0700 " + session + ") or " + kOwnFolderFix;
        if (std::string why = checkPrivateDir(session); !why.empty()) return {{}, why + fix};
        path = session + "/" + kFolderName;
        if (std::string why = ensurePrivateDir(path); !why.empty()) return {{}, why + "; " + kOwnFolderFix};
        return {path, {}};
    }
    const std::string cache = cacheFolder();
    if (cache.empty())
        return {{},
                std::string("no runtime folder: XDG_RUNTIME_DIR is unset and the user has no cache folder; ") +
                    kOwnFolderFix};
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
