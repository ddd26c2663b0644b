// Camera manager: consent, open and close around a capture thread that runs against fakes.
#include "engine/CameraManager.h"

#include "CaptureFakes.h"
#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "engine/FrameResult.h"
#include "testing/Children.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <functional>
#include <thread>

namespace {

// Steps the fake time with a real millisecond per sleep, so a running thread idles.
struct IdlingClock : SteppedClock {
    void sleepMs(qint64 step) override {
        SteppedClock::sleepMs(step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

struct FixedAnswer : ConsentPrompt {
    bool answer = false;
    int asked = 0;
    std::function<void()> whileAsking;  // what runs while the question is on screen
    bool askCameraConsent() override {
        ++asked;
        if (whileAsking) whileAsking();
        return answer;
    }
};

class Manager : public ::testing::Test {
protected:
    IdlingClock clock;
    FakeChannel channel{clock};
    FixedAnswer prompt;
    CameraManager manager;

    void SetUp() override {
        channel.readyDelayMs = -1;  // the service never gets ready: the thread just waits
        CaptureEnvironment env;
        env.channel = &channel;
        env.service = std::make_shared<CountingService>(channel);
        env.clock = &clock;
        manager.setCaptureEnvironment(env);
        manager.setConsentPrompt(&prompt);
        settings().cameraEnabled = false;
    }
    void TearDown() override { manager.closeCamera(); }
    static QVariant storedConsent() {
        return QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).value(SettingKeys::cameraEnabled);
    }
};

TEST_F(Manager, DeclinedConsentIsStoredAndLeavesTheCameraClosed) {
    prompt.answer = false;
    EXPECT_FALSE(manager.requestCameraPermission());
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_FALSE(settings().cameraEnabled);
    ASSERT_TRUE(storedConsent().isValid());
    EXPECT_FALSE(storedConsent().toBool());
    EXPECT_EQ(manager.capturer(), nullptr);
}

TEST_F(Manager, AcceptedConsentIsStoredAndOpensTheCamera) {
    prompt.answer = true;
    EXPECT_TRUE(manager.requestCameraPermission());
    EXPECT_TRUE(settings().cameraEnabled);
    EXPECT_TRUE(storedConsent().toBool());
    ASSERT_NE(manager.capturer(), nullptr);
    EXPECT_TRUE(manager.capturer()->isRunning());
}

// The one gate before the camera opens: the question only without stored consent and once per user
// action; the answer stored; a refusal switches every camera feature off and opens nothing.
TEST_F(Manager, TheGateAsksOnlyWithoutConsentAndOncePerAction) {
    const struct {
        const char* what;
        bool stored;
        bool answer;
        std::function<void(CameraManager&)> road;
        int asks;
        bool opened;
    } rows[] = {
        {"an open, consent stored", true, false, [](CameraManager& m) { m.onSigOpenCamera(); }, 0, true},
        {"an open, agreed", false, true, [](CameraManager& m) { m.onSigOpenCamera(); }, 1, true},
        {"an open, refused", false, false, [](CameraManager& m) { m.onSigOpenCamera(); }, 1, false},
        {"the permission, consent stored", true, false, [](CameraManager& m) { m.requestCameraPermission(); }, 0, true},
        {"three roads of one action, refused", false, false,
         [](CameraManager& m) {
             const ConsentScope action(m);
             m.onSigOpenCamera();
             const ConsentScope inner(m);
             EXPECT_EQ(m.askConsent(), CameraConsent::NotGiven);
             EXPECT_FALSE(m.requestCameraPermission());
         },
         1, false},
        {"an open while the question is on screen, agreed", false, true,
         [this](CameraManager& m) {
             prompt.whileAsking = [&m] {
                 EXPECT_EQ(m.askConsent(), CameraConsent::NotGiven);
                 m.onSigOpenCamera();
             };
             m.onSigOpenCamera();
             prompt.whileAsking = nullptr;
         },
         1, true},
        {"two actions, refused", false, false,
         [](CameraManager& m) {
             {
                 const ConsentScope action(m);
                 m.onSigOpenCamera();
             }
             const ConsentScope action(m);
             EXPECT_EQ(m.askConsent(), CameraConsent::Refused);
         },
         2, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        manager.closeCamera();
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).clear();
        settings().cameraEnabled = r.stored;
        for (FeatureSettings* set : {&settings().activeSettings, &settings().adultSettings, &settings().childSettings})
            set->distanceCalculateEnabled = set->fatigueCalculateEnabled = true;
        prompt.answer = r.answer;
        prompt.asked = 0;
        r.road(manager);
        EXPECT_EQ(prompt.asked, r.asks);
        EXPECT_EQ(manager.capturer() && !manager.captureStopRequested(), r.opened);
        EXPECT_EQ(settings().cameraEnabled, r.opened);
        EXPECT_EQ(storedConsent().isValid(), !r.stored) << "written when asked";
        const bool kept = r.stored || r.answer;
        for (FeatureSettings* set : {&settings().activeSettings, &settings().adultSettings, &settings().childSettings})
            EXPECT_EQ(set->distanceCalculateEnabled && set->fatigueCalculateEnabled, kept);
        if (!kept)
            EXPECT_EQ(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication)
                          .value("distanceCalculateEnabled_Child"),
                      QVariant(false));
    }
}

TEST_F(Manager, OpeningTwiceMakesOneCapturerWithOneSetOfConnections) {
    settings().cameraEnabled = true;
    manager.onSigOpenCamera();
    ImageCapturer* first = manager.capturer();
    manager.onSigOpenCamera();
    EXPECT_EQ(manager.capturer(), first);
    EXPECT_EQ(prompt.asked, 0);

    int relayed = 0;
    QObject::connect(&manager, &CameraManager::sigNoCamera2, [&relayed] { ++relayed; });
    emit first->sigNoCamera();
    EXPECT_EQ(relayed, 1);

    // Closed and opened again: the same thread object runs again.
    manager.closeCamera();
    EXPECT_FALSE(first->isRunning());
    manager.onSigOpenCamera();
    EXPECT_EQ(manager.capturer(), first);
    EXPECT_TRUE(first->isRunning());
}

TEST_F(Manager, CloseBeforeOpenOnlySetsTheFlags) {
    manager.captureState().cameraRunning = true;
    gImageQueue.push(cv::Mat(2, 2, CV_8UC1));
    manager.closeCamera();
    EXPECT_TRUE(manager.captureStopRequested());
    EXPECT_FALSE(manager.cameraRunning());
    EXPECT_TRUE(gImageQueue.empty());
    EXPECT_EQ(manager.capturer(), nullptr);
}

TEST_F(Manager, OpenWhileTheSessionIsLockedDoesNothing) {
    manager.setSessionLocked(true);
    manager.onSigOpenCamera();
    EXPECT_EQ(manager.capturer(), nullptr);
    EXPECT_FALSE(settings().cameraEnabled);
}

TEST_F(Manager, StartCaptureRunsWhileLockedAndLeavesTheConsentAlone) {
    manager.setSessionLocked(true);
    manager.requestCaptureStop();
    manager.startCapture();
    ASSERT_NE(manager.capturer(), nullptr);
    EXPECT_TRUE(manager.capturer()->isRunning());
    EXPECT_FALSE(manager.captureStopRequested());
    EXPECT_FALSE(settings().cameraEnabled);
}

// Each manager's capture thread polls its own flags: closing one leaves the other capturing.
TEST_F(Manager, TwoManagersKeepTheirOwnState) {
    IdlingClock otherClock;
    FakeChannel otherChannel{otherClock};
    otherChannel.readyDelayMs = -1;
    CameraManager other;
    CaptureEnvironment env;
    env.channel = &otherChannel;
    env.service = std::make_shared<CountingService>(otherChannel);
    env.clock = &otherClock;
    other.setCaptureEnvironment(env);

    manager.startCapture();
    other.startCapture();
    other.requestGuideRate();
    other.setSessionLocked(true);
    other.captureState().cameraRunning = true;  // as its capture thread does at the first frame
    manager.closeCamera();

    EXPECT_FALSE(manager.capturer()->isRunning());
    EXPECT_TRUE(manager.captureStopRequested());
    EXPECT_FALSE(manager.guideRateRequested());
    EXPECT_FALSE(manager.sessionLocked());
    ASSERT_NE(other.capturer(), nullptr);
    EXPECT_NE(other.capturer(), manager.capturer());
    EXPECT_TRUE(other.capturer()->isRunning());
    EXPECT_FALSE(other.captureStopRequested());
    EXPECT_TRUE(other.cameraRunning());
    EXPECT_TRUE(other.guideRateRequested());
    EXPECT_TRUE(other.sessionLocked());
    // Neither is the program's manager.
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    EXPECT_FALSE(gCameraManager.sessionLocked());
    other.closeCamera();
    EXPECT_FALSE(other.capturer()->isRunning());
}

// The program's manager is the one the windows share: the test reset puts its flags back.
TEST(ProgramManager, TestResetClearsItsFlagsButNotTheModels) {
    CaptureState& state = gCameraManager.captureState();
    for (std::atomic<bool>* flag :
         {&state.stopRequested, &state.cameraRunning, &state.cameraFailed, &state.guideRate, &state.sessionLocked})
        *flag = true;
    gCameraManager.markModelsReady();
    resetProcessValuesForTesting();
    EXPECT_FALSE(gCameraManager.captureStopRequested());
    EXPECT_FALSE(gCameraManager.cameraRunning());
    EXPECT_FALSE(gCameraManager.cameraFailed());
    EXPECT_FALSE(gCameraManager.guideRateRequested());
    EXPECT_FALSE(gCameraManager.sessionLocked());
    EXPECT_TRUE(gCameraManager.modelsReady());
    state.modelsReady = false;
}

// A capture thread that ends by itself (here the session ends while it streams) is not waited
// for: its manager sees it stopped and deletes it. Everything the thread did comes before that;
// the thread checker sees the order only through the capturer's own lock, as the thread's end is
// told through a futex it does not see.
TEST(ManagerEnd, ACaptureThreadThatEndedByItselfIsDeletedAfterItsLastStep) {
    IdlingClock clock;
    FakeChannel channel{clock};
    auto service = std::make_shared<CountingService>(channel);
    clock.onSleep = [&channel] { channel.blockStart = 2; };  // during the first pass without a frame
    auto manager = std::make_unique<CameraManager>();
    CaptureEnvironment env;
    env.channel = &channel;
    env.service = service;
    env.clock = &clock;
    manager->setCaptureEnvironment(env);
    manager->startCapture();
    ImageCapturer* capturer = manager->capturer();
    ASSERT_NE(capturer, nullptr);
    senzo::testing::within(std::chrono::seconds(30), [&] { return !capturer->isRunning(); });
    ASSERT_FALSE(capturer->isRunning());
    EXPECT_TRUE(manager->captureStopRequested());
    manager.reset();
    // Read only now: the thread wrote these.
    EXPECT_EQ(channel.cameraStarts.size(), 1u);
    EXPECT_EQ(channel.cameraStops.size(), 1u);
}

TEST_F(Manager, WithoutAPromptThereIsNoConsent) {
    manager.setConsentPrompt(nullptr);
    EXPECT_FALSE(manager.requestCameraPermission());
    EXPECT_FALSE(storedConsent().toBool());
}

}  // namespace
