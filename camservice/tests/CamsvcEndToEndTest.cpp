// The real Camsvc ("-debug", as the desktop program starts it) with the scripted demo camera,
// and a signed consumer named TorvexSenzo on the other side of the frame channel.
#include "testing/Children.h"
#include "testing/HostPeer.h"
#include "testing/TestPaths.h"

#include "platform/Process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using senzo::testing::HostPeer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

const fs::path kConsumer = fs::path(FRAMESHM_HOSTS) / "TorvexSenzo";

class CamsvcRun : public ::testing::Test {
protected:
    fs::path dir = senzo::testing::makeTempDir("camsvc");
    fs::path sceneFile = dir / "scene.txt";
    std::unique_ptr<HostPeer> consumer;
    std::unique_ptr<HostPeer> service;
    std::vector<std::string> lines;  // everything the service printed so far
    int frames = 0;
    int lastWidth = 0;
    Clock::time_point lastRefresh;

    void SetUp() override {
        setenv("SENZO_CAMERA_BACKEND", "demo", 1);
        setenv("SENZO_DEMO_SCENE", sceneFile.c_str(), 1);
        scene("width = 1280\nheight = 720\nfps = 30\nsubtype = Bgra8\n");
        consumer = HostPeer::start(kConsumer.string());
        ASSERT_TRUE(consumer);
        ASSERT_EQ(consumer->ask("ready"), "0");  // the keep-alive is fresh before the start
    }

    // Replaced whole, as the demo camera expects.
    void scene(const std::string& text) {
        ASSERT_TRUE(senzo::testing::writeFile(dir / "scene.new", text));
        fs::rename(dir / "scene.new", sceneFile);
    }

    void startService() {
        service = HostPeer::start({(senzo::testing::distDir() / "Camsvc").string(), "-debug"},
                                  "Debugging TxFrameServerSenzoService.");
        ASSERT_TRUE(service);
        ASSERT_TRUE(until([&] { return consumer->ask("ready") == "1"; }, 5s)) << "readiness";
        consumer->ask("start");
        lastRefresh = Clock::now();
    }

    // Reads what the service printed while the consumer keeps calling (or not) for `d`.
    void pump(std::chrono::milliseconds d, bool refresh = true) {
        const auto end = Clock::now() + d;  // a span to measure in, not a bound
        while (Clock::now() < end) {
            if (refresh) {
                const std::string got = consumer->ask("get 15116544");
                lastRefresh = Clock::now();
                if (got.rfind("1 ", 0) == 0) {
                    ++frames;
                    lastWidth = std::stoi(got.substr(got.find(' ', 2) + 1));
                }
            }
            // The pause paces the consumer's calls; then what the service printed meanwhile.
            std::this_thread::sleep_for(refresh ? 40ms : 100ms);
            while (auto line = service->readLine(0ms)) lines.push_back(*line);
        }
    }

    // The limit is what an idle machine needs; it stretches by the suite's time scale.
    bool until(const std::function<bool()>& condition, std::chrono::milliseconds limit, bool refresh = false) {
        const auto end = Clock::now() + senzo::testing::scaled(limit);
        while (Clock::now() < end) {
            if (condition()) return true;
            if (service)
                pump(50ms, refresh);
            else
                std::this_thread::sleep_for(50ms);
        }
        return condition();
    }

    bool printed(const std::string& line, std::size_t from = 0) {
        return std::find(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(), line) !=
               lines.end();
    }
};

TEST_F(CamsvcRun, StreamsAboutFiveFramesASecondUntilTheKeepaliveStops) {
    startService();
    pump(1s);
    frames = 0;
    pump(4s);
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 24);
    EXPECT_EQ(lastWidth, 1280) << "frames keep the camera's size";

    std::size_t mark = lines.size();
    scene("width = 1280\nheight = 720\nfps = 30\nsubtype = Bgra8\nface = off\nbrightness = dark\n");
    EXPECT_TRUE(until([&] { return printed("less exposure image", mark); }, 3s, true));
    mark = lines.size();
    scene("width = 1280\nheight = 720\nfps = 30\nsubtype = Bgra8\nface = off\nbrightness = bright\n");
    EXPECT_TRUE(until([&] { return printed("over exposure image", mark); }, 3s, true));

    service->signal(SIGHUP);  // the session ends
    EXPECT_TRUE(until([&] { return consumer->ask("getblock") == "2"; }, 2s, true));

    // The consumer leaves: the loop ends 8 to 10 s later, the process about 13 s after, and as
    // the last to leave the service takes the frames, and the channel's files, with it.
    const auto quiet = lastRefresh;
    EXPECT_EQ(consumer->quit(), 0);
    ASSERT_TRUE(until([&] { return printed("Camera loop exit TxcamGetKeepaliveTS."); }, 12s));
    const auto exitLine = Clock::now();
    EXPECT_GE(exitLine - quiet, 7500ms);
    EXPECT_LE(exitLine - quiet, 10s + senzo::testing::scaled(500ms));
    // How long the process takes to wind down stretches with the build (seconds under the thread
    // checker); that it ends, and how, is what counts here.
    const auto status = service->waitExit(15s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
    const fs::path runtime = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo";
    std::string left;
    for (const auto& entry : fs::directory_iterator(runtime)) left += entry.path().filename().string() + " ";
    EXPECT_EQ(left, "") << "nothing of the channel remains";
}

TEST_F(CamsvcRun, ASourceSmallerThan320x240IsNeverHandedOver) {
    scene("width = 319\nheight = 240\nfps = 30\nsubtype = Bgra8\n");
    startService();
    pump(3s);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(printed("image too small"));
    service->signal(SIGINT);
    const auto status = service->waitExit(20s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(CamsvcRun, AStalledSourceIsRestartedAndFramesFlowAgain) {
    startService();
    ASSERT_TRUE(until([&] { return frames > 0; }, 3s, true));
    scene("width = 1280\nheight = 720\nfps = 30\nsubtype = Bgra8\nstall = 1\n");
    pump(300ms);
    const auto stalled = Clock::now();
    const std::size_t mark = lines.size();
    frames = 0;
    // At most 10 s to the watchdog's next test, 1 s until the camera thread sees it and the 2 s
    // pause: 13 s the service's timers set. Stopping the old pipeline and building the new one
    // come on top, and those stretch with the build.
    const auto rebuilt = 13s + senzo::testing::scaled(3s);
    const auto flowing = rebuilt + senzo::testing::scaled(3s);
    ASSERT_TRUE(until([&] { return printed("get_config(CCC_ERROR)=0", mark); }, rebuilt, true)) << "pipeline rebuilt";
    EXPECT_LE(Clock::now() - stalled, rebuilt);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(flowing - (Clock::now() - stalled));
    ASSERT_TRUE(until([&] { return frames > 0; }, left, true));
    EXPECT_LE(Clock::now() - stalled, flowing);
}

// The desktop program starts the service with "-parent" and its own pid. When that process is
// killed the service ends within two seconds, camera on, and a new service then starts as usual;
// one whose parent is already gone when it starts ends at once.
TEST_F(CamsvcRun, EndsWithinTwoSecondsOfTheEndOfTheProcessThatStartedIt) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the orphaned service becomes ours to reap
    const std::string camsvc = (senzo::testing::distDir() / "Camsvc").string();
    auto parent =
        HostPeer::start({"/bin/sh", "-c", "\"$0\" -debug -parent $$ >/dev/null 2>&1 & echo $!; wait", camsvc}, "");
    ASSERT_TRUE(parent);
    const auto pidLine = parent->readLine(10s);
    ASSERT_TRUE(pidLine);
    const pid_t orphan = std::stoi(*pidLine);
    ASSERT_TRUE(until([&] { return consumer->ask("ready") == "1"; }, 5s)) << "readiness";
    consumer->ask("start");
    ASSERT_TRUE(until(
        [&] {
            const std::string got = consumer->ask("get 15116544");
            return got.rfind("1 ", 0) == 0;
        },
        5s))
        << "frames flow";

    parent->kill();
    const auto killed = Clock::now();
    const auto status = senzo::testing::reapChildWithin(orphan, 5s);
    const auto took = Clock::now() - killed;
    ASSERT_TRUE(status) << "still running 5 s after its parent was killed";
    // Its camera runs: it can act at once, and a machine busy with more than it has processors for
    // delays that alone.
    EXPECT_LE(took, senzo::testing::scaled(2s));
    EXPECT_EQ(senzo::testing::exitCodeOf(status), 0);

    startService();  // waits for readiness, as the program's next instance does
    frames = 0;
    EXPECT_TRUE(until([&] { return frames > 0; }, 5s, true));

    pid_t gone = 0;
    {
        auto ended = platform::startProcess({"/bin/true"});
        ASSERT_TRUE(ended);
        gone = ended->pid();
        ended->wait();
    }
    const auto r =
        platform::runAndCollect({camsvc, "-debug", "-parent", std::to_string(gone)}, senzo::testing::scaled(10s), 4096);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "Debugging TxFrameServerSenzoService.\nParent process ended.\n");
}

TEST(CamsvcCommandLine, InstallRemoveAndUsage) {
    const std::string camsvc = (senzo::testing::distDir() / "Camsvc").string();
    const fs::path unit = fs::path(std::getenv("XDG_CONFIG_HOME")) / "systemd/user/TxFrameServerSenzoService.service";
    struct Case {
        std::string arg;
        std::string output;
        bool unitAfter;
    } cases[] = {
        {"-INSTALL", "TxFrameServerSenzoService installed.\n", true},
        {"/install", "CreateService failed - File exists (0x11)\n", true},
        {"/Remove", "TxFrameServerSenzoService removed.\n", false},
        {"-remove", "OpenService failed - No such file or directory (0x2)\n", false},
        {"install",
         "TxFsSenzo -install          to install the service\n"
         "TxFsSenzo -remove           to remove the service\n"
         "TxFsSenzo -debug <params>   to run as a console app for debugging\n"
         "\nStartServiceCtrlDispatcher being called.\n"
         "This may take several seconds.  Please wait.\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const auto r = platform::runAndCollect({camsvc, c.arg}, senzo::testing::scaled(10s), 4096);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.output, c.output);
        EXPECT_EQ(fs::exists(unit), c.unitAfter);
    }
}

// Its standard output and error a pipe whose reader has gone: the usage it prints fails, and it
// still ends as usual.
TEST(CamsvcCommandLine, AnOutputWhoseReaderHasGoneDoesNotEndIt) {
    const std::string camsvc = (senzo::testing::distDir() / "Camsvc").string();
    const std::optional<int> ended = senzo::testing::runWithOutputReaderGone(camsvc, {camsvc, "install"});
    ASSERT_TRUE(ended.has_value());
    const int status = *ended;
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
