/*
 * Sets up and drives real runs of the program for the tests. PrivateDesktop starts a private
 * system bus and a private session bus and the fake services on both. It primes those services,
 * lays out a display-connector tree and a demo scene, then exports all of it through this
 * process's environment so each later ProgramRun inherits it; PrivateDesktop::start therefore has
 * to come before ProgramRun::start. ProgramRun wraps a started child and polls it in kStep slices,
 * appending to one output buffer that both waitExit and waitForOutput read. The remaining helpers
 * seed QSettings, copy the program folder by hard link, and find or type into windows on a private
 * X server through the X command-line tools.
 */
#include "ProgramTestSupport.h"

#include <QSettings>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/WindowMessages.h"
#include "testing/TestPaths.h"

namespace programtest {
namespace {

// Long enough for a start-up on a loaded machine; the waits end as soon as the condition holds.
constexpr auto kStep = 50ms;

// An unset variable gives the empty string, so the paths built from it below become relative paths
// instead of dereferencing a null pointer.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// Fixed when this file is compiled; programPath names the executable inside that folder.
std::filesystem::path programDir() { return PROGRAM_TEST_DIR; }
std::filesystem::path programPath() { return programDir() / "TorvexSenzo"; }

// Each step needs the one before: the fake services are handed both bus addresses, and the
// commands below need the services running. It returns at the first failure with the reason in
// why. The environment is only changed once every step has succeeded, so a failed start leaves it
// as it was.
bool PrivateDesktop::start(std::string* why) {
    // Short-circuits: if the system bus fails, the session bus is never started and why holds the
    // system bus's reason.
    if (!system_.start(why) || !session_.start(why)) return false;
    services_ = senzo::testing::HostPeer::start({SENZO_DBUS_FAKE_SERVICES, system_.address(), session_.address()});
    if (!services_) {
        *why = "the fake services did not start";
        return false;
    }
    // Primes the fake services one command at a time. Any answer other than "ok" stops the start,
    // for example why = "session c1: " followed by the services' answer.
    for (const char* command : {"logind", "session c1", "active c1", "upower 0", "screensaver"}) {
        if (const std::string answer = serve(command); answer != "ok") {
            *why = std::string(command) + ": " + answer;
            return false;
        }
    }
    // A connector tree with one connected display; SENZO_DRM_DIR below points the program at it.
    const auto root = senzo::testing::makeTempDir("desktop");
    senzo::testing::writeFile(root / "drm" / "card0-eDP-1" / "status", "connected\n");
    scene_ = root / "scene.txt";
    writeScene("face = on\n");
    setenv("DBUS_SYSTEM_BUS_ADDRESS", system_.address().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", session_.address().c_str(), 1);
    setenv("SENZO_DRM_DIR", (root / "drm").c_str(), 1);
    setenv("SENZO_CAMERA_BACKEND", "demo", 1);
    // Offscreen, whatever display the machine has.
    unsetenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SENZO_DEMO_SCENE", scene_.c_str(), 1);
    // The program's own telemetry record, apart from anything the test process writes.
    setenv("TRAK_RECORD_FILE", (root / "trak.jsonl").c_str(), 1);
    return true;
}

// Only valid once start has created services_.
std::string PrivateDesktop::serve(const std::string& command) { return services_->ask(command); }

// Writes the whole text to a sibling .part file and renames it over the scene, so a reader sees
// either the old scene or the new one and never a half-written file.
void PrivateDesktop::writeScene(const std::string& text) {
    const auto part = scene_.string() + ".part";
    senzo::testing::writeFile(part, text);
    std::filesystem::rename(part, scene_);
}

// The program path becomes argv[0] and the arguments follow it. This lets a test run /usr/bin/env
// with the program path among the arguments. Returns null when the process cannot be started.
std::unique_ptr<ProgramRun> ProgramRun::start(const std::vector<std::string>& arguments,
                                              const std::filesystem::path& program) {
    platform::Argv argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    platform::StartOptions options;
    options.captureOutput = true;
    auto child = platform::startProcess(argv, options);
    if (!child) return nullptr;
    return std::unique_ptr<ProgramRun>(new ProgramRun(std::move(child)));
}

void ProgramRun::signal(int sig) { ::kill(child_->pid(), sig); }

// Passes a 64 KiB limit and the slice to readOnce and appends whatever comes back to output_.
void ProgramRun::readFor(std::chrono::milliseconds slice) { output_ += child_->readOnce(64 * 1024, slice); }

// Keeps reading while the child runs, so output() holds what was said even when -1 is returned.
int ProgramRun::waitExit(std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    while (child_->running()) {
        if (std::chrono::steady_clock::now() > end) return -1;
        readFor(kStep);
    }
    // After the exit, reads until a read comes back empty, collecting what was still waiting in
    // the pipe.
    for (std::string part; !(part = child_->readOnce(64 * 1024, kStep)).empty();) output_ += part;
    const auto status = child_->status();
    // A child ended by a signal also gives -1, so callers cannot tell that from a timeout by the
    // return value.
    return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
}

// Checks the text before every read. When the deadline passes or the child has ended, it answers
// from what was already read.
bool ProgramRun::waitForOutput(const std::string& text, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(deadline);
    while (output_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > end || !child_->running())
            return output_.find(text) != std::string::npos;
        readFor(kStep);
    }
    return true;
}

// Polls through within until a window with exactly that title belongs to owner; a window with the
// same title owned by another process does not count.
bool waitForMainWindow(pid_t owner, std::chrono::milliseconds deadline) {
    return within(deadline, [owner] {
        const auto window = platform::winmsg::findWindow(std::nullopt, std::string("Torvex Senzo"));
        return window && platform::winmsg::windowProcessId(window) == owner;
    });
}

// Follows XDG_CONFIG_HOME as this process sees it at the time of the call.
std::filesystem::path settingsFile() {
    return std::filesystem::path(environment("XDG_CONFIG_HOME")) / "Torvex" / "TorvexSenzo.conf";
}

std::filesystem::path dataDir() { return std::filesystem::path(environment("XDG_CONFIG_HOME")) / "TorvexSenzo"; }

// The QSettings object writes its values when it is destroyed at the end of this function, so the
// file is complete before a program started afterwards reads it.
void seedSettings(const std::vector<std::pair<std::string, std::string>>& values) {
    QSettings settings("Torvex", "TorvexSenzo");
    for (const auto& [key, value] : values)
        settings.setValue(QString::fromStdString(key), QString::fromStdString(value));
}

// Besides cameraEnabled, sets eight feature keys to false: four features times the _Adult and
// _Child suffixes, for example distanceCalculateEnabled_Adult.
void seedCameraTurnedDown() {
    std::vector<std::pair<std::string, std::string>> values = {{"cameraEnabled", "false"}};
    for (const char* feature : {"distance", "posture", "attention", "fatigue"})
        for (const char* mode : {"_Adult", "_Child"})
            values.emplace_back(std::string(feature) + "CalculateEnabled" + mode, "false");
    seedSettings(values);
}

namespace {

// Walks programDir recursively and mirrors it under copy. An entry is skipped when its relative
// path, in generic '/' form, equals an element of left exactly.
std::filesystem::path copyProgramFolder(const std::filesystem::path& copy, const std::vector<std::string>& left) {
    namespace fs = std::filesystem;
    fs::create_directories(copy);
    for (const auto& entry : fs::recursive_directory_iterator(programDir())) {
        const fs::path relative = entry.path().lexically_relative(programDir());
        if (std::find(left.begin(), left.end(), relative.generic_string()) != left.end()) continue;
        const fs::path target = copy / relative;
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        std::error_code linkError;
        // A hard link shares the file's bytes without copying them. When linking is refused, a
        // real copy is made, and copy_file throws if that fails too.
        fs::create_hard_link(entry.path(), target, linkError);
        if (linkError) fs::copy_file(entry.path(), target);
    }
    // The copy's executable path is returned whether or not it was named in left.
    return copy / "TorvexSenzo";
}

}  // namespace

std::filesystem::path programCopyWithout(const std::vector<std::string>& left) {
    return copyProgramFolder(senzo::testing::makeTempDir("program"), left);
}

// The copy sits one level down, inside folderName, so the program's own folder carries that name.
std::filesystem::path programCopyNamed(const std::string& folderName) {
    return copyProgramFolder(senzo::testing::makeTempDir("program") / folderName, {});
}

// Only the width varies; the height is always 1080. Unsetting QT_QPA_PLATFORM undoes the offscreen
// choice made by PrivateDesktop::start, so Qt uses the X display.
bool useXServer(senzo::testing::PrivateXServer& x, std::string* why, int width) {
    if (!x.start(width, 1080, why)) return false;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    return true;
}

std::string runX(const platform::Argv& argv) {
    // Caps the output at 1 MiB and the run at ten seconds scaled by the suite; only the output
    // field of the result is kept.
    return platform::runAndCollect(argv, senzo::testing::scaled(10s), 1 << 20).output;
}

std::vector<XWindow> shownXWindows(pid_t pid) {
    // Matches a child line of "xwininfo -children": the hex id, then the quoted title or "(has no
    // name)", which leaves group 2 empty, then the WxH+X+Y geometry. Width and height are groups 3
    // and 4, and the offsets may be negative.
    static const std::regex line(R"x(^\s+(0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)).*\s(\d+)x(\d+)\+-?\d+\+-?\d+)x");
    std::vector<XWindow> shown;
    std::istringstream tree(runX({"/usr/bin/xwininfo", "-root", "-children"}));
    for (std::string text; std::getline(tree, text);) {
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        XWindow window{m[1], m[2], std::stoi(m[3]), std::stoi(m[4])};
        // Windows smaller than 40 pixels on either side are dropped before any further tool runs.
        if (window.width < 40 || window.height < 40) continue;
        // Keeps only windows whose _NET_WM_PID output holds "= " followed by the pid.
        if (runX({"/usr/bin/xprop", "-id", window.id, "_NET_WM_PID"}).find("= " + std::to_string(pid)) ==
            std::string::npos)
            continue;
        // Drops windows that exist but are not mapped and viewable.
        if (runX({"/usr/bin/xwininfo", "-id", window.id}).find("Map State: IsViewable") == std::string::npos) continue;
        shown.push_back(window);
    }
    return shown;
}

void typeInto(const XWindow& window, const std::vector<std::string>& keys) {
    // "windowfocus --sync" waits until the focus has moved before the key step, and "--delay 50"
    // spaces the keys 50 ms apart.
    platform::Argv argv{"/usr/bin/xdotool", "windowfocus", "--sync", window.id, "key", "--delay", "50"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    runX(argv);
}

}  // namespace programtest
