// The real program on a private X server, answered with keys as a user would: a dialog closed
// while the program is hidden does not end it, an end signal while the first-run tour waits for
// the user ends it at once, and a first run registers the program at log-on from the program
// folder only.
#include <QSettings>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "ProgramTestSupport.h"
#include "testing/TestPaths.h"

namespace {

using namespace programtest;

constexpr auto kStartDeadline = 60s;
constexpr auto kExitDeadline = 30s;

// The first shown window of the process with this title and size, other than `other`.
std::optional<XWindow> shownWindow(pid_t pid, const std::string& title, int width, int height,
                                   const std::string& other = "") {
    for (const XWindow& w : shownXWindows(pid))
        if (w.title == title && w.width == width && w.height == height && w.id != other) return w;
    return std::nullopt;
}

// Waits for the first run's start page, then ticks the agreement box and picks the standard mode.
void passStartPage(ProgramRun& run, std::optional<XWindow>& startPage) {
    ASSERT_TRUE(within(kStartDeadline, [&] {
        return (startPage = shownWindow(run.pid(), "Welcome", 884, 582)).has_value();
    })) << run.output();
    typeInto(*startPage, {"Tab", "Tab", "space", "shift+Tab", "shift+Tab", "space"});
}

class OnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(desktop.start(&why)) << why;
        ASSERT_TRUE(useXServer(x, &why)) << why;
    }

    PrivateDesktop desktop;
    senzo::testing::PrivateXServer x;
};

TEST_F(OnScreen, AHiddenProgramLivesOnWhenItsDialogIsClosedAndShowsItsWindowWhenAsked) {
    // Without the pose network the model start-up fails and says so in a box over the hidden
    // window.
    const auto program = programCopyWithout({"model/model1.bin"});
    seedSettings({{"everLaunched", "true"}, {"canAutoRunHintShow", "false"}});
    seedCameraTurnedDown();
    auto run = ProgramRun::start({"-s"}, program);
    ASSERT_TRUE(run);
    ASSERT_TRUE(waitForMainWindow(run->pid(), kStartDeadline)) << run->output();
    std::optional<XWindow> box;
    ASSERT_TRUE(within(kStartDeadline, [&] {
        const auto shown = shownXWindows(run->pid());
        const auto it = std::find_if(shown.begin(), shown.end(), [](const XWindow& w) { return w.title == "Error"; });
        if (it != shown.end()) box = *it;
        return box.has_value();
    })) << run->output();

    typeInto(*box, {"Return"});
    ASSERT_TRUE(within(kExitDeadline, [&] { return shownXWindows(run->pid()).empty(); }));

    // A second start asks it to show its window; it is still there to do so.
    auto second = ProgramRun::start({}, program);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->waitExit(kExitDeadline), 0);
    EXPECT_NE(second->output().find("Find Torvex Senzo window "), std::string::npos) << second->output();
    EXPECT_TRUE(within(kStartDeadline, [&] { return shownWindow(run->pid(), "Torvex Senzo", 884, 582).has_value(); }))
        << run->output();
    ASSERT_TRUE(run->running());

    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0);
    EXPECT_EQ(run->output().find("QCssParser"), std::string::npos) << "every style sheet reads:\n" << run->output();
}

TEST_F(OnScreen, AnEndSignalWhileTheFirstRunTourWaitsEndsTheProgramAtOnce) {
    auto run = ProgramRun::start();
    ASSERT_TRUE(run);
    std::optional<XWindow> startPage;
    ASSERT_NO_FATAL_FAILURE(passStartPage(*run, startPage));
    ASSERT_TRUE(within(kStartDeadline,
                       [&] { return shownWindow(run->pid(), "Quick tour", 884, 582, startPage->id).has_value(); }))
        << "the tour is shown\n"
        << run->output();

    run->signal(SIGTERM);
    EXPECT_EQ(run->waitExit(kExitDeadline), 0) << run->output();
    EXPECT_FALSE(QSettings("Torvex", "TorvexSenzo").value("everLaunched", false).toBool())
        << "the next start is a first launch again";
}

// A new user's first run: run from the demo program folder it leaves the program unregistered at
// log-on and stores the box off; from a program folder (the same files without the demo folder's
// mark) it registers the program there, as ever. Started hidden, so that after the start page no
// guide waits for the user before the settings are applied.
TEST_F(OnScreen, AFirstRunRegistersTheProgramAtLogOnFromTheProgramFolderOnly) {
    namespace fs = std::filesystem;
    const fs::path entry = fs::path(std::getenv("XDG_CONFIG_HOME")) / "autostart" / "TorvexSenzo.desktop";
    for (const bool demo : {true, false}) {
        SCOPED_TRACE(demo ? "the demo program folder" : "a program folder");
        fs::remove(settingsFile());
        fs::remove(entry);
        const fs::path program = demo ? programPath() : programCopyWithout({"demo-folder"});
        ASSERT_EQ(fs::exists(program.parent_path() / "demo-folder"), demo);
        auto run = ProgramRun::start({"-s"}, program);
        ASSERT_TRUE(run);
        std::optional<XWindow> startPage;
        ASSERT_NO_FATAL_FAILURE(passStartPage(*run, startPage));
        // Standard mode shows camera features on: the camera question comes; Escape is "Later".
        std::optional<XWindow> consent;
        ASSERT_TRUE(within(kStartDeadline, [&] {
            return (consent = shownWindow(run->pid(), "Camera access", 544, 279)).has_value();
        })) << run->output();
        EXPECT_FALSE(shownWindow(run->pid(), "Welcome", 884, 582)) << "the start page has gone";
        typeInto(*consent, {"Escape"});
        ASSERT_TRUE(within(kStartDeadline, [] {
            QSettings stored("Torvex", "TorvexSenzo");
            return stored.value("everLaunched", false).toBool();
        })) << run->output();

        const std::string text = senzo::testing::readFile(entry);
        if (demo) {
            EXPECT_FALSE(fs::exists(entry)) << text;
        } else {
            EXPECT_NE(text.find((program.parent_path() / "TorvexSenzo.sh").string()), std::string::npos) << text;
        }
        run->signal(SIGTERM);
        EXPECT_EQ(run->waitExit(kExitDeadline), 0) << run->output();
        // What the box shows from now on.
        EXPECT_EQ(QSettings("Torvex", "TorvexSenzo").value("autoStartEnabled").toString(), demo ? "false" : "true");
    }
}

}  // namespace
