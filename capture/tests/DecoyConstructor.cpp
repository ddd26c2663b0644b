// Added to a copy of the capture library, as a user who plants it where another user's program
// might load it from would add code of their own: when it loads, it says so in the file named by
// SENZO_TEST_INTRUDER_MARK.
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void markLoaded() {
    if (const char* mark = std::getenv("SENZO_TEST_INTRUDER_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = write(fd, "decoy\n", 6);
            close(fd);
        }
    }
}

}  // namespace
