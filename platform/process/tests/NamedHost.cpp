// Started by the process tests: begins as every program of ours does and says its process name.
// With a file argument it then writes on to its standard output and error, which the test may have
// closed, and leaves "survived" in that file. With "environment" it says instead its folder, the
// library path it was left with and how many descriptors its own children would inherit, as
// "<folder>|<path>|<count>". With "alias" it says its folder's alias, whether that names the same
// folder, whether its descriptor closes at exec and whether a second call gives it again, as
// "<alias>|<same>|<closes>|<again>".
#include "platform/Process.h"
#include "platform/ProgramStart.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    platform::beginProgram(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "environment") {
        const char* paths = std::getenv("LD_LIBRARY_PATH");
        int inherited = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int fd = std::stoi(entry.path().filename().string());
            inherited += fd > 2 && (fcntl(fd, F_GETFD) & FD_CLOEXEC) == 0;
        }
        std::cout << platform::executableFolder() << "|" << (paths ? paths : "unset") << "|" << inherited << std::endl;
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "alias") {
        const std::string alias = platform::executableFolderAlias();
        struct stat viaAlias {
        }, viaName{};
        const bool same = stat(alias.c_str(), &viaAlias) == 0 &&
                          stat(platform::executableFolder().c_str(), &viaName) == 0 && S_ISDIR(viaAlias.st_mode) &&
                          viaAlias.st_dev == viaName.st_dev && viaAlias.st_ino == viaName.st_ino;
        const int fd = std::atoi(alias.substr(alias.rfind('/') + 1).c_str());
        const bool closes = (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
        std::cout << alias << "|" << same << "|" << closes << "|" << (platform::executableFolderAlias() == alias)
                  << std::endl;
        return 0;
    }
    std::string name;
    std::getline(std::ifstream("/proc/self/comm"), name);
    std::cout << name << std::endl;
    if (argc > 2) {
        for (int i = 0; i < 3; ++i) std::cout << "still here" << std::endl;
        std::cerr << "still here" << std::endl;
        std::ofstream(argv[2]) << "survived\n";
    }
    return 0;
}
