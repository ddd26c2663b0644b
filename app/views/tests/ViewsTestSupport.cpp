/*
 * Builds the status views' test world. ViewsTest starts each test from fresh settings in adult
 * mode, with a running camera, language index 0, scale 1 and one 1920x1080 screen, and TearDown
 * detaches that screen. FourDetailPages and MainWindowPart build the statistics objects on one
 * FakeClock and hand them to their pages. MainWindowPart also logs the status page's signals as
 * strings in `events`. The free functions build camera frames, map a language file to its index
 * and list the banner's translatable sentences.
 */
#include "ViewsTestSupport.h"

#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "core/StartupValues.h"
#include "testing/ReviewShots.h"
#include "widgets/MainWindowPresence.h"

void ViewsTest::SetUp() {
    resetWatcherSettings();  // the values of a fresh process first
    settings().adultMode = true;
    gCameraManager.captureState().cameraRunning = true;
    mainWindowPresence().recordPlace(QPoint(120, 90));
    gLanguageIndex = 0;
    gScaleFactor = 1.0;
    // The one screen the views see; setDisplaysForTesting keeps only the address of `displays`, so
    // it stays set until TearDown passes nullptr.
    displays.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&displays);
}

void ViewsTest::TearDown() { platform::setDisplaysForTesting(nullptr); }

FourDetailPages::FourDetailPages(FakeClock& clock)
    : attentionStats(clock),
      attention(attentionStats, clock),
      fatigueStats(clock),
      fatigue(fatigueStats, clock),
      distanceStats(clock),
      distance(&distanceStats, nullptr, clock),
      postureStats(clock, clock),
      posture(&postureStats, nullptr, clock) {}

MainWindowPart::MainWindowPart(FakeClock& clock)
    : clock(clock),
      workTime(clock, clock),
      distance(clock),
      posture(clock, clock),
      attentionStats(clock),
      fatigueStats(clock),
      attention(attentionStats, clock),
      fatigue(fatigueStats, clock),
      page(nullptr, clock) {
    page.setDistanceGradeStats(&distance);
    page.setPostureGradeStats(&posture);
    page.setWorkTimeManager(&workTime);
    page.setAttentionMonitor(&attention);
    page.setFatigueMonitor(&fatigue);
    // Both detail pages' back signals lead to the same status page slot, as in the main window.
    QObject::connect(&attention, &AttentionRealTimeMonitor::sigBackFromAttentionWgt, &page,
                     &RealTimeStatusWgt::onBackFromDetailPage);
    QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigBackFromFatigueWgt, &page,
                     &RealTimeStatusWgt::onBackFromDetailPage);

    // `record` gives a slot that appends a fixed string; `recordBool` appends the value too, so
    // sigEnableDistance(false) logs "enableDistance false".
    const auto record = [this](const std::string& what) { return [this, what] { events.push_back(what); }; };
    const auto recordBool = [this](const std::string& what) {
        return [this, what](bool value) { events.push_back(what + (value ? " true" : " false")); };
    };
    QObject::connect(&page, &RealTimeStatusWgt::sigShowMainWin, recordBool("showMainWin"));
    QObject::connect(&page, &RealTimeStatusWgt::sigEnableDistance, recordBool("enableDistance"));
    QObject::connect(&page, &RealTimeStatusWgt::sigEnablePosture, recordBool("enablePosture"));
    QObject::connect(&page, &RealTimeStatusWgt::sigEnableFatigue, recordBool("enableFatigue"));
    QObject::connect(&page, &RealTimeStatusWgt::sigEnableAttention, recordBool("enableAttention"));
    // The close handler: the status page's relay and, mended, the two statistics pages' close.
    QObject::connect(&page, &RealTimeStatusWgt::sigCloseDetailPage, record("closeToTray"));
    QObject::connect(&attention, &AttentionRealTimeMonitor::sigAttentionWgtClosed, record("closeToTray"));
    QObject::connect(&fatigue, &FatigueRealTimeMonitor::sigFatigueWgtClosed, record("closeToTray"));
}

// A processed frame with one pose box, so the views treat someone as in view; only yaw,
// headPose[0], is set from the arguments.
FrameResult frameWith(float distanceCm, float yaw, float eyeClosed, float yawn, int headClass, int shoulderClass) {
    FrameResult result;
    result.processed = true;
    result.poseBoxes.push_back(PoseBox{200, 100, 160, 200, 140, 0.9f});
    result.distanceCm = distanceCm;
    result.headPose[0] = yaw;
    result.eyeClosedScore = eyeClosed;
    result.yawnScore = yawn;
    result.headTiltClass = headClass;
    result.shoulderTiltClass = shoulderClass;
    return result;
}

// A default FrameResult, with none of the fields frameWith sets.
FrameResult nobody() { return FrameResult(); }

// Falls back to 0 for a name not in kUiLanguages, without failing the test.
int languageIndexOf(const std::string& language) {
    for (const auto& known : senzo::testing::kUiLanguages) {
        if (language == known.file) return known.index;
    }
    return 0;
}

// The markup must match the page's banner text character for character, because the banner test
// compares the label's text with the translation of this source.
QString bannerPlain(const QString& words) {
    return "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>" + words + "</font>";
}

QString bannerStrong(const QString& words) {
    return "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>" + words + "</font>";
}

// Built once; the banner test pairs entry i with its i-th state, checking only that the two counts
// agree.
const std::vector<BannerSentence>& bannerSentences() {
    static const std::vector<BannerSentence> sentences = {
        {"RealTimeStatusWgt",
         bannerPlain("Torvex Senzo is ") + bannerStrong("taking care") + bannerPlain(" of your health.")},
        {"RealTimeStatusWgt", bannerStrong("Curava ") + bannerPlain("disabled")},
        {"QObject", bannerPlain("You perform ") + bannerStrong("well.") + bannerPlain(" Keep it up.")},
        {"QObject", bannerPlain("Keep ") + bannerStrong("Distance") + bannerPlain(" for healthy eyes")},
        {"QObject", bannerPlain("Proper posture keeps you ") + bannerStrong("positive")},
        {"QObject", bannerStrong("Close") + bannerPlain(" your PC and look outside")},
        {"QObject", bannerStrong("Stay focused,") + bannerPlain(" Look at me now")},
        {"QObject", bannerStrong("Stand up and move,") + bannerPlain(" Clear your head")},
        {"QObject", bannerStrong("Take care of yourself") + bannerPlain(" during work and study")},
    };
    return sentences;
}
