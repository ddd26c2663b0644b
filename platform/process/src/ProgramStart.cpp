#include "platform/ProgramStart.h"

#include <csignal>
#include <cstring>
#include <sys/prctl.h>

namespace platform {

void beginProgram(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc < 1 || !argv[0]) return;
    const char* slash = std::strrchr(argv[0], '/');
    const char* name = slash ? slash + 1 : argv[0];
    if (*name) prctl(PR_SET_NAME, name);  // the kernel keeps the first 15 bytes
}

}  // namespace platform
