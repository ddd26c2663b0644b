#include "HostCheck.h"

#include "platform/LogText.h"
#include "platform/SignatureCheck.h"
#include "platform/Process.h"
#include "platform/Trust.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace framechannel {

bool isAllowedHostName(std::string_view baseName) { return baseName == "TorvexSenzo" || baseName == "Camsvc"; }

bool hostIsAllowed() {
    // The program's file, also for one started from its sealed copy.
    const std::string path = platform::runningProgramPath();
    if (path.empty()) return false;
    const auto slash = path.rfind('/');
    if (!isAllowedHostName(slash == std::string::npos ? path : path.substr(slash + 1))) return false;
    // Check the running image itself, not whatever the path names by now.
    const int fd = platform::trust::openForCheck("/proc/self/exe");
    if (fd < 0) return false;
    // The libraries beside the program load from its folder: it must be as closed as the file.
    const std::string why = platform::trust::placementProblem(fd, platform::executableFolder());
    if (!why.empty())
        std::fprintf(stderr, "Frameshm: %s is not trusted: %s\n", platform::shownText(path).c_str(),
                     platform::shownText(why).c_str());
    const bool valid =
        why.empty() && platform::SignatureCheck::validateAssembly(platform::descriptorPath(fd).c_str()) == 0;
    close(fd);
    return valid;
}

}  // namespace framechannel
