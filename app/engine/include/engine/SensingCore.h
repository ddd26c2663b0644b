#pragma once
// The sensing side of the program in one object: the five camera and rest watchers with the
// fatigue watcher, today's statistics, the work-time ticker, the model start-up thread, the day
// records and the frame router. The main window makes it, hands it the reminder and voice sinks,
// its own side (SensingWindows) and the guide part's side (GuideTargets), and talks to it through
// the commands below; the system side and the report schedule get its SensingControl. It makes its
// own connections: a frame result goes from the router into the statistics and watchers here, or
// straight to the guides; every watcher's hide request ends in hideReminders, and the ticker's
// minute, five-minute and date signals feed the day records. What it does not hold it asks for
// with its signals. The pages only show what the statistics hold.

#include <QObject>
#include <QString>
#include <memory>

#include "engine/Clocks.h"
#include "engine/DayRecordKeeper.h"
#include "engine/FrameRouter.h"
#include "engine/SensingControl.h"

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

class SensingCore : public QObject, public SensingControl, private FrameTargets {
    Q_OBJECT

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

    // What the pages show: the status and report pages and the detail pages read these. Reading
    // the distance and posture grade clears it while the feature is off, hence not const.
    DistanceGradeStats& distanceStats() const { return *m_distanceStats; }
    PostureGradeStats& postureStats() const { return *m_postureStats; }
    const AttentionStatistics& attentionStats() const { return *m_attentionStats; }
    const FatigueStatistics& fatigueStats() const { return *m_fatigueStats; }
    const WorkTimeManager& workTime() const { return *m_workTime; }

    // Start-up: the models load on their own thread (sigModelInit answers); today's record and
    // half-hour slots are read; the ticker starts.
    void startModels();
    void loadTodayRecord();
    void readTodaySlots();
    void startWorkTime();

    // The camera was closed: nobody counts as present for the work time.
    void cameraClosed();
    // Posture detection was switched off: its pop-up closes.
    void clearPostureWindow();

    // SensingControl
    void setWorkTimeRunning(bool run) override;
    void resetReminders() override;
    int workMinutesToday() const override;

    // The records: the minute's day totals (then sigDayStatsUpdated), written to the files, and a
    // new day (then sigNewDayStarted).
    void updateDayStats();
    void writeRecords();
    void startNewDay();
    // A minute of work: the rest reminder's check, then the day totals.
    void workMinutePassed();

public slots:
    // The camera's frame signal: the oldest waiting result goes through the router.
    void frameSignal();
    // The capture thread read no image.
    void clearUiData();
    void hideReminders(bool qualityNoticeOnly) override;
    // Locked (true) or unlocked (false): the ticker stops, or goes on (a long lock ends the
    // continuous work time); a running lock countdown locks nothing more while locked.
    void computerLocked(bool locked);

signals:
    // In a hide-all, between the attention and the fatigue pop-ups: the notices the core does not
    // hold step aside.
    void sigHideNotices();
    // After the minute's day totals and after a new day's records: the follow-ups (the report
    // checks).
    void sigDayStatsUpdated();
    void sigNewDayStarted();
    // The models' start-up ended; true when every model loaded.
    void sigModelInit(bool ok);
    // The first write of the day records in this run that failed: the file and the system's
    // reason. Today's statistics since the last write are lost when the program ends.
    void sigRecordsNotSaved(const QString& file, const QString& reason);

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
