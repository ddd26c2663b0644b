#include "platform/ProgramStart.h"

#include "platform/Process.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>

namespace platform {

namespace {

// A program started from its sealed copy found its libraries through the folder its starter put
// first in LD_LIBRARY_PATH (StartOptions::libraryFolder): what it starts itself gets the path as
// it was.
void takeBackLibraryFolder() {
    if (!runningFromMemoryCopy()) return;
    const std::string folder = executableFolder();
    const char* paths = std::getenv("LD_LIBRARY_PATH");
    if (folder.empty() || !paths) return;
    const std::string all(paths);
    if (all.compare(0, folder.size(), folder) != 0 || (all.size() > folder.size() && all[folder.size()] != ':')) return;
    if (all.size() <= folder.size() + 1) {
        unsetenv("LD_LIBRARY_PATH");
    } else {
        setenv("LD_LIBRARY_PATH", all.substr(folder.size() + 1).c_str(), 1);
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
