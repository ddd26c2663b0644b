#include "platform/ProgramStart.h"

#include "platform/Process.h"

#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace platform {

namespace {

// A program started from its sealed copy found its libraries through the descriptor of its folder
// that its starter put first in LD_LIBRARY_PATH as "/proc/self/fd/<n>" (StartOptions::libraryFolder).
// What it starts itself gets the path as it was and not the descriptor, which in another process
// would be whatever that process has open under the number. This process keeps it open: the
// loader goes on searching the path it read at the start for every library loaded later.
void takeBackLibraryFolder() {
    if (!runningFromMemoryCopy()) return;
    const char* paths = std::getenv("LD_LIBRARY_PATH");
    if (!paths) return;
    const std::string all(paths);
    constexpr char kPrefix[] = "/proc/self/fd/";
    constexpr std::size_t kPrefixSize = sizeof kPrefix - 1;
    const std::size_t end = std::min(all.find(':'), all.size());
    if (all.compare(0, kPrefixSize, kPrefix) != 0 || end == kPrefixSize || end - kPrefixSize > 9 ||
        all.find_first_not_of("0123456789", kPrefixSize) < end)
        return;
    const int fd = std::stoi(all.substr(kPrefixSize, end - kPrefixSize));
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) return;
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (end == all.size()) {
        unsetenv("LD_LIBRARY_PATH");
    } else {
        setenv("LD_LIBRARY_PATH", all.substr(end + 1).c_str(), 1);
    }
}

}  // namespace

std::optional<pid_t> parentArgument(const std::vector<std::string>& args, std::size_t first) {
    for (std::size_t i = first; i + 1 < args.size(); ++i) {
        if (args[i] != "-parent") continue;
        const std::string& text = args[i + 1];
        if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
        return static_cast<pid_t>(std::stol(text));
    }
    return std::nullopt;
}

void beginProgram(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    takeBackLibraryFolder();
    if (argc < 1 || !argv[0]) return;
    const char* slash = std::strrchr(argv[0], '/');
    const char* name = slash ? slash + 1 : argv[0];
    if (*name) prctl(PR_SET_NAME, name);  // the kernel keeps the first 15 bytes
}

}  // namespace platform
