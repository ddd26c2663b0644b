// The sensing core as the main window makes it: a frame result goes from the router into the
// statistics and watchers, the status page is told what the statistics made of it, and the
// reminders reach the sinks.
#include <gtest/gtest.h>

#include "engine/CameraFlags.h"
#include "engine/DistanceGradeStats.h"
#include "engine/FatigueSenzo.h"
#include "engine/FrameStatistics.h"
#include "engine/MonitorStatistics.h"
#include "engine/SensingCore.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "testing/TestPaths.h"

namespace {

// The windows' side: a status page that records what it is told.
struct RecordingWindows : SensingWindows, FrameStatusView {
    Events& events;
    explicit RecordingWindows(Events& events) : events(events) {}

    FrameStatusView& statusView() override { return *this; }
    void setWeekRecords(const QList<DayRecord>&, const QList<DayRecord>&) override {}
    void setMonthRecords(const QList<DayRecord>&) override {}

    void showCountedFrame(int distance, int posture) override {
        events.push_back("page counted " + std::to_string(distance) + " " + std::to_string(posture));
    }
    void clearForFrame(bool present) override { events.push_back(present ? "page clear present" : "page clear"); }
    void showDistanceAndPosture(int distance, int posture) override {
        events.push_back("page " + std::to_string(distance) + " " + std::to_string(posture));
    }
};

// The guide part's side: an adult guide once a test makes one, recording what reaches it.
struct RecordingGuides : GuideTargets {
    Events& events;
    bool adultGuide = false;
    explicit RecordingGuides(Events& events) : events(events) {}

    bool tourRunning() const override { return false; }
    bool adultGuideExists() const override { return adultGuide; }
    void updateAdultGuide(const FrameResult& r) override {
        events.push_back("adult guide " + std::to_string(static_cast<int>(r.distanceCm)));
    }
    bool studentGuideActive() const override { return false; }
    void updateStudentGuide(const FrameResult&) override { events.push_back("student guide"); }
};

class Core : public ::testing::Test {
protected:
    void SetUp() override {
        resetWatcherSettings();
        gCameraRunning = true;
        core = std::make_unique<SensingCore>(sinks, sinks, windows, guides,
                                             QString::fromStdString(senzo::testing::makeTempDir("core").string()),
                                             clock, clock);
        sinks.listen(core->fatigue(), &FatigueSenzo::sigHideDlg, "hideDlg");
        QObject::connect(&core->attentionStats(), &AttentionStatistics::sigScoreNum,
                         [this](RealTimeGrade grade) { events.push_back("attention grade " + std::to_string(grade)); });
        QObject::connect(&core->fatigueStats(), &FatigueStatistics::sigScoreNum,
                         [this](RealTimeGrade level) { events.push_back("fatigue level " + std::to_string(level)); });
    }
    Events take() { return sinks.take(); }

    FakeClock clock;
    RecordingSinks sinks;
    Events& events = sinks.events;  // one list for the sinks, the page and the grades, in order
    RecordingWindows windows{events};
    RecordingGuides guides{events};
    std::unique_ptr<SensingCore> core;
};

FrameResult person(float distanceCm, float yawn) {
    FrameResult r = personAt(distanceCm);
    r.yawnScore = yawn;
    return r;
}

TEST_F(Core, APresentResultFeedsTheStatisticsBeforeThePageAndTheFatigueReminderReachesTheSinks) {
    core->router().route(person(50.0f, 80.0f));
    // The statistics first (the fatigue reminder is asked for before the level is reported), then
    // the page, then the watchers (the distance watcher's pop-up closes at 50 cm), the voice tick
    // last.
    EXPECT_EQ(take(), (Events{"attention grade 1", "voice 5", "make Fatigue", "hideDlg false", "show Fatigue",
                              "fatigue level 4", "page counted 1 1", "make Distance", "close Distance", "voice tick"}));
    EXPECT_EQ(core->distanceStats().sampleCount(), 1);
    EXPECT_EQ(core->fatigueStats().currentLevel(), 4);
    EXPECT_FALSE(core->fatigue().armed());
}

TEST_F(Core, WithNobodyThePageClearsBeforeTheSamplesAndOnlyTheLightWatcherLooks) {
    core->router().route(person(50.0f, 0.0f));
    take();
    core->router().route(FrameResult());
    EXPECT_EQ(take(), (Events{"page clear", "page 0 0", "make Exposure", "hide Exposure"}));
    EXPECT_EQ(core->distanceStats().currentGrade(), 0) << "the empty result cleared the distance grade";
}

TEST_F(Core, InGuideModeTheRouterFeedsTheGuidesItWasHandedAndNothingElse) {
    guides.adultGuide = true;
    gFastMode = true;
    core->router().route(person(50.0f, 80.0f));
    gFastMode = false;
    EXPECT_EQ(take(), Events{"adult guide 50"});
    EXPECT_EQ(core->distanceStats().sampleCount(), 0);
}

}  // namespace
