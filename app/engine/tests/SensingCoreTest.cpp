// The sensing core through its own face, as the main window makes it: a frame signal takes a
// result from the queue into the statistics and watchers, the status page is told what the
// statistics made of it, the reminders reach the sinks, every hide request ends in one hide-all,
// and the ticker feeds the records.
#include <gtest/gtest.h>

#include <QDir>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "core/Settings.h"
#include "engine/DistanceGradeStats.h"
#include "engine/CameraManager.h"
#include "engine/DayRecordStore.h"
#include "engine/FatigueSenzo.h"
#include "engine/DistanceSenzo.h"
#include "engine/FrameStatistics.h"
#include "engine/HealthReportSchedule.h"
#include "engine/InferenceApi.h"
#include "engine/LightSenzo.h"
#include "engine/MonitorStatistics.h"
#include "engine/SensingCore.h"
#include "engine/TodayRecordFile.h"
#include "engine/WorkTimeManager.h"
#include "enginetesting/EngineFakes.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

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
        gCameraManager.captureState().cameraRunning = true;
        core = std::make_unique<SensingCore>(sinks, sinks, windows, guides, dataFolder, clock, clock);
        QObject::connect(core.get(), &SensingCore::sigHideNotices, [this] { events.push_back("hide notices"); });
        QObject::connect(&core->attentionStats(), &AttentionStatistics::sigScoreNum,
                         [this](RealTimeGrade grade) { events.push_back("attention grade " + std::to_string(grade)); });
        QObject::connect(&core->fatigueStats(), &FatigueStatistics::sigScoreNum,
                         [this](RealTimeGrade level) { events.push_back("fatigue level " + std::to_string(level)); });
    }
    Events take() { return sinks.take(); }
    // One result through the core's frame signal, as the camera sends it.
    void feed(const FrameResult& result) {
        gFrameResultQueue.push(result);
        core->frameSignal();
    }
    static FrameResult dark() {
        FrameResult r;
        r.imageStatus = -1;
        return r;
    }

    const QString dataFolder = QString::fromStdString(senzo::testing::makeTempDir("core").string());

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
    feed(person(50.0f, 80.0f));
    // The statistics first (the fatigue reminder is asked for before the level is reported; its
    // hide request hides the others first), then the page, then the watchers (the distance
    // watcher's pop-up closes at 50 cm), the voice tick last.
    EXPECT_EQ(take(),
              (Events{"attention grade 1", "voice 5", "make Fatigue", "hide notices", "hide Fatigue", "show Fatigue",
                      "fatigue level 4", "page counted 1 1", "make Distance", "close Distance", "voice tick"}));
    EXPECT_EQ(core->distanceStats().sampleCount(), 1);
    EXPECT_EQ(core->fatigueStats().currentLevel(), 4);
    feed(person(50.0f, 80.0f));
    const Events again = take();
    EXPECT_EQ(std::count(again.begin(), again.end(), "show Fatigue"), 0) << "the fatigue watcher waits its cooldown";
}

TEST_F(Core, WithNobodyThePageClearsBeforeTheSamplesAndOnlyTheLightWatcherLooks) {
    feed(person(50.0f, 0.0f));
    take();
    feed(FrameResult());
    EXPECT_EQ(take(), (Events{"page clear", "page 0 0", "make Exposure", "hide Exposure"}));
    EXPECT_EQ(core->distanceStats().currentGrade(), 0) << "the empty result cleared the distance grade";
    core->frameSignal();
    EXPECT_TRUE(take().empty()) << "no result waiting: nothing routed";
}

TEST_F(Core, EveryHideRequestEndsInTheHideAllAndTheNoticesStepAsideBeforeTheFatiguePopup) {
    settings().activeSettings.restLockEnabled = false;
    // The rest, distance, fatigue and light watchers remind once, so that each has made its window.
    core->startWorkTime();
    clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
    Events events = take();
    const auto rest = std::find(events.begin(), events.end(), "make Rest");
    ASSERT_NE(rest, events.end());
    ASSERT_GE(events.end() - rest, 4);
    EXPECT_EQ(Events(rest, rest + 4),
              (Events{"make Rest", "hide Rest", "hide notices",
                      "show Rest " + std::to_string(settings().activeSettings.workTimeDuration)}))
        << "the rest watcher's own hide request";
    for (int second = 0; second <= DistanceSenzo::kTooCloseSeconds; ++second) {
        feed(personAt(20));
        clock.advanceSeconds(1);
    }
    feed(person(50.0f, 80.0f));
    feed(dark());
    take();

    core->hideReminders(true);
    EXPECT_EQ(take(), (Events{"hide Exposure"}));
    core->hideReminders(false);
    EXPECT_EQ(take(), (Events{"hide Rest", "hide Distance", "hide notices", "hide Fatigue"}));
    feed(dark());
    clock.advanceSeconds(LightSenzo::kBadSeconds);
    feed(dark());
    events = take();
    const auto notice = std::find(events.begin(), events.end(), "expose dark");
    ASSERT_NE(notice, events.end());
    ASSERT_NE(notice, events.begin());
    EXPECT_EQ(*(notice - 1), "hide Exposure") << "the light watcher's own hide request";
}

TEST_F(Core, TheTickerFeedsTheRecordsAndThenTheFollowUps) {
    Events followUps;
    QObject::connect(core.get(), &SensingCore::sigDayStatsUpdated, [&] { followUps.push_back("day stats"); });
    QObject::connect(core.get(), &SensingCore::sigNewDayStarted, [&] { followUps.push_back("new day"); });
    core->startWorkTime();
    clock.advanceSeconds(60);
    EXPECT_EQ(followUps, (Events{"day stats"}));
    EXPECT_FALSE(QDir(dataFolder).exists("Todayrecord.json"));
    clock.advanceSeconds(60);
    EXPECT_TRUE(QDir(dataFolder).exists("Todayrecord.json")) << "written at the five-minute signal";
    EXPECT_EQ(core->workMinutesToday(), 2);

    followUps.clear();
    clock.local = QDateTime(clock.local.date().addDays(1), QTime(0, 0, 30));
    clock.advanceSeconds(1);
    // The date signal comes first in its tick; the new day's count starts at a whole minute.
    EXPECT_EQ(followUps, (Events{"new day", "day stats"}));
    EXPECT_EQ(core->workMinutesToday(), 0) << "the new day's records start at zero";
}

// The minute's order, as the main window wires it: the rest check, then the day totals and the
// evening report check. In a minute where both fall due the evening notice hides the rest pop-up
// shown just before it, rather than lying under it.
TEST_F(Core, InAMinuteWhereTheRestAndTheEveningReportFallDueTheReportComesLast) {
    struct Notice : HealthReportNotice {
        Events& events;
        explicit Notice(Events& events) : events(events) {}
        bool checkUsedYesterday() override { return false; }
        void showMorningReport() override { events.push_back("show morning report"); }
        void showEveningReport() override { events.push_back("show evening report"); }
        void hideNotice() override { events.push_back("hide report"); }
    };
    struct Host : HealthReportHost {
        Events& events;
        explicit Host(Events& events) : events(events) {}
        std::unique_ptr<HealthReportNotice> makeNotice(HealthReportSchedule&) override {
            return std::make_unique<Notice>(events);
        }
        void refreshStatusPage() override {}
        bool loadYesterdayReport() override { return false; }
        void openReportArea() override {}
    } host(events);
    settings().activeSettings.restLockEnabled = false;
    clock.local = QDateTime(QDate(2024, 3, 7), QTime(17, 0, 0));
    HealthReportSchedule reports(host, *core, clock);
    QObject::connect(core.get(), &SensingCore::sigDayStatsUpdated, &reports, &HealthReportSchedule::checkEveningReport);
    reports.checkMorningReport();  // makes the notice
    core->startWorkTime();
    clock.advanceSeconds(settings().activeSettings.workTimeDuration * 60);
    ASSERT_EQ(clock.local.time(), QTime(18, 0, 0));

    const Events events = take();
    const auto rest = std::find(events.begin(), events.end(),
                                "show Rest " + std::to_string(settings().activeSettings.workTimeDuration));
    ASSERT_NE(rest, events.end());
    const auto report = std::find(rest, events.end(), "show evening report");
    ASSERT_NE(report, events.end()) << "the evening report after the rest reminder";
    EXPECT_NE(std::find(rest, report, "hide Rest"), report) << "the report hides the rest pop-up";
}

TEST_F(Core, WithTheCameraClosedNobodyIsPresentForTheWorkTime) {
    settings().activeSettings.postureCalculateEnabled = true;
    feed(personAt(60));
    core->startWorkTime();
    clock.advanceSeconds(1);
    const int postureSeconds = core->workTime().postureSeconds();
    EXPECT_EQ(postureSeconds, 1) << "present";
    core->cameraClosed();
    clock.advanceSeconds(1);
    EXPECT_EQ(core->workTime().postureSeconds(), postureSeconds);
}

TEST_F(Core, ItsDeletionWaitsForTheModelThread) {
    const InferenceApi saved = inferenceApi();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> loadReturned{false};
    static int handle = 0;
    inferenceApi().createUpperBodyPose = [&](const std::string&, const std::string&, std::int32_t* status, const char*,
                                             const char*, const char*) {
        released.wait();
        *status = 0;
        loadReturned = true;
        return reinterpret_cast<UpperBodyPoseHandle>(&handle);
    };
    inferenceApi().createHeadPose = [](const std::string&, const std::string&, std::int32_t* status, const char*,
                                       const char*, const char*) {
        *status = 0;
        return reinterpret_cast<HeadPoseHandle>(&handle);
    };
    inferenceApi().createEyeMouth = [](const std::string&, const std::string&, std::int32_t* status, const std::string&,
                                       const std::string&, const char*, const std::string&) {
        *status = 0;
        return reinterpret_cast<EyeMouthDetectHandle>(&handle);
    };
    core->startModels();
    // Let the loader go once the core is being deleted (the ticker goes first).
    std::atomic<bool> deleting{false};
    QObject::connect(&core->workTime(), &QObject::destroyed, [&] { deleting = true; });
    std::thread releaser([&] {
        const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(std::chrono::seconds(20));
        while (!deleting && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        release.set_value();
    });
    core.reset();
    releaser.join();
    EXPECT_TRUE(deleting.load());
    EXPECT_TRUE(loadReturned.load()) << "the model thread had ended when the core was gone";
    inferenceApi() = saved;
}

// One frame a second, each a sample of all four statistics; the program ends (the main window's
// shutdown writes the records) or the day does at some point of a minute. Whatever the moment, each
// day's record and slot file count every sample once, the four metrics alike.
TEST_F(Core, TheMinuteInProgressIsWrittenWithItsDayAtTheProgramsEndAndAtMidnight) {
    struct Day {
        QDate date;
        int samples;
        int fatiguePeak;  // the half hour the day's Fair samples name
    };
    struct Case {
        const char* what;
        QDateTime start;
        int tickAtMs;             // where in each second the ticker ticks; frames come at 500
        std::vector<QTime> ends;  // the program ends at each; a restart follows all but the last
        std::vector<Day> days;
    };
    const QDate day(2024, 3, 7), next(2024, 3, 8);
    const QDateTime ten(day, QTime(10, 0, 0));
    const QDateTime late(day, QTime(23, 59, 0));
    const std::vector<Case> cases = {
        {"ends at second 0, before its first frame", ten, 0, {QTime(10, 2, 0, 200)}, {{day, 120, 20}}},
        {"ends at second 30", ten, 0, {QTime(10, 2, 30, 700)}, {{day, 151, 20}}},
        {"ends at second 55", ten, 0, {QTime(10, 2, 55, 700)}, {{day, 176, 20}}},
        {"midnight seen before the new day's first frame",
         late,
         200,
         {QTime(0, 0, 40, 700)},
         {{day, 60, 47}, {next, 41, 0}}},
        {"midnight seen after the new day's first frame",
         late,
         800,
         {QTime(0, 0, 40, 700)},
         {{day, 60, 47}, {next, 40, 0}}},
        {"a restart reads today's files back", ten, 0, {QTime(10, 1, 30, 700), QTime(10, 3, 0, 700)}, {{day, 181, 20}}},
    };
    const FrameResult frame = person(50.0f, 40.0f);  // Excellent distance and posture, Focus, Fair
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QString::fromStdString(senzo::testing::makeTempDir("minute").string());
        clock.local = c.start;
        for (const QTime& end : c.ends) {
            core = std::make_unique<SensingCore>(sinks, sinks, windows, guides, folder, clock, clock);
            core->loadTodayRecord();
            core->readTodaySlots();
            clock.advanceMs((c.tickAtMs - clock.local.time().msec() + 1000) % 1000);
            core->startWorkTime();
            const QDateTime endAt(c.days.back().date, end);
            for (;;) {
                const int toFrameMs = (1500 - clock.local.time().msec()) % 1000;
                const QDateTime frameAt = clock.local.addMSecs(toFrameMs == 0 ? 1000 : toFrameMs);
                if (frameAt > endAt) break;
                clock.advanceMs(clock.local.msecsTo(frameAt));
                feed(frame);
            }
            clock.advanceMs(clock.local.msecsTo(endAt));
            core->writeRecords();  // what the shutdown does
            core.reset();
            take();
        }

        DayRecordStore store(clock);
        ASSERT_TRUE(store.load(folder + "/record.json"));
        for (const Day& d : c.days) {
            SCOPED_TRACE(d.date.toString(Qt::ISODate).toStdString());
            DayRecord r;
            ASSERT_TRUE(store.dayRecord(r, d.date));
            EXPECT_EQ(r.distanceInfo.excellent + r.distanceInfo.good + r.distanceInfo.poor, d.samples);
            EXPECT_EQ(r.postureInfo.excellent + r.postureInfo.good + r.postureInfo.poor, d.samples);
            EXPECT_EQ(r.attentionInfo.focus + r.attentionInfo.well + r.attentionInfo.slack, d.samples);
            EXPECT_EQ(r.fatigueInfo.sober + r.fatigueInfo.mild + r.fatigueInfo.moderate + r.fatigueInfo.severe,
                      d.samples);
            EXPECT_EQ(r.fatigueInfo.time, d.fatiguePeak);
        }

        // The slot file holds the last day, its half hours the same samples.
        struct Series : HalfHourSeriesOwner {
            HalfHourSeries series;
            const HalfHourSeries& halfHourSlots() const override { return series; }
            void setHalfHourSlots(const HalfHourSeries& s) override { series = s; }
        } distance, posture, fatigue, attention;
        ASSERT_TRUE(TodayRecordFile(folder).read(c.days.back().date, distance, posture, fatigue, attention));
        for (const auto& [name, metric] : {std::pair{"distance", &distance},
                                           {"posture", &posture},
                                           {"fatigue", &fatigue},
                                           {"attention", &attention}}) {
            SCOPED_TRACE(name);
            HalfHourSlot total;
            addDayLevelCounts(metric->series, total);
            EXPECT_EQ(total.excellentCount + total.goodCount + total.slightCount + total.slackCount,
                      c.days.back().samples);
        }
    }
}

TEST_F(Core, InGuideModeTheRouterFeedsTheGuidesItWasHandedAndNothingElse) {
    guides.adultGuide = true;
    gCameraManager.captureState().guideRate = true;
    feed(person(50.0f, 80.0f));
    gCameraManager.captureState().guideRate = false;
    EXPECT_EQ(take(), Events{"adult guide 50"});
    EXPECT_EQ(core->distanceStats().sampleCount(), 0);
}

}  // namespace
