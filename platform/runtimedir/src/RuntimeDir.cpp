#include "platform/RuntimeDir.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kFolderName = "torvex-senzo";

std::string withoutTrailingSlashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string temporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return withoutTrailingSlashes((tmp && *tmp == '/') ? tmp : "/tmp");
}

std::string octalMode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

}  // namespace

std::string checkPrivateDir(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "cannot read the runtime folder " + path + ": " + std::strerror(errno);
    if (!S_ISDIR(st.st_mode))
        return "the runtime folder " + path + " is not a directory of its own (a file or a link)";
    if (st.st_uid != ::geteuid())
        return "the runtime folder " + path + " belongs to another user";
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
        path = temporaryFolder() + "/" + kFolderName + "-" + std::to_string(::geteuid());
    }
    if (std::string why = ensurePrivateDir(path); !why.empty()) return {{}, why};
    return {path, {}};
}

}  // namespace platform
