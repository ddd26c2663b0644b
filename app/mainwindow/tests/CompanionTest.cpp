// The companion channel through the message bus: a stand-in companion process (companion_peer)
// posts to the program's window and records what the program posts back; the program side is the
// channel with a real settings page behind the window's routing, the consent dialog answered by
// the modal-dialog answerer.
#include <QDialog>
#include <QSettings>
#include <csignal>
#include <functional>

#include "MainWindowTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "mainwindow/MainWindowMessages.h"
#include "mainwindow/PowerProcessor.h"
#include "mainwindow/SystemWiring.h"
#include "mainwindow/TindrellCommunicator.h"
#include "platform/WindowMessages.h"
#include "popups/RequestAuthorityWgt.h"
#include "settings/SettingPage.h"
#include "testing/HostPeer.h"
#include "testing/ModalDialogAnswerer.h"

namespace {

using senzo::testing::HostPeer;
namespace winmsg = platform::winmsg;

// Stored sets the camera consent in the settings beforehand, so no dialog comes; Accepted and
// Refused leave it unset and queue that answer for the consent dialog.
enum class Consent { Stored, Accepted, Refused };

// Each test talks to a real peer process through a window built over a channel, a settings page
// and a camera manager of the fixture's own.
class Companion : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Consent requests from this camera go through the fixture's prompt, whose dialog the
        // answerer closes with the queued answer.
        camera.setConsentPrompt(&prompt);
        channel = std::make_unique<TindrellCommunicator>(&page(), &camera, clock);
        // Whatever the channel does not take reaches this routing, which records it and returns 0;
        // the tests expect it to stay empty for companion traffic.
        window = std::make_unique<MainWindowMessages>(channel.get(), [this](const winmsg::Message& m) {
            otherRows.push_back(m.message);
            return winmsg::Result{0};
        });
        // A zero handle means the window could not be made; the error string says why.
        ASSERT_NE(window->handle(), 0u) << window->errorString().toStdString();
        QObject::connect(channel.get(), &TindrellCommunicator::sigShowPageSettings, [this] { emitted << "settings"; });
        QObject::connect(channel.get(), &TindrellCommunicator::sigTindrellSetDistance,
                         [this](bool on) { emitted << QString("distance(%1)").arg(on); });
        QObject::connect(channel.get(), &TindrellCommunicator::sigTindrellSetPosture,
                         [this](bool on) { emitted << QString("posture(%1)").arg(on); });
        // A peer that fails to start, or answers "0" to "window", stops the set-up before any test
        // posts.
        peer = HostPeer::start(COMPANION_PEER);
        ASSERT_TRUE(peer);
        ASSERT_NE(peer->ask("window"), "0");
    }
    // The peer goes first; the window goes before the channel whose pointer it was given; the
    // global camera manager's prompt is cleared because one test points it at this fixture's
    // prompt, which ends here.
    void TearDown() override {
        peer.reset();
        window.reset();
        channel.reset();
        camera.closeCamera();
        gCameraManager.setConsentPrompt(nullptr);
        MainWindowTest::TearDown();
    }

    // The companion posts to the program's window; the program handles it on this thread.
    void fromCompanion(std::uint32_t message, std::uint64_t w = 0) {
        // The peer answers "1" when its post went through; dispatchPending then runs the program's
        // handling on this thread, so its effects are in place when the call returns.
        ASSERT_EQ(peer->ask("post " + std::to_string(message) + " " + std::to_string(w) + " 0"), "1");
        winmsg::dispatchPending();
    }
    // What the companion received since the last call, waiting for `count` messages.
    std::string received(int count) { return peer->ask("received " + std::to_string(count) + " 5000"); }
    // Nothing came before a status request made now.
    void expectNothingBeforeAStatus() {
        fromCompanion(companion::kMsgAskStatus);
        const std::string got = received(1);
        // The reply must be exactly one message, the status answer, so any answer queued earlier
        // would show here as a count above 1 or as another message first.
        EXPECT_EQ(got.substr(0, 9), "1 0x1422 ") << got;
    }
    // The profile's switches as activeSwitches() writes them ("rdpaf", '-' for off).
    void setSwitches(const QString& s) {
        // Position by position: the expected letter turns the feature on, any other character
        // turns it off.
        settings().adultSettings.restCalculateEnabled = s[0] == 'r';
        settings().adultSettings.distanceCalculateEnabled = s[1] == 'd';
        settings().adultSettings.postureCalculateEnabled = s[2] == 'p';
        settings().adultSettings.attentionCalculateEnabled = s[3] == 'a';
        settings().adultSettings.fatigueCalculateEnabled = s[4] == 'f';
        // The profile is made active and the page is shown it, since the companion's commands act
        // through the page.
        settings().selectActiveSettings();
        page().refreshFromSettings();
    }

    CameraManager camera;
    RequestAuthorityPrompt prompt;
    senzo::testing::ModalDialogAnswerer answerer;
    std::unique_ptr<TindrellCommunicator> channel;
    std::unique_ptr<MainWindowMessages> window;
    std::unique_ptr<HostPeer> peer;
    std::vector<std::uint32_t> otherRows;
    QStringList emitted;
};

// Each row gives the switches before, the consent, the command word, then the switches after, the
// signals emitted and the value answered. Example: 0x111 from "-----" with stored consent turns
// rest, distance and posture on and emits both signals; refused, only rest comes on and the answer
// is 2.
TEST_F(Companion, CommandsAreCarriedOutThroughTheSettingsPageAndAnswered) {
    const struct {
        int command;
        Consent consent;
        QString before, after;  // activeSwitches()
        int answer;
        QStringList emitted;
    } rows[] = {
        {0x1, Consent::Stored, "-----", "r----", 1, {}},
        {0x2, Consent::Stored, "rdpaf", "-dpaf", 1, {}},
        {0x10, Consent::Stored, "r----", "rd---", 1, {"distance(1)"}},
        {0x10, Consent::Accepted, "r----", "rd---", 1, {"distance(1)"}},
        {0x10, Consent::Refused, "r----", "r----", 2, {}},
        {0x20, Consent::Stored, "rdpaf", "r-paf", 1, {"distance(0)"}},
        {0x100, Consent::Stored, "r----", "r-p--", 1, {"posture(1)"}},
        {0x100, Consent::Accepted, "r----", "r-p--", 1, {"posture(1)"}},
        {0x100, Consent::Refused, "r----", "r----", 2, {}},
        {0x200, Consent::Stored, "rdpaf", "rd-af", 1, {"posture(0)"}},
        {0x111, Consent::Stored, "-----", "rdp--", 1, {"distance(1)", "posture(1)"}},
        {0x111, Consent::Refused, "-----", "r----", 2, {}},
        {0x222, Consent::Stored, "rdpaf", "---af", 1, {"distance(0)", "posture(0)"}},
        {0x1000, Consent::Stored, "r----", "r--a-", 1, {}},
        {0x1000, Consent::Accepted, "r----", "r--a-", 1, {}},
        {0x1000, Consent::Refused, "r----", "r----", 2, {}},
        {0x2000, Consent::Stored, "rdpaf", "rdp-f", 1, {}},
        {0x8000, Consent::Stored, "rdpaf", "rdp-f", 1, {}},
        {0x3, Consent::Stored, "rdpaf", "rdpaf", 1, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(QString("command 0x%1, consent %2").arg(row.command, 0, 16).arg(int(row.consent)).toStdString());
        setSwitches(row.before);
        // Only Stored rows have consent in the settings; in the others the camera feature asks,
        // and the answerer's queued reply decides.
        settings().cameraEnabled = row.consent == Consent::Stored;
        if (row.consent != Consent::Stored)
            answerer.answerNext("RequestAuthorityWgt",
                                row.consent == Consent::Accepted ? QDialog::Accepted : QDialog::Rejected);
        emitted.clear();
        fromCompanion(companion::kMsgCommand, static_cast<std::uint64_t>(row.command));
        EXPECT_EQ(activeSwitches(), row.after);
        EXPECT_EQ(emitted, row.emitted);
        // Zero pending means the queued answer was used, so the dialog did come for every Accepted
        // and Refused row.
        EXPECT_EQ(answerer.pending(), 0);
        const std::string value = QString("0x%1").arg(row.answer, 0, 16).toStdString();
        // The reply reads as count, message and the value twice, e.g. "1 0x1445 0x1 0x1"; across
        // the table only the Refused rows are answered 2.
        EXPECT_EQ(received(1), "1 0x1445 " + value + " " + value);
        // Each row starts again with the camera closed.
        camera.closeCamera();
    }
    // No dialog came without a queued answer, and no companion command fell through to the
    // window's other routing.
    EXPECT_TRUE(answerer.unexpected().isEmpty());
    EXPECT_TRUE(otherRows.empty());
}

TEST_F(Companion, TheChildModeCommandSelectsChildModeThenAttention) {
    settings().childSettings.attentionCalculateEnabled = false;
    // 0x4000 leaves adult mode and turns attention on in the child profile, which is written to
    // the file under its _Child key and answered 1.
    fromCompanion(companion::kMsgCommand, 0x4000);
    EXPECT_FALSE(settings().adultMode);
    EXPECT_TRUE(settings().activeSettings.attentionCalculateEnabled);
    EXPECT_EQ(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value("attentionCalculateEnabled_Child"),
              QVariant(true));
    EXPECT_EQ(received(1), "1 0x1445 0x1 0x1");
}

TEST_F(Companion, StatusWordsAndTheSettingsRequests) {
    setSwitches("rdpaf");
    fromCompanion(companion::kMsgAskStatus);
    // All five on gives one status word and rest alone another; the reply carries the word twice.
    EXPECT_EQ(received(1), "1 0x1422 0x1111 0x1111");
    setSwitches("r----");
    fromCompanion(companion::kMsgAskStatus);
    EXPECT_EQ(received(1), "1 0x1422 0x2221 0x2221");

    // Each of 0x1441 to 0x1444 opens the settings once and gets its own answer, so four signals
    // and four replies come.
    for (std::uint32_t m = 0x1441; m <= 0x1444; ++m) fromCompanion(m);
    EXPECT_EQ(emitted, QStringList({"settings", "settings", "settings", "settings"}));
    EXPECT_EQ(received(4), "4 0x1445 0x1 0x1;0x1445 0x1 0x1;0x1445 0x1 0x1;0x1445 0x1 0x1");
}

// The mode messages switch the mode and attention and write both to the file, but post nothing
// back: each probe afterwards finds only the status reply.
TEST_F(Companion, TheModeMessagesRunTheAttentionHandlerWithoutAnAnswer) {
    settings().adultMode = false;
    settings().adultSettings.attentionCalculateEnabled = false;
    settings().selectActiveSettings();
    page().refreshFromSettings();
    fromCompanion(companion::kMsgAdultAttentionOn);
    EXPECT_TRUE(settings().adultMode);
    EXPECT_TRUE(settings().activeSettings.attentionCalculateEnabled);
    QSettings stored(SettingKeys::kOrganisation, SettingKeys::kApplication);
    EXPECT_EQ(stored.value("attentionCalculateEnabled_Adult"), QVariant(true));
    EXPECT_EQ(stored.value("adultMode"), QVariant(true));
    expectNothingBeforeAStatus();

    fromCompanion(companion::kMsgAttentionOff);
    EXPECT_FALSE(settings().activeSettings.attentionCalculateEnabled);
    EXPECT_EQ(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value("attentionCalculateEnabled_Adult"),
              QVariant(false));
    expectNothingBeforeAStatus();
}

// One message is one action: the adult-mode message, whose mode shows camera features on while no
// consent is stored, asks once (the mode's reopen), explains "Later" once, and attention does not
// ask again; every camera feature is off after it, as the camera is.
TEST_F(Companion, TheAdultModeMessageAsksForTheCameraOnce) {
    // Rebuilt over the global camera manager with the fixture's prompt; the window goes before the
    // channel it holds, and its routing here records nothing.
    window.reset();
    channel = std::make_unique<TindrellCommunicator>(&page(), &gCameraManager, clock);
    window =
        std::make_unique<MainWindowMessages>(channel.get(), [](const winmsg::Message&) { return winmsg::Result{0}; });
    gCameraManager.setConsentPrompt(&prompt);
    // Start with the camera stopped and no consent; the adult profile has every camera feature but
    // attention, the child profile none.
    gCameraManager.captureState().cameraRunning = false;
    settings().cameraEnabled = false;
    settings().adultMode = false;
    setSwitches("rdp-f");  // the adult profile
    settings().childSettings = FeatureSettings::childDefaults();
    for (auto field : {&FeatureSettings::distanceCalculateEnabled, &FeatureSettings::postureCalculateEnabled,
                       &FeatureSettings::attentionCalculateEnabled, &FeatureSettings::fatigueCalculateEnabled})
        settings().childSettings.*field = false;
    settings().selectActiveSettings();
    page().refreshFromSettings();
    // Answers are taken in order: the consent dialog refused, then the explanation dialog
    // accepted; any further dialog would show in unexpected().
    answerer.answerNext("RequestAuthorityWgt", QDialog::Rejected);
    answerer.answerNext("InfomationWgt", QDialog::Accepted);
    fromCompanion(companion::kMsgAdultAttentionOn);
    EXPECT_EQ(answerer.answered(), QStringList({"RequestAuthorityWgt", "InfomationWgt"}));
    EXPECT_TRUE(answerer.unexpected().isEmpty()) << answerer.unexpected().join(' ').toStdString();
    EXPECT_TRUE(settings().adultMode);
    // After the refusal only rest is left on, and the file keeps consent and distance off.
    EXPECT_EQ(activeSwitches(), "r----");
    QSettings stored(SettingKeys::kOrganisation, SettingKeys::kApplication);
    EXPECT_EQ(stored.value(SettingKeys::cameraEnabled), QVariant(false));
    EXPECT_EQ(stored.value("distanceCalculateEnabled_Adult"), QVariant(false));
    // No capturer is left running.
    EXPECT_FALSE(gCameraManager.capturer() && !gCameraManager.captureStopRequested());
}

TEST_F(Companion, AtStartTheStatusGoesToTheCompanionThatStartedTheProgram) {
    setSwitches("r-p--");
    // Started by the companion, the program sends its status at once during start-up and sets up
    // neither delayed timer.
    gStartedByCompanion = true;
    channel->initAtStartup(true);
    EXPECT_EQ(received(1), "1 0x1422 0x2121 0x2121");
    EXPECT_EQ(channel->settingsPageTimer(), nullptr);
    EXPECT_EQ(channel->commandTimer(), nullptr);
}

TEST_F(Companion, TheSettingsPageCodeOpensTheSettingsWhenItsTimerRuns) {
    for (int code : {0x10, 0x3}) {
        SCOPED_TRACE(code);
        gCompanionSettingsPage = code;
        emitted.clear();
        channel->initAtStartup(true);
        // The timer is single-shot; one millisecond before the start-up delay nothing happens, and
        // at the delay the code is cleared to 0 as it is handed over.
        ClockTimer* timer = channel->settingsPageTimer();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->interval(), 300);
        EXPECT_TRUE(timer->isActive() && timer->isSingleShot());
        clock.advanceMs(TindrellCommunicator::kStartupDelayMs - 1);
        EXPECT_TRUE(emitted.isEmpty()) << "not before the timer";
        EXPECT_EQ(gCompanionSettingsPage, code);
        clock.advanceMs(1);
        EXPECT_EQ(gCompanionSettingsPage, 0) << "handed over";
        // 0x10 opens the settings and is answered 1; 0x3 opens nothing and sends nothing, as the
        // status probe shows.
        if (code == 0x10) {
            EXPECT_EQ(emitted, QStringList{"settings"});
            EXPECT_EQ(received(1), "1 0x1445 0x1 0x1");
        } else {
            EXPECT_TRUE(emitted.isEmpty());
            expectNothingBeforeAStatus();
        }
    }
}

TEST_F(Companion, APendingCommandIsRefusedAtOnceOrPostedToTheOwnWindow) {
    setSwitches("-----");
    gCompanionCommand = 0x1;
    // With false the pending command is refused at once with 0x2 and cleared, and it never runs,
    // even after a dispatch.
    channel->initAtStartup(false);
    EXPECT_EQ(channel->commandTimer(), nullptr);
    EXPECT_EQ(received(1), "1 0x1445 0x2 0x2");
    winmsg::dispatchPending();
    EXPECT_EQ(activeSwitches(), "-----") << "never carried out";
    EXPECT_EQ(gCompanionCommand, 0) << "answered, so a restart does not hand it over again";

    gCompanionCommand = 0x1;
    // With true the command waits for the timer, is then posted to the program's own window rather
    // than run in place, and takes effect only when that message is dispatched.
    channel->initAtStartup(true);
    ClockTimer* timer = channel->commandTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 300);
    clock.advanceMs(TindrellCommunicator::kStartupDelayMs - 1);
    winmsg::dispatchPending();
    EXPECT_EQ(activeSwitches(), "-----") << "not before its delay";
    EXPECT_EQ(gCompanionCommand, 0x1) << "still to be handed over";
    clock.advanceMs(1);
    EXPECT_EQ(activeSwitches(), "-----") << "posted, not run in place";
    EXPECT_EQ(gCompanionCommand, 0) << "handed over";
    winmsg::dispatchPending();
    EXPECT_EQ(activeSwitches(), "r----");
    EXPECT_EQ(received(1), "1 0x1445 0x1 0x1");
}

TEST_F(Companion, WithoutTheCompanionsWindowNothingIsSentAndCommandsStillRun) {
    setSwitches("-----");
    // With the peer's window closed, posting to it fails, yet the command and the status request
    // from the peer still run.
    ASSERT_EQ(peer->ask("close"), "ok");
    EXPECT_FALSE(channel->postToPeer(companion::kMsgAnswer, 1));
    fromCompanion(companion::kMsgCommand, 0x1);
    fromCompanion(companion::kMsgAskStatus);
    EXPECT_EQ(activeSwitches(), "r----");
    // Once "window" answers non-zero again, the probe shows that nothing was queued for the peer
    // meanwhile.
    ASSERT_NE(peer->ask("window"), "0");
    expectNothingBeforeAStatus();
}

TEST_F(Companion, AStalledCompanionNeverHoldsTheWindow) {
    setSwitches("rdpaf");
    // The peer is stopped and cannot take messages; the post still returns true at once.
    peer->signal(SIGSTOP);
    EXPECT_TRUE(channel->postToPeer(companion::kMsgStatus, 0x1111)) << "handed over without waiting";

    // Another companion window meanwhile: its request is answered while the first stays stopped.
    auto second = HostPeer::start(COMPANION_PEER);
    ASSERT_TRUE(second);
    ASSERT_NE(second->ask("window"), "0");
    ASSERT_EQ(second->ask("post " + std::to_string(companion::kMsgAskStatus) + " 0 0"), "1");
    winmsg::dispatchPending();
    EXPECT_EQ(second->ask("received 1 5000"), "1 0x1422 0x1111 0x1111");
    // The first peer is resumed before the test ends.
    peer->signal(SIGCONT);
}

TEST_F(Companion, ASnoozeSendsTheNewStatusWord) {
    setSwitches("rdpaf");
    // The power processor is wired to the page and channel; on battery the check makes the
    // companion receive the word that "r----" gives in the status test.
    PowerProcessor power(snooze());
    connectPowerProcessor(power, page(), *channel);
    this->power.acStatus = platform::kAcLineOffline;
    power.checkPowerStatus();
    EXPECT_EQ(received(1), "1 0x1422 0x2221 0x2221");
}

TEST_F(Companion, OtherProcessesCannotPostTheSystemsMessages) {
    // Another process cannot post these message numbers to the window: each post fails and nothing
    // reaches the routing.
    for (std::uint32_t system : {0x11u, 0x16u, 0x218u, 0x2B1u})
        EXPECT_EQ(peer->ask("post " + std::to_string(system) + " 10 0"), "0") << system;
    winmsg::dispatchPending();
    EXPECT_TRUE(otherRows.empty());
    // The session layer posts them from inside the process.
    ASSERT_TRUE(winmsg::postMessage(window->handle(), 0x218, 10, 0));
    winmsg::dispatchPending();
    EXPECT_EQ(otherRows, std::vector<std::uint32_t>{0x218});
}

}  // namespace
