#pragma once
// A clean world for one views test, and the main window's part until the main window exists: the
// statistics objects and monitors on a stepped clock, the five references set before the first
// frame, the back signals connected to the status page and every outgoing signal recorded.

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "engine/DistanceGradeStats.h"
#include "engine/FrameResult.h"
#include "engine/FrameStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "platform/Displays.h"
#include "views/AttentionRealTimeMonitor.h"
#include "views/DistanceDetailWgt.h"
#include "views/FatigueRealTimeMonitor.h"
#include "views/PostureDetailWgt.h"
#include "views/RealTimeStatusWgt.h"

// Settings of an adult with every feature, pop-up and voice on; camera running; English; a
// 1920 x 1080 screen.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    platform::FakeDisplays displays;
};

struct MainWindowPart {
    explicit MainWindowPart(FakeClock& clock);

    // What the main window was asked, in order.
    Events take() { return std::exchange(events, {}); }
    // One frame result through the engine's statistics onto the page, as the main window routes it.
    void updateFrameResult(const FrameResult& result, bool present) { frames.updateFrameResult(result, present, page); }

    FakeClock& clock;
    WorkTimeManager workTime;
    DistanceGradeStats distance;
    PostureGradeStats posture;
    AttentionStatistics attentionStats;
    FatigueStatistics fatigueStats;
    AttentionRealTimeMonitor attention;
    FatigueRealTimeMonitor fatigue;
    RealTimeStatusWgt page;
    FrameStatistics frames{&distance, &posture, attentionStats, fatigueStats};
    Events events;
};

// The four detail pages, each over statistics of its own.
struct FourDetailPages {
    explicit FourDetailPages(FakeClock& clock);

    AttentionStatistics attentionStats;
    AttentionRealTimeMonitor attention;
    FatigueStatistics fatigueStats;
    FatigueRealTimeMonitor fatigue;
    DistanceGradeStats distanceStats;
    DistanceDetailWgt distance;
    PostureGradeStats postureStats;
    PostureDetailWgt posture;
};

// A frame with a person (face box) unless told otherwise.
FrameResult frameWith(float distanceCm, float yaw = 0.0f, float eyeClosed = 0.0f, float yawn = 0.0f, int headClass = 0,
                      int shoulderClass = 0);
FrameResult nobody();

// Index of the UI language of a translation file name ("en", "zh_CN", ...).
int languageIndexOf(const std::string& language);

// The status page's banner sentences as its source texts: runs of plain 21 px and strong 29 px
// words. The care and disabled sentences are translated in the page's context, the others in
// QObject's.
QString bannerPlain(const QString& words);
QString bannerStrong(const QString& words);
struct BannerSentence {
    const char* context;
    QString source;
};
const std::vector<BannerSentence>& bannerSentences();
// Each sentence's source (the order of bannerSentences()).
enum BannerSentenceIndex {
    kBannerCare,
    kBannerDisabled,
    kBannerWell,
    kBannerDistanceHint,
    kBannerPostureHint,
    kBannerRestHint,
    kBannerAttentionHint,
    kBannerFatigueHint,
    kBannerSeveral
};
