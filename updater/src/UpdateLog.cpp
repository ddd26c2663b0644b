#include "updater/UpdateLog.h"

#include "platform/LogText.h"
#include "platform/UserFiles.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace updater {
namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;

}  // namespace

std::string defaultUpdateLogPath() {
    std::string state;
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') {
        state = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        state = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    return state + "/Torvex/Patchrun.log";
}

bool attachUpdateLog(const std::string& path) {
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos) return false;
    // The lines name the program's folder, the SKU and the download folder: the user's alone,
    // also where an older version left the file or its folder open to others.
    if (slash > 0 && !platform::files::makePrivateFolder(path.substr(0, slash))) return false;
    // Appending: an updater still ending while a newer one has started (and emptied the file)
    // adds its last lines at the end instead of writing over the newer one's.
    const int fd = platform::files::openPrivateFile(path, O_WRONLY | O_TRUNC | O_APPEND);
    if (fd < 0) return false;
    std::FILE* file = fdopen(fd, "w");
    if (!file) {
        close(fd);
        return false;
    }
    std::lock_guard<std::mutex> lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = file;
    return true;
}

void writeUpdateLog(int sourceLine, const std::string& text) {
    std::lock_guard<std::mutex> lock(logMutex);
    if (!logFile) return;
    // Whatever a caller put into the text, it stays one line of its own.
    std::fprintf(logFile, "Line %d\t%s\n", sourceLine, platform::shownText(text).c_str());
    std::fflush(logFile);
}

std::string loggedText(std::string_view text) { return platform::shownExcerpt(text, kMaxLoggedText); }

std::string handleText(WindowHandle handle) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIX64, static_cast<std::uint64_t>(handle));
    return text;
}

}  // namespace updater
