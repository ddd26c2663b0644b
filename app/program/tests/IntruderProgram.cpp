// An unsigned program that a same-user attacker writes over a program of ours: when it runs, it
// says so in the file named by SENZO_TEST_INTRUDER_MARK.
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

int main() {
    if (const char* mark = std::getenv("SENZO_TEST_INTRUDER_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = write(fd, "ran\n", 4);
            close(fd);
        }
    }
    return 0;
}
