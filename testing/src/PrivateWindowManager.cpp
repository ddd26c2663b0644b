/*
 * Runs openbox on a given X display with its own temporary config home. The window manager counts
 * as ready once the root window carries _NET_SUPPORTING_WM_CHECK. freeze and thaw use SIGSTOP and
 * SIGCONT. stop thaws first, then terminates and reaps the process and removes the config folder.
 */
#include "testing/PrivateWindowManager.h"
#include "testing/TimeScale.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "QuietSpawn.h"
#include "testing/TestPaths.h"

extern char** environ;

namespace senzo::testing {
namespace {

constexpr auto kStartDeadline = std::chrono::seconds(10);

// What `xprop -root <property>` prints on `display`.
std::string rootProperty(const std::string& display, const char* property) {
    // The command goes through the shell, and xprop's errors are discarded.
    const std::string command = "DISPLAY=" + display + " xprop -root " + property + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

}  // namespace

PrivateWindowManager::~PrivateWindowManager() { stop(); }

bool PrivateWindowManager::start(const std::string& display, std::string* why) {
    stop();
    configHome_ = makeTempDir("wm-config").string();
    // DISPLAY and XDG_CONFIG_HOME come first, and inherited copies of both are dropped, so openbox
    // sees only these values. envp points into env, which must outlive the spawn.
    std::vector<std::string> env{"DISPLAY=" + display, "XDG_CONFIG_HOME=" + configHome_};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int rc = spawnQuietly(&pid_, {"openbox", "--sm-disable"}, envp.data());
    if (rc != 0) {
        pid_ = -1;
        *why = std::string("cannot start openbox: ") + std::strerror(rc);
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + scaled(kStartDeadline);
    // xprop prints "window id" only once the property is set on the root window.
    while (rootProperty(display, "_NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos) {
        if (std::chrono::steady_clock::now() > end) {
            stop();
            *why = "openbox did not manage the screen within " + std::to_string(scaled(kStartDeadline).count()) + " s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void PrivateWindowManager::stop() {
    if (pid_ > 0) {
        // A stopped process does not act on SIGTERM until continued, so without the thaw waitpid
        // would block.
        thaw();
        ::kill(pid_, SIGTERM);
        int status;
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    if (!configHome_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(configHome_, ignored);
        configHome_.clear();
    }
}

void PrivateWindowManager::freeze() {
    // frozen_ turns true only when SIGSTOP was sent successfully.
    if (pid_ > 0 && !frozen_) frozen_ = ::kill(pid_, SIGSTOP) == 0;
}

void PrivateWindowManager::thaw() {
    if (pid_ > 0 && frozen_) {
        ::kill(pid_, SIGCONT);
        frozen_ = false;
    }
}

}  // namespace senzo::testing
