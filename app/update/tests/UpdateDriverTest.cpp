// The update driver in one process: version comparison, the copy-data read, the launch arguments
// and handle text, the folder removal, failure messages, the peer binding and the download dialog.
// Its exchanges with a real updater are in the end-to-end tests.

#include "core/SettingKeys.h"
#include "guides/InfomationWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "testing/HostPeer.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/RecordingWindow.h"
#include "testing/TestPaths.h"
#include "update/PackageDownloadingWgt.h"
#include "update/StartUpdateExeThread.h"
#include "update/VersionManager.h"
#include "updater/UpdateMessages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
namespace fs = std::filesystem;
namespace wm = platform::winmsg;

namespace {

const QString kGuid = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");

// Messages as this process would send them; `from` another process.
wm::Message copyData(std::uint64_t tag, const std::string& bytes, pid_t from = getpid()) {
    wm::Message m;
    m.senderPid = from;
    m.message = wm::WM_COPYDATA;
    m.wParam = tag;
    m.copyData = wm::CopyData{tag == updater::WMU_CHECK_UPDATE ? updater::kVersionReplyData : 0,
                              std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    return m;
}

wm::Message posted(std::uint32_t message, std::uint64_t wParam = 0, pid_t from = getpid()) {
    wm::Message m;
    m.senderPid = from;
    m.message = message;
    m.wParam = wParam;
    return m;
}

// The next message box the program shows is read into `shown` and closed, as the user would.
void readNextMessage(senzo::testing::ModalDialogAnswerer& answerer, QStringList& shown) {
    answerer.answerNext("InfomationWgt", [&shown](QDialog& d) {
        shown << d.findChild<QLabel*>("labelInfo")->text();
        d.accept();
    });
}

// Asks a peer process while this (GUI) thread keeps taking its own messages, so that a peer
// sending to the update driver's window is answered.
std::string askServing(senzo::testing::HostPeer& peer, const std::string& command) {
    auto answer = std::async(std::launch::async, [&] { return peer.ask(command); });
    while (answer.wait_for(5ms) != std::future_status::ready) QCoreApplication::processEvents();
    return answer.get();
}

class UpdateDriver : public ::testing::Test {
protected:
    void SetUp() override {
        gUpdaterWindow = 0;
        gUpdaterPid = 0;
        manager = std::make_unique<VersionManager>();
        temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        ASSERT_FALSE(temp.isEmpty());
    }
    void TearDown() override { manager.reset(); }

    // A failed launch (no updater beside the test program) has been reported.
    void waitForLaunch() {
        ASSERT_TRUE(manager->launchThread());
        for (const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(10s);
             manager->launchThread()->isRunning() && std::chrono::steady_clock::now() < end;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        ASSERT_FALSE(manager->launchThread()->isRunning());
    }
    // The launch (it fails: no updater beside the test program) ends; its result stays queued,
    // unheard until events are processed.
    void finishLaunchUnheard() {
        ASSERT_TRUE(manager->launchThread());
        ASSERT_TRUE(
            manager->launchThread()->waitSeen(static_cast<unsigned long>(senzo::testing::scaled(10000ms).count())));
    }
    void setDelPath(const QString& value) {
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::delPath, value);
    }
    // The user clicks Update and waits in the download dialog, which holds the keyboard: a failure
    // answers them in a modal dialog.
    void userAsksAndWaits() {
        manager->onUpdateBtnClicked();
        QApplication::setActiveWindow(manager->downloadDialog());
    }
    // Stands in for an updater whose launch succeeded.
    void adoptUpdater(wm::Handle window, pid_t pid) {
        gUpdaterWindow = window;
        gUpdaterPid = pid;
        manager->UpdateExeLauchedSucceed(true);
    }

    std::unique_ptr<VersionManager> manager;
    QString temp;
};

// Against the program's own 2.0.74: field by field as numbers, a missing field counting 0 ("2.0"
// is 2.0.0, older; it used to pass as the same version and so as a repair). A text that is no
// clean dotted number is neither newer nor the same, whatever its first fields say.
TEST(UpdateDriverVersions, OffersAreOlderTheSameNewerOrNoVersion) {
    constexpr int kNoVersion = 2;
    const struct {
        int order;  // -1 older, 0 the same, 1 newer, kNoVersion
        std::vector<const char*> offers;
    } cases[] = {
        {-1, {"2.0.8", "2.0", "2", "00002", "2.00000", "2.0.0.99999", "1.99.99", "2.0.73.9", "2.0.73.99999", "0"}},
        {0, {"2.0.74", "2.0.74.0", "2.0.074", "00002.0.74"}},
        {1, {"2.0.74.1", "2.0.75", "2.1", "10.0.0", "99999", "3"}},
        {kNoVersion,
         {"", "2.0.x", "3.beta.1", "2..74", "2.0.74.", ".2.0.74", "+3", "-1", "2.0.-74", " 3", "3 ", "3\n",
          "2.0.74.1.0", "100000", "4294967298.0", "18446744073709551618", "0x10", "2,1",
          "\xef\xbc\x93" /* a full-width digit three */}},
    };
    for (const auto& c : cases) {
        for (const char* offer : c.offers) {
            const QString offered = QString::fromUtf8(offer);
            const std::optional<int> order = VersionManager::compareWithOwnVersion(offered);
            EXPECT_EQ(order ? (*order > 0) - (*order < 0) : kNoVersion, c.order) << offer;
            EXPECT_EQ(VersionManager::shoudUpdate(offered), c.order == 1) << offer;
        }
    }
}

TEST(UpdateDriverVersions, TheVersionTextIsTheReplysBytesUpToAZero) {
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {{"2.1.0", "2.1.0"},
                 {std::string("2.1\0xyz", 7), "2.1"},
                 {std::string("\0"
                              "2.1",
                              4),
                  ""},
                 {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(versionFromCopyData(*copyData(updater::WMU_CHECK_UPDATE, c.bytes).copyData),
                  QString::fromLatin1(c.text))
            << c.text;
    }
}

TEST(UpdaterLaunch, ArgumentsAndHandleText) {
    const struct {
        std::string folder, sku;
        platform::Argv argv;
    } cases[] = {
        {"/opt/Torvex Senzo",
         "TVX_MT_FM_20ABD",
         {"/opt/Torvex Senzo/Patchrun", "0", "0", "1.0.1", "20ABD", "/opt/Torvex Senzo/", "-parent", "4321"}},
        {"/opt/senzo/", "20ABD", {"/opt/senzo/Patchrun", "0", "0", "1.0.1", "", "/opt/senzo/", "-parent", "4321"}},
        {"/opt/senzo", "TVX_FM_", {"/opt/senzo/Patchrun", "0", "0", "1.0.1", "", "/opt/senzo/", "-parent", "4321"}},
        {"/opt/senzo",
         "A_FM_B_FM_C",
         {"/opt/senzo/Patchrun", "0", "0", "1.0.1", "B_FM_C", "/opt/senzo/", "-parent", "4321"}},
    };
    for (const auto& c : cases) EXPECT_EQ(updaterArguments(c.folder, c.sku, 4321), c.argv) << c.sku;

    const struct {
        const char* text;
        wm::Handle handle;
    } handles[] = {{"00000000001A2B3C\n", 0x1A2B3C},
                   {"00000000001a2b3c", 0x1A2B3C},
                   {"  1F\n", 0x1F},
                   {"0000000000000000\n", 0},
                   {"", 0},
                   {"ParamError\n", 0},
                   {"xyz", 0},
                   {"100000000", 0}};
    for (const auto& h : handles) EXPECT_EQ(wm::parseHandle(h.text), h.handle) << h.text;
}

TEST_F(UpdateDriver, AFailureCodeIsShownAsSignedDecimalToAUserWhoWaitsAndStatusRepliesChangeNothing) {
    senzo::testing::ModalDialogAnswerer answerer;
    // Nobody waits for the check at start-up: its failure is not shown.
    EXPECT_EQ(manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, 6)), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.unexpected().isEmpty());

    QStringList shown;
    for (const std::uint64_t code : {std::uint64_t{0xFFFFFFF6}, std::uint64_t{0xFFFFFFFFFFFFFFF6}, std::uint64_t{7}}) {
        userAsksAndWaits();
        finishLaunchUnheard();
        readNextMessage(answerer, shown);
        EXPECT_EQ(manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, code)), 0);
        EXPECT_FALSE(manager->downloadDialog()->isVisible());
    }
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("更新失败,错误码：-10"), QString::fromUtf8("更新失败,错误码：-10"),
                                  QString::fromUtf8("更新失败,错误码：7")}));
    QCoreApplication::processEvents();  // the failed launches, heard after the waits ended
    EXPECT_TRUE(answerer.unexpected().isEmpty());

    // Offers reach a recording stand-in for the updater's window.
    winmsgtest::RecordingWindow updaterWindow("Patchrun Class", "");
    gUpdaterWindow = updaterWindow.handle();
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_STATUS, "abcd")), 0);
    EXPECT_EQ(manager->nativeEvent(copyData(1034, std::string("\x01\0\0\0", 4))), 0);
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, "")), 0);
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, std::string("\0"
                                                                                   "9.0",
                                                                                   4))),
              0);
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, "2.0.8")), 0);  // older
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, "2.1.0")), 0);
    const auto records = updaterWindow.waitFor(2, 1s);
    ASSERT_EQ(records.size(), 1u) << "only the newer offer asks for the package";
    EXPECT_TRUE(records[0].sent);
    EXPECT_EQ(records[0].message.message, updater::WMU_UPDATE_PREPARE);
    EXPECT_EQ(records[0].message.wParam, manager->messageWindow());
    EXPECT_FALSE(manager->confirmWindow());
}

// Nobody waits in the program for these failures: the automatic check's question was up, or the
// user who asked went on in another program. Each is told in one dialog that holds nothing up (a
// modal one would take the keyboard), the same for the next.
TEST_F(UpdateDriver, AFailureNobodyWaitsForInTheProgramHoldsNothingUp) {
    ASSERT_TRUE(senzo::testing::writeFile((temp + "/" + kGuid + "/UpdataInfo.ini").toStdString(), "[Updata]\n"));
    setDelPath(kGuid);
    senzo::testing::ModalDialogAnswerer answerer;  // none may show
    const struct {
        const char* what;
        std::function<void()> before;
        std::uint64_t code;
    } cases[] = {
        {"the automatic check's question up",
         [&] { manager->nativeEvent(posted(updater::WMU_UPDATE_PREPARE, updater::WMU_UPDATE_PREPARE)); }, 6},
        {"asked by the user, who then typed in another program",
         [&] {
             manager->onUpdateBtnClicked();
             finishLaunchUnheard();
             QApplication::setActiveWindow(nullptr);
         },
         7},
    };
    const InfomationWgt* notice = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (manager->failureNotice()) manager->failureNotice()->hide();
        c.before();
        EXPECT_EQ(manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, c.code)), 0);
        EXPECT_TRUE(answerer.unexpected().isEmpty()) << "modal";
        ASSERT_TRUE(manager->failureNotice());
        EXPECT_TRUE(manager->failureNotice()->isVisible());
        EXPECT_EQ(manager->failureNotice()->findChild<QLabel*>("labelInfo")->text(),
                  QString::fromUtf8("更新失败,错误码：%1").arg(c.code));
        if (notice) EXPECT_EQ(manager->failureNotice(), notice);
        notice = manager->failureNotice();
        EXPECT_FALSE(manager->confirmWindow() && manager->confirmWindow()->isVisible());
        EXPECT_FALSE(manager->downloadDialog() && manager->downloadDialog()->isVisible());
    }
    QCoreApplication::processEvents();  // the failed launch, heard after the wait ended
    EXPECT_TRUE(answerer.unexpected().isEmpty());
}

TEST_F(UpdateDriver, PostponingRemovesTheUpdatersFolderAtOnceAndAgainAtTheNextCheck) {
    const fs::path folder = (temp + "/" + kGuid).toStdString();
    ASSERT_TRUE(senzo::testing::writeFile(folder / "TorvexSenzo_v2.1.0_update.exe", "package"));
    setDelPath(kGuid);
    int postponed = 0;
    QObject::connect(manager.get(), &VersionManager::sigNewVersionDownloded, [&] { ++postponed; });
    manager->onCancelUpdate();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(postponed, 1);

    ASSERT_TRUE(senzo::testing::writeFile(folder / "updatelist.xml", "list"));
    manager->CheckExistNewVersion();
    EXPECT_FALSE(fs::exists(folder));
    waitForLaunch();
}

TEST_F(UpdateDriver, ADelPathThatIsNotTheUpdatersOwnFolderRemovesNothing) {
    const fs::path base = temp.toStdString();
    const fs::path elsewhere = senzo::testing::makeTempDir("elsewhere");
    ASSERT_TRUE(senzo::testing::writeFile(elsewhere / "keep.txt", "keep"));
    ASSERT_TRUE(senzo::testing::writeFile(base / "sibling" / "keep.txt", "keep"));
    ASSERT_TRUE(senzo::testing::writeFile(base / "plain" / "keep.txt", "keep"));
    const QString toElsewhere = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    const QString toSibling = QStringLiteral("{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}");
    fs::create_directory_symlink(elsewhere, base / toElsewhere.toStdString());
    fs::create_directory_symlink(base / "sibling", base / toSibling.toStdString());
    for (const QString& value : {QString(), QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("plain"),
                                 QStringLiteral("{plain}"), toElsewhere, toSibling}) {
        SCOPED_TRACE(value.toStdString());
        setDelPath(value);
        manager->onCancelUpdate();
        EXPECT_EQ(senzo::testing::readFile(elsewhere / "keep.txt"), "keep");
        EXPECT_EQ(senzo::testing::readFile(base / "sibling" / "keep.txt"), "keep");
        EXPECT_EQ(senzo::testing::readFile(base / "plain" / "keep.txt"), "keep");
        EXPECT_TRUE(fs::is_symlink(base / toElsewhere.toStdString()));
        EXPECT_TRUE(fs::is_symlink(base / toSibling.toStdString()));
        EXPECT_TRUE(fs::exists(base));
    }
}

TEST_F(UpdateDriver, WithoutASignedUpdaterNothingStartsAndNothingIsAsked) {
    manager->CheckExistNewVersion();  // makes the launch thread
    waitForLaunch();
    std::vector<bool> reported;
    QObject::connect(manager->launchThread(), &StartUpdateExeThread::UpdateExeLauchedSucceed, manager.get(),
                     [&](bool launched) { reported.push_back(launched); });
    manager->CheckExistNewVersion();
    waitForLaunch();
    EXPECT_EQ(reported, std::vector<bool>{false});
    EXPECT_EQ(gUpdaterWindow, 0u);
}

TEST_F(UpdateDriver, ACheckWhileTheUpdaterIsKnownAsksItAtOnceWithoutANewLaunch) {
    winmsgtest::RecordingWindow updaterWindow("Patchrun Class", "");
    gUpdaterWindow = updaterWindow.handle();
    gUpdaterPid = getpid();
    manager->CheckExistNewVersion();
    ASSERT_TRUE(manager->launchThread());
    EXPECT_FALSE(manager->launchThread()->isRunning());
    const auto records = updaterWindow.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].sent);
    EXPECT_EQ(records[0].message.message, updater::WMU_CHECK_UPDATE);
    EXPECT_EQ(records[0].message.wParam, manager->messageWindow());
    EXPECT_EQ(records[0].message.lParam, 0);
}

TEST_F(UpdateDriver, TheWindowAnswersTheKnownUpdaterOnlyAndAfterARequestNotTheOldOne) {
    senzo::testing::ModalDialogAnswerer answerer;  // none may show
    auto updaterPeer = senzo::testing::HostPeer::start(WINMSG_PEER);
    auto intruder = senzo::testing::HostPeer::start(WINMSG_PEER);
    ASSERT_TRUE(updaterPeer && intruder);
    const std::string updaterWindow = updaterPeer->ask("window Patchrun Class|");
    adoptUpdater(static_cast<wm::Handle>(std::stoul(updaterWindow)), updaterPeer->pid());
    const std::string mine = std::to_string(manager->messageWindow());
    // Its check request arrived.
    EXPECT_EQ(updaterPeer->ask("messages 1 5000"),
              "1 posted m=1035 w=" + mine + " l=0 pid=" + std::to_string(getpid()));

    // Another process of the same user is refused whatever it sends.
    EXPECT_EQ(askServing(*intruder, "post " + mine + " 1036 1036 0"), "0");
    EXPECT_EQ(askServing(*intruder, "post " + mine + " 1038 5 0"), "0");
    EXPECT_EQ(askServing(*intruder, "copydata " + mine + " 1035 123 5 9.9.9"), "refused");
    EXPECT_EQ(askServing(*intruder, "copydata " + mine + " 1038 0 4 abcd"), "refused");
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.answered().isEmpty());
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    EXPECT_FALSE(manager->confirmWindow());
    EXPECT_EQ(updaterPeer->ask("messages 1 100").substr(0, 2), "1 ") << "no package asked for";

    // The updater itself is heard: a newer offer asks it for the package.
    EXPECT_EQ(askServing(*updaterPeer, "copydata " + mine + " 1035 123 5 9.9.9"), "done 0");
    EXPECT_EQ(updaterPeer->ask("messages 2 5000"),
              "2 posted m=1035 w=" + mine + " l=0 pid=" + std::to_string(getpid()) + ";sent m=1036 w=" + mine +
                  " l=0 pid=" + std::to_string(getpid()));

    // The user asks for the update: the old updater is told to quit, without a wait for it, and
    // its late reply refused.
    userAsksAndWaits();
    const std::string records = updaterPeer->ask("messages 3 5000");
    EXPECT_EQ(records.substr(records.rfind(';') + 1), "posted m=1039 w=0 l=0 pid=" + std::to_string(getpid()));
    EXPECT_EQ(askServing(*updaterPeer, "copydata " + mine + " 1035 123 5 9.9.9"), "refused");
    EXPECT_TRUE(manager->userRequested());
    // What it queued here before it was let go is dropped when it comes out: the user waits on.
    EXPECT_EQ(manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, 6, updaterPeer->pid())), 0);
    EXPECT_EQ(manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, "2.0.74", updaterPeer->pid())), 0);
    EXPECT_EQ(
        manager->nativeEvent(posted(updater::WMU_UPDATE_PREPARE, updater::WMU_UPDATE_PREPARE, updaterPeer->pid())), 0);
    EXPECT_TRUE(manager->downloadDialog()->isVisible());
    EXPECT_TRUE(manager->userRequested());
    EXPECT_FALSE(manager->confirmWindow());

    // No new updater can be started here: the user waiting in the dialog is told so.
    QString shown;
    answerer.answerNext("InfomationWgt", [&](QDialog& d) {
        shown = d.findChild<QLabel*>("labelInfo")->text();
        d.accept();
    });
    waitForLaunch();
    EXPECT_EQ(shown, QString::fromUtf8("更新失败,错误码：9"));
    EXPECT_FALSE(manager->downloadDialog()->isVisible());
    EXPECT_FALSE(manager->userRequested());
    EXPECT_TRUE(answerer.unexpected().isEmpty());
}

TEST_F(UpdateDriver, CancelInTheDownloadDialogQuitsTheUpdaterAndKeepsTheRequest) {
    senzo::testing::ModalDialogAnswerer answerer;  // none may show
    manager->onUpdateBtnClicked();
    finishLaunchUnheard();
    PackageDownloadingWgt* dialog = manager->downloadDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->windowTitle(), "Torvex Senzo") << "the main window alone carries the program's title";
    // A Qt window is never on the message layer: the main window's title stays its own.
    EXPECT_EQ(wm::findWindow(std::nullopt, std::string("Torvex Senzo")), 0u);

    winmsgtest::RecordingWindow updaterWindow("Patchrun Class", "");
    gUpdaterWindow = updaterWindow.handle();
    gUpdaterPid = getpid();
    dialog->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(dialog->isVisible());
    const auto records = updaterWindow.waitFor(1, 5s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message.message, updater::WMU_QUIT);
    EXPECT_FALSE(records[0].sent) << "nothing waits for an updater let go";
    EXPECT_EQ(gUpdaterWindow, 0u);
    EXPECT_TRUE(manager->userRequested());

    // The failed launch is heard once the user has stopped waiting: nothing is shown.
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    EXPECT_TRUE(manager->userRequested());
}

// An updater whose window is gone by the time it is asked will never answer: the user waiting in
// the download dialog is told at once, and the updater is forgotten.
TEST_F(UpdateDriver, AnUpdaterWindowThatTakesNoMessageEndsTheUsersWait) {
    senzo::testing::ModalDialogAnswerer answerer;
    QStringList shown;
    readNextMessage(answerer, shown);
    userAsksAndWaits();
    finishLaunchUnheard();
    wm::Handle gone = 0;
    {
        winmsgtest::RecordingWindow window("Patchrun Class", "");
        gone = window.handle();
    }
    adoptUpdater(gone, getpid());
    EXPECT_EQ(shown, QStringList{QString::fromUtf8("更新失败,错误码：10")});
    EXPECT_FALSE(manager->downloadDialog()->isVisible());
    EXPECT_EQ(gUpdaterWindow, 0u);

    // The failed launch queued before is heard after the wait ended: nothing more is shown.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(answerer.unexpected().isEmpty());
}

// The user waiting in the download dialog is told why it closes: an offer older than the
// program's own says the program is the latest version (the dialog used to close with nothing
// said), a reply that is no version is a refused list (4); the same version or a newer one asks
// for the package, and the user waits on.
TEST_F(UpdateDriver, AUserWaitingIsToldWhenNothingNewerIsOffered) {
    const struct {
        const char* offer;
        const char* shown;  // null: nothing shown, the package asked for
    } cases[] = {{"2.0.8", "Currently the latest version"},
                 {"2.0", "Currently the latest version"},
                 {"2.0.x", "更新失败,错误码：4"},
                 {"2.0.74", nullptr},
                 {"2.1.0", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        manager = std::make_unique<VersionManager>();
        senzo::testing::ModalDialogAnswerer answerer;
        QStringList shown;
        readNextMessage(answerer, shown);
        userAsksAndWaits();
        finishLaunchUnheard();
        winmsgtest::RecordingWindow updaterWindow("Patchrun Class", "");
        gUpdaterWindow = updaterWindow.handle();
        gUpdaterPid = getpid();
        manager->nativeEvent(copyData(updater::WMU_CHECK_UPDATE, c.offer));
        EXPECT_EQ(shown, c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList());
        EXPECT_EQ(manager->downloadDialog()->isVisible(), c.shown == nullptr);
        const auto records = updaterWindow.waitFor(1, c.shown ? 100ms : 5000ms);
        const bool asked = !records.empty() && records[0].message.message == updater::WMU_UPDATE_PREPARE;
        EXPECT_EQ(asked, c.shown == nullptr);
        EXPECT_TRUE(answerer.unexpected().isEmpty());
        manager.reset();  // before its queued launch report is heard
    }
}

// An updater let go is told to quit without a wait, and one that has not ended within its grace
// (hung, or stopped altogether; this stand-in never quits by itself) is killed. After a failure
// shown to the user it used to live on with its package copy until the next press or the
// program's end, and the press then waited five seconds for a hung one.
TEST_F(UpdateDriver, AnUpdaterLetGoThatDoesNotEndIsKilled) {
    enum class Way { PackageInvalidAfterOk, DownloadFailedInTheDialog, SetupRequestNotTaken, Press, Cancel };
    const struct {
        Way way;
        const char* name;
        bool stopped;  // every thread of it, not only its window's
        const char* shown;
    } cases[] = {
        {Way::PackageInvalidAfterOk, "code 8 after OK", true, "更新失败,错误码：8"},
        {Way::DownloadFailedInTheDialog, "code 6 in the download dialog", false, "更新失败,错误码：6"},
        {Way::SetupRequestNotTaken, "OK not taken by its window", false, "更新失败,错误码：10"},
        {Way::Press, "the update button", true, nullptr},
        {Way::Cancel, "Cancel in the download dialog", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager = std::make_unique<VersionManager>();
        manager->setQuitGrace(100ms);
        senzo::testing::ModalDialogAnswerer answerer;
        QStringList shown;
        if (c.shown) readNextMessage(answerer, shown);
        auto peer = senzo::testing::HostPeer::start(WINMSG_PEER);
        ASSERT_TRUE(peer);
        UpdaterLaunch launch;
        launch.window = static_cast<wm::Handle>(std::stoul(peer->ask("window Patchrun Class|")));
        launch.pid = peer->pid();
        launch.endWatch = platform::openProcessEnd(peer->pid());
        ASSERT_GE(launch.endWatch, 0);
        const bool userWaits = c.way == Way::DownloadFailedInTheDialog || c.way == Way::Cancel;
        if (userWaits) {
            userAsksAndWaits();
            finishLaunchUnheard();
        }
        manager->takeUpdater(launch);
        ASSERT_EQ(peer->ask("messages 1 5000").substr(0, 2), "1 ") << "its check request";
        // After OK the user stays in the program (its main window holds the keyboard), so a failure
        // of the setup they confirmed answers them in a modal dialog.
        QWidget mainWindow;
        mainWindow.show();
        QApplication::setActiveWindow(&mainWindow);

        switch (c.way) {
        case Way::PackageInvalidAfterOk:
            manager->onConfirmUpdate();
            ASSERT_EQ(peer->ask("messages 2 5000").substr(0, 2), "2 ") << "its setup request";
            peer->signal(SIGSTOP);
            manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, updater::kFailurePackageInvalid, launch.pid));
            break;
        case Way::DownloadFailedInTheDialog:
            manager->nativeEvent(posted(updater::WMU_UPDATE_ERROR, updater::kFailureDownload, launch.pid));
            break;
        case Way::SetupRequestNotTaken:
            ASSERT_EQ(peer->ask("bind 1"), "1");  // its window now refuses this process
            manager->onConfirmUpdate();
            break;
        case Way::Press:
            peer->signal(SIGSTOP);
            manager->onUpdateBtnClicked();
            break;
        case Way::Cancel: manager->downloadDialog()->findChild<QPushButton*>("btnCancel")->click(); break;
        }
        EXPECT_EQ(shown, c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList());
        EXPECT_EQ(gUpdaterWindow, 0u);
        const std::optional<int> status = peer->waitExit(10s);
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL)
            << (status ? "status " + std::to_string(*status) : std::string("still running"));
        EXPECT_TRUE(answerer.unexpected().isEmpty());
        manager.reset();
    }
}

TEST_F(UpdateDriver, ThePackageReadyMessageAsksTheUserInTheRightVariant) {
    // Without "delPath" the question is not shown.
    manager->nativeEvent(posted(updater::WMU_UPDATE_PREPARE, updater::WMU_UPDATE_PREPARE));
    ASSERT_TRUE(manager->confirmWindow());
    EXPECT_FALSE(manager->confirmWindow()->isVisible());

    ASSERT_TRUE(senzo::testing::writeFile((temp + "/" + kGuid + "/UpdataInfo.ini").toStdString(), "[Updata]\n"));
    setDelPath(kGuid);
    manager->nativeEvent(posted(updater::WMU_UPDATE_PREPARE, updater::WMU_UPDATE_PREPARE));
    ASSERT_TRUE(manager->confirmWindow());
    EXPECT_TRUE(manager->confirmWindow()->isVisible());
    EXPECT_TRUE(manager->confirmWindow()->isAutomatic());
    manager->confirmWindow()->hide();

    manager->onUpdateBtnClicked();
    finishLaunchUnheard();
    manager->nativeEvent(posted(updater::WMU_UPDATE_PREPARE, updater::WMU_UPDATE_PREPARE));
    EXPECT_TRUE(manager->confirmWindow()->isVisible());
    EXPECT_FALSE(manager->confirmWindow()->isAutomatic());
    EXPECT_FALSE(manager->downloadDialog()->isVisible());
    EXPECT_FALSE(manager->userRequested());

    // OK posts the setup request to the updater; the program ends once the updater says the
    // setup has started, once.
    winmsgtest::RecordingWindow updaterWindow("Patchrun Class", "");
    gUpdaterWindow = updaterWindow.handle();
    int exits = 0;
    QObject::connect(manager.get(), &VersionManager::sigExit, [&] { ++exits; });
    manager->confirmWindow()->findChild<QPushButton*>("btnOK")->click();
    EXPECT_EQ(exits, 0);
    // Meanwhile the update button lets no other updater come: the setup would start with the
    // program running.
    manager->onUpdateBtnClicked();
    EXPECT_FALSE(manager->downloadDialog()->isVisible());
    EXPECT_EQ(gUpdaterWindow, updaterWindow.handle());
    for (int i = 0; i < 2; ++i) manager->nativeEvent(posted(updater::WMU_UPDATE_READLY, updater::WMU_UPDATE_READLY));
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
    const auto records = updaterWindow.waitFor(2, 1s);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].sent);
    EXPECT_EQ(records[0].message.message, updater::WMU_UPDATE_READLY);
    EXPECT_EQ(records[0].message.wParam, 0u);
    EXPECT_EQ(records[0].message.lParam, updater::kReadyLParam);
}

}  // namespace
