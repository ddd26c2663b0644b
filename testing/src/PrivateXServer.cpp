/*
 * Starts an Xvfb server with -displayfd and reads the display number it writes to a pipe; display_
 * becomes ":" plus that number. An optional screen folder keeps the framebuffer in a file there.
 * stop terminates the server with SIGTERM, reaps it and clears display_.
 */
#include "testing/PrivateXServer.h"
#include "testing/TimeScale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "QuietSpawn.h"

extern char** environ;

namespace senzo::testing {
namespace {

// Xvfb writes its display number to this descriptor once it accepts clients.
constexpr int kDisplayFd = 3;
constexpr auto kStartDeadline = std::chrono::seconds(10);

}  // namespace

PrivateXServer::~PrivateXServer() { stop(); }

bool PrivateXServer::start(int width, int height, std::string* why, const std::string& screenFolder) {
    stop();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *why = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Above the descriptor the child receives, so the dup2 below really clears close-on-exec.
    const int writeEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
    ::close(fds[1]);
    // For example, 4480 by 1440 gives "4480x1440x24", a 24-bit screen.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> arguments{
        "Xvfb", "-displayfd", std::to_string(kDisplayFd), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    if (!screenFolder.empty()) arguments.insert(arguments.end(), {"-fbdir", screenFolder});
    const int rc = spawnQuietly(&pid_, arguments, environ, writeEnd, kDisplayFd);
    ::close(writeEnd);
    if (rc != 0) {
        pid_ = -1;
        ::close(fds[0]);
        *why = std::string("cannot start Xvfb: ") + std::strerror(rc);
        return false;
    }
    std::string number;
    const auto end = std::chrono::steady_clock::now() + scaled(kStartDeadline);
    // Reads one byte at a time until a newline. Stops on deadline, poll failure, end of file or a
    // read error.
    while (number.empty() || number.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char c;
        if (::read(fds[0], &c, 1) != 1) break;
        number += c;
    }
    ::close(fds[0]);
    // Needs at least one digit before the newline: "99\n" gives ":99".
    if (number.size() < 2 || number.back() != '\n') {
        stop();
        *why = "Xvfb did not report a display within " + std::to_string(scaled(kStartDeadline).count()) + " s";
        return false;
    }
    number.pop_back();
    display_ = ":" + number;
    return true;
}

void PrivateXServer::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status;
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    display_.clear();
}

}  // namespace senzo::testing
