// A program folder of any name: its name is the file system's bytes, which need not be text in
// the system's encoding, and the program finds everything beside it, starts its children and
// itself from it, and names its files to other programs as they are.
#include <QUrl>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/prctl.h>
#include <unistd.h>

#include "ProgramTestSupport.h"
#include "testing/Children.h"
#include "testing/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace programtest;

constexpr auto kStartDeadline = 60s;
constexpr auto kExitDeadline = 30s;

// Sets an environment value for as long as it lives.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~EnvironmentValue() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramFolderName, WhatLiesBesideTheProgramIsFoundUnderAnyName) {
    PrivateDesktop desktop;
    std::string why;
    ASSERT_TRUE(desktop.start(&why)) << why;
    const EnvironmentValue language("LANGUAGE", "zh_CN");  // the UI language, without a locale
    for (const senzo::testing::FolderName& folder : senzo::testing::kFolderNames) {
        SCOPED_TRACE(folder.what);
        const fs::path copy = programCopyNamed(folder.name).parent_path();
        ASSERT_TRUE(fs::exists(copy / "TorvexSenzo"));
        fs::copy_file(FOLDER_PROBE, copy / "probe");
        auto run = ProgramRun::start({}, copy / "probe");
        ASSERT_TRUE(run);
        ASSERT_EQ(run->waitExit(kStartDeadline), 0) << run->output();
        const std::string page = (copy / "Resources" / "html" / "PrivacyAgreement_zh_cn.html").string();
        std::string url = "file://" + QByteArray::fromStdString(page).toPercentEncoding("/").toStdString();
        if (folder.what == std::string("plain") || folder.what == std::string("UTF-8"))
            url = QUrl::fromLocalFile(QString::fromStdString(page)).toEncoded().toStdString();  // as ever
        const std::string said =
            run->output().substr(std::min(run->output().find("translation "), run->output().size()));
        EXPECT_EQ(said, "translation 1\nmodels 1\nshutter 1\noverlay 1\nsounds 5\nprivacy 1 " + url + "\n");
    }
}

// The real program on a desktop, a later launch with the camera on: the models load (it measures
// the distance), it starts its frame service and updater, and a change of the screens' DPI starts
// it again from its own file.
TEST(ProgramFolderName, TheProgramRunsAndRestartsFromAFolderOfAnyName) {
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // the new instance and the updater become ours
    PrivateDesktop desktop;
    senzo::testing::PrivateXServer x;
    std::string why;
    ASSERT_TRUE(desktop.start(&why)) << why;
    ASSERT_TRUE(useXServer(x, &why)) << why;
    seedSettings({{"everLaunched", "true"}, {"cameraEnabled", "true"}, {"canAutoRunHintShow", "false"}});
    int dpi = 96;
    for (const senzo::testing::FolderName& folder : senzo::testing::kFolderNames) {
        SCOPED_TRACE(folder.what);
        const fs::path program = programCopyNamed(folder.name);
        auto old = ProgramRun::start({}, program);
        ASSERT_TRUE(old);
        ASSERT_TRUE(waitForMainWindow(old->pid(), kStartDeadline)) << old->output();
        EXPECT_TRUE(old->waitForOutput("disFaceToScreen", kStartDeadline)) << old->output();
        EXPECT_TRUE(within(kStartDeadline, [&] { return !childrenNamed(old->pid(), "Patchrun").empty(); }));

        dpi = dpi == 96 ? 144 : 96;
        runX({"/usr/bin/xrandr", "--dpi", std::to_string(dpi)});
        EXPECT_EQ(old->waitExit(kExitDeadline), 0) << old->output();
        pid_t fresh = 0;
        ASSERT_TRUE(within(kStartDeadline, [&] {
            for (pid_t pid : childrenNamed(::getpid(), "TorvexSenzo"))
                if (pid != old->pid()) fresh = pid;
            return fresh != 0;
        })) << "no new instance";
        EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(fresh) + "/exe"), program);
        EXPECT_TRUE(waitForMainWindow(fresh, kStartDeadline));

        ::kill(fresh, SIGTERM);
        EXPECT_EQ(senzo::testing::exitCodeOf(senzo::testing::reapChildWithin(fresh, kExitDeadline)), 0);
        for (pid_t updater : childrenNamed(::getpid(), "Patchrun"))
            senzo::testing::reapChildWithin(updater, kExitDeadline);
    }
}

}  // namespace
