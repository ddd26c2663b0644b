/*
 * Reads the updater's command line and an optional key:value configuration file, finds the temp
 * folder, builds folder names from GUIDs, and writes a folder name into the desktop program's
 * settings. Decimal text goes through `leadingDecimal`, which skips leading spaces, takes one sign
 * and saturates; `decimalInt32` clamps that to 32 bits and `decimalUint32` clamps or wraps it.
 * `takeArguments` fills the fields that `logArguments` prints, and `loadUpdateConfig` overwrites
 * any of the same fields whose keys it finds. `newFolderName` prefers a random version-4 GUID and
 * falls back to one built from the process id, the clock and a counter.
 */
#include "updater/Startup.h"

#include "updater/UpdateLog.h"

#include "platform/UserFiles.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updater {
namespace {

// Sign and magnitude of the leading decimal number; magnitude saturates.
struct Decimal {
    bool negative = false;
    unsigned long long magnitude = 0;
};

// Example: "  -42abc" gives negative with magnitude 42. "", "abc" or a bare "-" give 0. Thirty
// nines saturate to `ULLONG_MAX`, and once saturated, further digits keep it there.
Decimal leadingDecimal(const std::string& text) {
    Decimal d;
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) d.negative = text[i++] == '-';
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        const unsigned digit = static_cast<unsigned>(text[i] - '0');
        // The check ensures magnitude*10+digit cannot exceed `ULLONG_MAX`.
        if (d.magnitude > (ULLONG_MAX - digit) / 10) {
            d.magnitude = ULLONG_MAX;
        } else {
            d.magnitude = d.magnitude * 10 + digit;
        }
    }
    return d;
}

// Removes every double quote wherever it stands, e.g. "\"/opt/s\"" becomes "/opt/s".
std::string withoutQuotes(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<unsigned char, 8> data4{};
};

// Retries on `EINTR` and on short reads until all 16 bytes are in. A failure or a 0 return gives
// false, and the caller then replaces the GUID.
bool randomGuid(Guid& guid) {
    std::array<unsigned char, 16> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    std::memcpy(&guid.data1, bytes.data(), 4);
    std::memcpy(&guid.data2, bytes.data() + 4, 2);
    std::memcpy(&guid.data3, bytes.data() + 6, 2);
    std::memcpy(guid.data4.data(), bytes.data() + 8, 8);
    // Example: a `data3` of 0xABCD becomes 0x4BCD, and a `data4[0]` of 0xFF becomes 0xBF.
    guid.data3 = static_cast<std::uint16_t>((guid.data3 & 0x0FFF) | 0x4000);    // version 4: random
    guid.data4[0] = static_cast<unsigned char>((guid.data4[0] & 0x3F) | 0x80);  // standard variant
    return true;
}

// Unique without a random source: this process's id, the wall clock in nanoseconds and a count.
Guid uniqueFallbackGuid() {
    // The counter makes two calls within the same nanosecond differ.
    static std::atomic<std::uint32_t> counter{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t nanoseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(now.tv_nsec);
    Guid guid;
    guid.data1 = static_cast<std::uint32_t>(getpid());
    // The top 16 bits of the nanoseconds go to `data2`, the next 16 to `data3`, the low 32 to
    // `data4[0..3]`, and the counter to `data4[4..7]`, each in host byte order.
    guid.data2 = static_cast<std::uint16_t>(nanoseconds >> 48);
    guid.data3 = static_cast<std::uint16_t>(nanoseconds >> 32);
    const std::uint32_t low = static_cast<std::uint32_t>(nanoseconds);
    const std::uint32_t count = counter.fetch_add(1);
    std::memcpy(guid.data4.data(), &low, 4);
    std::memcpy(guid.data4.data() + 4, &count, 4);
    return guid;
}

std::string formatGuid(const Guid& g) {
    const auto& d = g.data4;
    // The braced text is 38 characters plus its terminator.
    char text[40];
    std::snprintf(text, sizeof text, "{%08" PRIX32 "-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1,
                  static_cast<unsigned>(g.data2), static_cast<unsigned>(g.data3), d[0], d[1], d[2], d[3], d[4], d[5],
                  d[6], d[7]);
    return text;
}

}  // namespace

// Example: "99999999999" gives `INT32_MAX`, "-2147483648" gives `INT32_MIN`, and "-7" gives -7.
std::int32_t decimalInt32(const std::string& text) {
    const Decimal d = leadingDecimal(text);
    constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<std::int32_t>::max());
    if (d.negative) {
        return d.magnitude > kMax ? std::numeric_limits<std::int32_t>::min() : -static_cast<std::int32_t>(d.magnitude);
    }
    return d.magnitude > kMax ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(d.magnitude);
}

// Example: "-1" wraps to 4294967295. Any magnitude above `UINT32_MAX`, whatever its sign, gives
// `UINT32_MAX`.
std::uint32_t decimalUint32(const std::string& text) {
    const Decimal d = leadingDecimal(text);
    if (d.magnitude > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
    const auto value = static_cast<std::uint32_t>(d.magnitude);
    return d.negative ? static_cast<std::uint32_t>(0u - value) : value;  // as strtoul wraps a sign
}

// Needs `argv[0]` to `argv[5]`; with fewer, it returns false and leaves the state untouched, and
// extra arguments are ignored. The reply window arrives as an unsigned decimal in `argv[2]`, and
// `argv[4]` also serves as `chkUpSKU`.
bool takeArguments(UpdaterState& state, int argc, const char* const* argv) {
    if (argc < 6) return false;
    state.strExecPath = argv[0];
    state.nIsUpdate = decimalInt32(argv[1]);
    const WindowHandle reply = decimalUint32(argv[2]);
    state.updateShared([reply](UpdaterState::Shared& s) { s.hWndYour = reply; });
    state.strCurrentVersion = argv[3];
    state.strPhyVersion = withoutQuotes(argv[4]);
    state.chkUpSKU = state.strPhyVersion;
    state.strSetup = withoutQuotes(argv[5]);
    // Example: "/opt/s" becomes "/opt/s/", and an empty value becomes "/".
    if (state.strSetup.empty() || state.strSetup.back() != '/') state.strSetup += '/';
    return true;
}

void logArguments(const UpdaterState& state) {
    UPDATE_LOG("strExecPath=" + loggedText(state.strExecPath));
    UPDATE_LOG("nIsUpdate=" + std::to_string(state.nIsUpdate));
    UPDATE_LOG("hWndYour=" + handleText(state.shared().hWndYour));
    UPDATE_LOG("strCurrentVersion=" + loggedText(state.strCurrentVersion));
    UPDATE_LOG("strPhyVersion=" + loggedText(state.strPhyVersion));
    UPDATE_LOG("chkUpSKU=" + loggedText(state.chkUpSKU));
    UPDATE_LOG("strSetup=" + loggedText(state.strSetup));
}

// A `tempDir` already set is kept. Otherwise the temp location gets a trailing slash and is
// refused unless it, with its terminator, fits `kTempPathBuffer` and is at least
// `kShortestTempPath` long.
bool readTempDir(UpdaterState& state) {
    if (!state.tempDir.empty()) return true;
    std::string path = QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).toStdString();
    if (path.empty()) return false;
    if (path.back() != '/') path += '/';
    if (path.size() + 1 > kTempPathBuffer || path.size() < kShortestTempPath) return false;
    state.tempDir = path;
    return true;
}

std::string newFolderName(bool forceNoGuid) {
    Guid guid;
    if (forceNoGuid || !randomGuid(guid)) guid = uniqueFallbackGuid();
    return formatGuid(guid);
}

namespace {

// The settings file names the download folder: it is made readable by its owner only (a missing
// one is created so, and the desktop program's later writes keep its mode). A link in its place
// is left as it is.
void keepSettingsFilePrivate(const QString& fileName) {
    const std::string path = QFile::encodeName(fileName).toStdString();
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return;
    if (!platform::files::makeFolders(path.substr(0, slash))) return;
    // A missing file is created as 0600, subject to the umask. A link in its place makes the open
    // fail, so it is left as it is.
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat st {};
    // Example: 0644 or 0640 becomes 0600.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) fchmod(fd, st.st_mode & 0700);
    close(fd);
}

}  // namespace

// Returns true only if the settings report no error after `sync()`.
bool recordDelPath(const std::string& folderName) {
    QSettings settings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication));
    keepSettingsFilePrivate(settings.fileName());
    settings.setValue(QString::fromLatin1(kDelPathKey), QString::fromStdString(folderName));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// A file that cannot be opened changes nothing and counts as success. The first empty line or line
// without a colon returns false, with the earlier keys already applied. The key is the text before
// the first colon; the value is the rest, untrimmed, so "downPackPath: /x" gives " /x".
bool loadUpdateConfig(UpdaterState& state, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;
    std::string line;
    while (std::getline(in, line)) {  // line feeds only: a carriage return stays in the line
        const auto colon = line.find(':');
        if (line.empty() || colon == std::string::npos) return false;
        const std::string key = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        if (key == "strExecPath") {
            state.strExecPath = std::move(value);
        } else if (key == "nIsUpdate") {
            state.nIsUpdate = decimalInt32(value);
        } else if (key == "strSetup") {
            state.strSetup = std::move(value);
        } else if (key == "downPackPath") {
            state.downPackPath = std::move(value);
        } else if (key == "checkUpdateUrl") {
            state.checkUpdateUrl = std::move(value);
        } else if (key == "downloadUrl") {
            state.downloadUrl = std::move(value);
        } else if (key == "strCurrentVersion") {
            state.strCurrentVersion = std::move(value);  // logged and copied before: no effect
        } else if (key == "strPhyVersion") {
            state.strPhyVersion = std::move(value);
        }
        // Comment lines ("#..."), "unzipDir" and any other key change nothing.
    }
    return true;
}

}  // namespace updater
