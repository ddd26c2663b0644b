#pragma once
// Real runs of the program TorvexSenzo, kept off the host: private system and session buses on
// which fake logind (session "c1", the active console session, unlocked), UPower (on mains) and the
// screen saver answer; a display connector tree with one monitor; the demo camera on a scene file
// of the test; and the test's own HOME and runtime folder (the isolating launcher). The program
// inherits all of it through the environment.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Process.h"
#include "testing/HostPeer.h"
#include "testing/Children.h"
#include "testing/PrivateDBus.h"
#include "testing/PrivateXServer.h"

namespace programtest {

using namespace std::chrono_literals;
using senzo::testing::childrenNamed;
using senzo::testing::within;

// The program folder of these tests: the demo program folder, its updater replaced by the signed
// test variant.
std::filesystem::path programDir();
std::filesystem::path programPath();

class PrivateDesktop {
public:
    // Starts it and points this process's environment at it; false with the reason in *why.
    bool start(std::string* why);

private:
    // A command for the fake services (testing/src/DBusFakeServices.cpp); their answer.
    std::string serve(const std::string& command);
    // Replaces the demo camera's scene (key = value lines) in one step.
    void writeScene(const std::string& text);

    senzo::testing::PrivateDBus system_;
    senzo::testing::PrivateDBus session_;
    std::unique_ptr<senzo::testing::HostPeer> services_;
    std::filesystem::path scene_;
};

// One run of the program; standard output and error are collected.
class ProgramRun {
public:
    static std::unique_ptr<ProgramRun> start(const std::vector<std::string>& arguments = {},
                                             const std::filesystem::path& program = programPath());

    pid_t pid() const { return child_->pid(); }
    bool running() { return child_->running(); }
    void signal(int sig);
    // The exit code once it ended within the deadline (what an idle machine needs, stretched by
    // the suite's time scale; its output read to the end meanwhile); -1 when it did not end in
    // time or did not exit normally.
    int waitExit(std::chrono::milliseconds deadline);
    const std::string& output() const { return output_; }
    // Reads its output until it holds the text; false when it does not within the deadline
    // (stretched by the suite's time scale).
    bool waitForOutput(const std::string& text, std::chrono::milliseconds deadline);

private:
    explicit ProgramRun(std::unique_ptr<platform::ChildProcess> child) : child_(std::move(child)) {}
    void readFor(std::chrono::milliseconds slice);

    std::unique_ptr<platform::ChildProcess> child_;
    std::string output_;
};

// Waits until a window titled "Torvex Senzo" of the given process is on the message layer.
bool waitForMainWindow(pid_t owner, std::chrono::milliseconds deadline);

// The settings file, as the program's QSettings("Torvex", "TorvexSenzo") finds it.
std::filesystem::path settingsFile();

// The data folder the program makes for its record files.
std::filesystem::path dataDir();

// Stores settings as the program reads them (QSettings("Torvex", "TorvexSenzo")).
void seedSettings(const std::vector<std::pair<std::string, std::string>>& values);
// The settings of a user who turned the camera down: no consent, and the camera features off in
// both modes (with them on, the program asks for the consent at its start).
void seedCameraTurnedDown();

// A copy of the program folder below TMPDIR (hard links where the file system allows them),
// without the files named by their path inside the folder; its TorvexSenzo.
std::filesystem::path programCopyWithout(const std::vector<std::string>& left);
// A whole copy in a folder of that name (any bytes but NUL and '/') below TMPDIR; its TorvexSenzo.
std::filesystem::path programCopyNamed(const std::string& folderName);

// --- On a private X server ---------------------------------------------------------------

// Starts it with one screen, 1080 pixels high, and points this process's environment at it in
// place of the offscreen platform; false with the reason in *why.
bool useXServer(senzo::testing::PrivateXServer& x, std::string* why, int width = 1920);

// The standard output of an X tool.
std::string runX(const platform::Argv& argv);

struct XWindow {
    std::string id;  // "0x..."
    std::string title;
    int width = 0;
    int height = 0;
};

// The mapped top-level windows of process `pid` that are larger than a helper window.
std::vector<XWindow> shownXWindows(pid_t pid);

// Puts the keyboard focus on the window, then types the keys (xdotool names, e.g. "shift+Tab").
void typeInto(const XWindow& window, const std::vector<std::string>& keys);

}  // namespace programtest
