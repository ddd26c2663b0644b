// The update package of the end-to-end tests: records how it was started in the file named by
// SENZO_TEST_PACKAGE_MARKER (written whole, then renamed into place) and ends.
//   tag=<which build ran>, pid=, arg=<each argument>, stdout= / stderr=<where they lead>,
//   session_leader=<1 when it leads a session of its own>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string target(const char* link) {
    char buf[4096];
    const ssize_t n = readlink(link, buf, sizeof buf - 1);
    return n < 0 ? std::string("(closed)") : std::string(buf, static_cast<std::size_t>(n));
}

}  // namespace

int main(int argc, char** argv) {
    const char* marker = std::getenv("SENZO_TEST_PACKAGE_MARKER");
    if (!marker) return 2;
    std::string text = std::string("tag=") + SENZO_TEST_PACKAGE_TAG + "\npid=" + std::to_string(getpid()) + "\n";
    for (int i = 0; i < argc; ++i) text += std::string("arg=") + argv[i] + "\n";
    text += "stdout=" + target("/proc/self/fd/1") + "\nstderr=" + target("/proc/self/fd/2") + "\n";
    text += std::string("session_leader=") + (getsid(0) == getpid() ? "1" : "0") + "\n";
    const std::string partial = std::string(marker) + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "w");
    if (!out) return 3;
    std::fputs(text.c_str(), out);
    std::fclose(out);
    return std::rename(partial.c_str(), marker) == 0 ? 0 : 4;
}
