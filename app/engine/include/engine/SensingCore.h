#pragma once
// The sensing side of the program in one object: the five camera and rest watchers with the
// fatigue watcher, today's statistics, the work-time ticker, the model start-up thread, the day
// records and the frame router. The main window makes it where it used to make the watchers, hands
// it the reminder and voice sinks, its own side (SensingWindows) and the guide part's side
// (GuideTargets), connects the watchers' and the ticker's signals to its slots, and reads from it;
// a frame result goes from the router into the statistics and watchers here, or straight to the
// guides, and the pages only show what these hold.

#include <QString>
#include <memory>

#include "engine/Clocks.h"
#include "engine/DayRecordKeeper.h"
#include "engine/FrameRouter.h"

class AttentionSenzo;
class AttentionStatistics;
class DayRecordStore;
class DayStats;
class DistanceGradeStats;
class DistanceSenzo;
class FatigueSenzo;
class FatigueStatistics;
class FrameStatistics;
class FrameStatusView;
class LightSenzo;
class ModelInitializeThread;
class PostureGradeStats;
class PostureSenzo;
class ReminderSink;
class TimeSenzo;
class VoiceSink;
class WorkTimeManager;

// What the sensing side needs of the windows: the status page, which shows what the statistics
// made of each result, and the report page, which gets the past days.
class SensingWindows : public DayRecordPages {
public:
    virtual FrameStatusView& statusView() = 0;
};

class SensingCore : private FrameTargets {
public:
    // The router feeds the guides, which take the results in guide mode.
    SensingCore(ReminderSink& reminders, VoiceSink& voice, SensingWindows& windows, GuideTargets& guides,
                QString dataFolder, const ProgramClock& clock = systemProgramClock(),
                const LocalTimeSource& local = systemLocalTime());
    // The holders of references first, then the ticker, the day totals and the record store, the
    // watchers, the model thread (waited for) and the statistics.
    ~SensingCore() override;
    SensingCore(const SensingCore&) = delete;
    SensingCore& operator=(const SensingCore&) = delete;

    TimeSenzo& restTrigger() const { return *m_time; }
    DistanceSenzo& distance() const { return *m_distance; }
    PostureSenzo& posture() const { return *m_posture; }
    AttentionSenzo& attention() const { return *m_attention; }
    FatigueSenzo& fatigue() const { return *m_fatigue; }
    LightSenzo& light() const { return *m_light; }
    DistanceGradeStats& distanceStats() const { return *m_distanceStats; }
    PostureGradeStats& postureStats() const { return *m_postureStats; }
    AttentionStatistics& attentionStats() const { return *m_attentionStats; }
    FatigueStatistics& fatigueStats() const { return *m_fatigueStats; }
    WorkTimeManager& workTime() const { return *m_workTime; }
    ModelInitializeThread& modelInit() const { return *m_modelInit; }
    DayStats& dayStats() const { return *m_dayStats; }
    DayRecordKeeper& records() const { return *m_records; }
    FrameRouter& router() const { return *m_router; }

    // The distance, attention, posture and light watchers forget their running
    // bad-for-some-seconds timing (a person came back, the camera was suspended or resumed).
    void resetReminders() override;
    // A minute of work: the rest reminder's check, then the day totals.
    void workMinutePassed();

private:
    // FrameTargets: the status page is the windows'; the rest is here.
    void updateStatusPage(const FrameResult& result, bool present) override;
    void setWorkPresence(bool present) override;
    void checkLight(int imageStatus) override;
    void checkDistance(int distanceCm) override;
    void checkPosture(int headTiltClass, int shoulderTiltClass, bool leaningForward) override;
    void checkAttention(const float (&headPose)[3]) override;
    void playNextVoice() override;

    SensingWindows& m_windows;
    VoiceSink& m_voice;
    std::unique_ptr<TimeSenzo> m_time;
    std::unique_ptr<DistanceSenzo> m_distance;
    std::unique_ptr<PostureSenzo> m_posture;
    std::unique_ptr<AttentionSenzo> m_attention;
    std::unique_ptr<DistanceGradeStats> m_distanceStats;
    std::unique_ptr<PostureGradeStats> m_postureStats;
    std::unique_ptr<AttentionStatistics> m_attentionStats;
    std::unique_ptr<FatigueStatistics> m_fatigueStats;
    std::unique_ptr<FatigueSenzo> m_fatigue;
    std::unique_ptr<LightSenzo> m_light;
    std::unique_ptr<WorkTimeManager> m_workTime;
    std::unique_ptr<ModelInitializeThread> m_modelInit;
    std::unique_ptr<DayRecordStore> m_recordStore;
    std::unique_ptr<DayStats> m_dayStats;
    std::unique_ptr<DayRecordKeeper> m_records;
    std::unique_ptr<FrameStatistics> m_frameStatistics;
    std::unique_ptr<FrameRouter> m_router;
};
