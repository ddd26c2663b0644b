#include "Directory.h"

#include "platform/RuntimeDir.h"
#include "platform/UserFiles.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::winmsg::dir {

namespace {

constexpr const char* kBusFolderName = "winmsg";
constexpr const char* kEntryMagic = "winmsg-window 1";
constexpr std::size_t kMaxEntryBytes = 4096;
constexpr std::size_t kMaxTableBytes = 1 << 20;
// Rounds of making the process lock, each lost only to another process's sweep in that moment.
constexpr int kLockAttempts = 64;
// Rounds of holding the bus folder, each lost only when its last user removed it in that moment.
constexpr int kHoldAttempts = 64;

std::string hex(std::uint64_t value, int digits) {
    char text[17];
    std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

bool isHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A token as makeToken writes it; anything else never becomes part of a path.
bool validToken(std::string_view token) {
    const auto dash = token.find('-');
    return dash != std::string_view::npos && dash <= 10 && isDigits(token.substr(0, dash)) &&
           token.size() == dash + 17 && isHex(token.substr(dash + 1));
}

template <typename T>
bool parseNumber(std::string_view text, T& out, int base = 10) {
    const auto end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, out, base);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

std::string entryName(Handle window) { return "w-" + hex(window, 8); }
std::string lockPath(const std::string& folder, const std::string& token) { return folder + "/p-" + token + ".lock"; }

// Reads a small regular file that is no link; nothing when missing, too large or unreadable.
std::optional<std::string> readSmallFile(int fd, std::size_t limit) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > limit)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::pread(fd, text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    return text;
}

enum class Read { Ok, Missing, Malformed };

Read readEntryFile(const std::string& folder, Handle window, Entry& out) {
    wire::Fd fd(::open((folder + "/" + entryName(window)).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) return errno == ENOENT ? Read::Missing : Read::Malformed;
    const auto text = readSmallFile(fd.get(), kMaxEntryBytes);
    if (!text) return Read::Malformed;
    std::vector<std::string_view> lines;
    std::string_view rest(*text);
    while (!rest.empty()) {
        const auto nl = rest.find('\n');
        if (nl == std::string_view::npos) return Read::Malformed;
        lines.push_back(rest.substr(0, nl));
        rest.remove_prefix(nl + 1);
    }
    if (lines.size() != 6 || lines[0] != kEntryMagic) return Read::Malformed;
    Entry e;
    e.window = window;
    if (!parseNumber(lines[1], e.pid) || !parseNumber(lines[2], e.thread) || !validToken(lines[3]))
        return Read::Malformed;
    e.token = lines[3];
    e.className = lines[4];
    e.title = lines[5];
    out = std::move(e);
    return Read::Ok;
}

std::uint32_t nextHandle(const std::string& folder) {
    wire::Fd fd(::open((folder + "/handles").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX) != 0) return 0;
    std::uint32_t last = 0;
    if (const auto text = readSmallFile(fd.get(), 64)) parseNumber(std::string_view(*text), last);
    const std::uint32_t next = last == 0xFFFFFFFFu ? 1 : last + 1;
    const std::string text = std::to_string(next);
    if (::ftruncate(fd.get(), 0) != 0 || ::pwrite(fd.get(), text.data(), text.size(), 0) != ssize_t(text.size()))
        return 0;
    return next;
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The token inside a temporary file name "t-<token>..."; empty when there is none.
std::string tokenOfTemporary(std::string_view name) {
    if (name.substr(0, 2) != "t-") return {};
    name.remove_prefix(2);
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || name.size() < dash + 17) return {};
    const auto token = name.substr(0, dash + 17);
    return validToken(token) ? std::string(token) : std::string();
}

// True when nobody holds the lock of the file at `path` (it may then be removed).
bool unlockedFile(const std::string& path) {
    wire::Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) return errno == ENOENT;
    return ::flock(fd.get(), LOCK_SH | LOCK_NB) == 0;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
        ::closedir(d);
    }
    return names;
}

}  // namespace

Folder busFolder() {
    const auto runtime = privateRuntimeDir();
    if (!runtime.ok()) return {{}, runtime.error};
    const std::string path = runtime.path + "/" + kBusFolderName;
    if (std::string why = ensurePrivateDir(path); !why.empty()) return {{}, why};
    return {path, {}};
}

Hold holdFolder(std::string& error) {
    for (int attempt = 0; attempt < kHoldAttempts; ++attempt) {
        const auto runtime = privateRuntimeDir();
        if (!runtime.ok()) {
            error = runtime.error;
            return {};
        }
        // The folder is checked through the descriptor that is then locked: one removed and made
        // again by others in between is never mistaken for a failure.
        const std::string path = runtime.path + "/" + kBusFolderName;
        wire::Fd fd(openPrivateDir(path, error));
        if (!fd.valid()) return {};
        struct stat st {};
        if (flockRetry(fd.get(), LOCK_SH) != 0 || ::fstat(fd.get(), &st) != 0) {
            error = "cannot lock the bus folder " + path + ": " + std::strerror(errno);
            return {};
        }
        if (st.st_nlink == 0) continue;  // removed by the last process out while this one waited
        return {path, std::move(fd)};
    }
    error = "the bus folder keeps being removed";
    return {};
}

void releaseFolder(Hold& hold) {
    if (!hold.ok()) return;
    if (::flock(hold.fd.get(), LOCK_EX | LOCK_NB) == 0) {
        for (const auto& name : namesIn(hold.path))
            if (name != "." && name != "..") ::unlinkat(hold.fd.get(), name.c_str(), 0);
        // Only the folder held: another process may have made a new one there meanwhile.
        struct stat held {
        }, named{};
        if (::fstat(hold.fd.get(), &held) == 0 && held.st_nlink > 0 && ::lstat(hold.path.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            ::rmdir(hold.path.c_str());
    }
    hold.fd.reset();
    hold.path.clear();
}

std::string makeToken() {
    std::uint64_t random = 0;
    if (::getrandom(&random, sizeof random, 0) != static_cast<ssize_t>(sizeof random))
        random = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(::getpid()) + "-" + hex(random, 16);
}

std::string socketPath(const std::string& folder, const std::string& token) { return folder + "/p-" + token + ".sock"; }

wire::Fd createProcessLock(const std::string& folder, const std::string& token) {
    // Locked under a temporary name and then renamed, so the lock file is never seen unlocked.
    // Another process's sweep can find the new file in the moment before it is locked: it then
    // holds it for a moment, or removes it as stale. Either way the lock is made anew.
    const std::string temporary = folder + "/t-" + token + ".lock";
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        ::unlink(temporary.c_str());  // of an attempt lost before; the token is this process's own
        wire::Fd fd(::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd.valid()) return {};
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) continue;
            ::unlink(temporary.c_str());
            return {};
        }
        if (::rename(temporary.c_str(), lockPath(folder, token).c_str()) == 0) return fd;
        if (errno != ENOENT) {
            const int saved = errno;
            ::unlink(temporary.c_str());
            errno = saved;
            return {};
        }
    }
    ::unlink(temporary.c_str());
    errno = EAGAIN;
    return {};
}

bool tokenAlive(const std::string& folder, const std::string& token) {
    return validToken(token) && !unlockedFile(lockPath(folder, token));
}

void removeProcessFiles(const std::string& folder, const std::string& token) {
    if (!validToken(token)) return;
    ::unlink(socketPath(folder, token).c_str());
    ::unlink(lockPath(folder, token).c_str());
}

Handle addEntry(const std::string& folder, Entry& entry) {
    const std::string temporary = folder + "/t-" + entry.token + "-entry";
    {
        wire::Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
        const std::string text = std::string(kEntryMagic) + "\n" + std::to_string(entry.pid) + "\n" +
                                 std::to_string(entry.thread) + "\n" + entry.token + "\n" + entry.className + "\n" +
                                 entry.title + "\n";
        if (!fd.valid() || !platform::files::writeAll(fd.get(), text)) {
            ::unlink(temporary.c_str());
            return 0;
        }
    }
    // The counter gives every window a number of its own; a file still holding a number (only
    // after the counter wrapped) is passed over.
    Handle window = 0;
    for (int attempt = 0; attempt < 64 && window == 0; ++attempt) {
        const Handle candidate = nextHandle(folder);
        if (candidate == 0) break;
        if (::link(temporary.c_str(), (folder + "/" + entryName(candidate)).c_str()) == 0)
            window = candidate;
        else if (errno != EEXIST)
            break;
    }
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    entry.window = window;
    return window;
}

void removeEntry(const std::string& folder, Handle window) { ::unlink((folder + "/" + entryName(window)).c_str()); }

std::optional<Entry> readEntry(const std::string& folder, Handle window) {
    Entry e;
    if (readEntryFile(folder, window, e) != Read::Ok) return std::nullopt;
    return e;
}

std::vector<Entry> liveEntries(const std::string& folder) {
    std::vector<Entry> live;
    std::map<std::string, bool> alive;
    for (const auto& name : namesIn(folder)) {
        Handle window = 0;
        if (name.size() != 10 || name.compare(0, 2, "w-") != 0 || !isHex(name.substr(2)) ||
            !parseNumber(std::string_view(name).substr(2), window, 16) || window == 0)
            continue;
        Entry e;
        switch (readEntryFile(folder, window, e)) {
        case Read::Missing: continue;
        case Read::Malformed: removeEntry(folder, window); continue;
        case Read::Ok: break;
        }
        auto known = alive.find(e.token);
        if (known == alive.end()) known = alive.emplace(e.token, tokenAlive(folder, e.token)).first;
        if (known->second) {
            live.push_back(std::move(e));
        } else {
            removeEntry(folder, window);
            removeProcessFiles(folder, e.token);
        }
    }
    return live;
}

void sweep(const std::string& folder) {
    liveEntries(folder);
    for (const auto& name : namesIn(folder)) {
        const bool lock =
            name.size() > 7 && name.compare(0, 2, "p-") == 0 && name.compare(name.size() - 5, 5, ".lock") == 0;
        if (lock) {
            const std::string token = name.substr(2, name.size() - 7);
            if (validToken(token) && !tokenAlive(folder, token)) removeProcessFiles(folder, token);
            continue;
        }
        const std::string token = tokenOfTemporary(name);
        if (token.empty()) continue;
        // A lock still being made is held under its temporary name.
        const bool stale =
            name == "t-" + token + ".lock" ? unlockedFile(folder + "/" + name) : !tokenAlive(folder, token);
        if (stale) ::unlink((folder + "/" + name).c_str());
    }
}

std::uint32_t registerName(const std::string& folder, const std::string& name, std::string& error) {
    wire::Fd fd(::open((folder + "/messages").c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid() || ::flock(fd.get(), LOCK_EX) != 0) {
        error = "cannot open the registered message table in " + folder + ": " + std::strerror(errno);
        return 0;
    }
    const auto text = readSmallFile(fd.get(), kMaxTableBytes);
    if (!text) {
        error = "the registered message table in " + folder + " is unreadable";
        return 0;
    }
    // One line per name: "<4 hex digits> <name>".
    std::uint32_t highest = kFirstRegisteredMessage - 1;
    std::string_view rest(*text);
    while (!rest.empty()) {
        const auto nl = rest.find('\n');
        const auto line = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        std::uint32_t id = 0;
        if (line.size() < 6 || line[4] != ' ' || !parseNumber(line.substr(0, 4), id, 16) ||
            id < kFirstRegisteredMessage || id > kLastRegisteredMessage)
            continue;
        if (sameNameIgnoringCase(line.substr(5), name)) return id;
        highest = std::max(highest, id);
    }
    if (highest >= kLastRegisteredMessage) {
        error = "no registered message number is left";
        return 0;
    }
    const std::uint32_t id = highest + 1;
    // A line cut short by an earlier failure would glue onto this one: start on a new line.
    const std::string line = (text->empty() || text->back() == '\n' ? "" : "\n") + hex(id, 4) + " " + name + "\n";
    if (!platform::files::writeAll(fd.get(), line)) {
        error = "cannot write the registered message table in " + folder + ": " + std::strerror(errno);
        return 0;
    }
    return id;
}

}  // namespace platform::winmsg::dir
