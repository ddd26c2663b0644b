/*
 * Owns every sensing watcher and statistics object and wires them together. Frames go through the
 * router to the check methods, which hand each feature to its watcher, and to updateStatusPage for
 * the day statistics. A work-time ticker drives the per-minute checks, the periodic record writes
 * and the new-day handling. Any watcher's request to clear pop-ups ends in hideReminders.
 */
#include "engine/SensingCore.h"

#include <QThread>

#include "engine/AttentionSenzo.h"
#include "engine/CameraManager.h"
#include "engine/DayRecordStore.h"
#include "engine/DayStats.h"
#include "engine/DistanceGradeStats.h"
#include "engine/DistanceSenzo.h"
#include "engine/FatigueSenzo.h"
#include "engine/FrameStatistics.h"
#include "engine/LightSenzo.h"
#include "engine/ModelInitializeThread.h"
#include "engine/MonitorStatistics.h"
#include "engine/PostureGradeStats.h"
#include "engine/PostureSenzo.h"
#include "engine/ReminderSinks.h"
#include "engine/TimeSenzo.h"
#include "engine/WorkTimeManager.h"

// The statistics and watchers are created before the record keeper and the frame statistics,
// because both take references to them. The fatigue statistics' reminder signal goes straight to
// the fatigue watcher.
SensingCore::SensingCore(ReminderSink& reminders, VoiceSink& voice, SensingWindows& windows, GuideTargets& guides,
                         QString dataFolder, const ProgramClock& clock, const LocalTimeSource& local)
    : m_windows(windows), m_voice(voice) {
    m_time = std::make_unique<TimeSenzo>(reminders, voice);
    m_distance = std::make_unique<DistanceSenzo>(reminders, voice, clock);
    m_posture = std::make_unique<PostureSenzo>(reminders, voice, clock);
    m_attention = std::make_unique<AttentionSenzo>(reminders, voice, clock);
    m_distanceStats = std::make_unique<DistanceGradeStats>(local);
    m_postureStats = std::make_unique<PostureGradeStats>(clock, local);
    m_attentionStats = std::make_unique<AttentionStatistics>(local);
    m_fatigueStats = std::make_unique<FatigueStatistics>(local);
    m_fatigue = std::make_unique<FatigueSenzo>(reminders, voice, clock);
    QObject::connect(m_fatigueStats.get(), &FatigueStatistics::sigFatigueRemindWgtShow, m_fatigue.get(),
                     &FatigueSenzo::FatigueRemindWgtShow);
    m_light = std::make_unique<LightSenzo>(reminders, clock);
    m_workTime = std::make_unique<WorkTimeManager>(clock, local);
    m_modelInit = std::make_unique<ModelInitializeThread>(gCameraManager.modelHandles());
    m_recordStore = std::make_unique<DayRecordStore>(local);
    m_dayStats = std::make_unique<DayStats>();
    m_records = std::make_unique<DayRecordKeeper>(
        DayRecordKeeper::Sources{*m_workTime, *m_distance, *m_posture, *m_distanceStats, *m_postureStats,
                                 *m_fatigueStats, *m_attentionStats, *m_dayStats, *m_recordStore, windows},
        std::move(dataFolder), local);
    // A record file that could not be saved is reported through a signal carrying the file and the
    // reason.
    m_records->onNotSaved(
        [this](const QString& file, const QString& reason) { emit sigRecordsNotSaved(file, reason); });
    m_frameStatistics = std::make_unique<FrameStatistics>(m_distanceStats.get(), m_postureStats.get(),
                                                          *m_attentionStats, *m_fatigueStats);
    // The router sees this object only through its FrameTargets side.
    FrameTargets& targets = *this;
    m_router = std::make_unique<FrameRouter>(targets, guides);

    // Every watcher's request to have the other pop-ups step aside ends here.
    connect(m_time.get(), &TimeSenzo::sigHideDlg, this, &SensingCore::hideReminders);
    connect(m_distance.get(), &DistanceSenzo::sigHideDlg, this, &SensingCore::hideReminders);
    connect(m_posture.get(), &PostureSenzo::sigHideDlg, this, &SensingCore::hideReminders);
    connect(m_attention.get(), &AttentionSenzo::sigHideDlg, this, &SensingCore::hideReminders);
    connect(m_fatigue.get(), &FatigueSenzo::sigHideDlg, this, &SensingCore::hideReminders);
    connect(m_light.get(), &LightSenzo::sigHideAllDlg, this, &SensingCore::hideReminders);
    // The ticker feeds the records.
    connect(m_workTime.get(), &WorkTimeManager::SigOneMinute, this, &SensingCore::workMinutePassed);
    // The record file is rewritten every five minutes of the ticker.
    connect(m_workTime.get(), &WorkTimeManager::SigFiveMinutes, this, &SensingCore::writeRecords);
    connect(m_workTime.get(), &WorkTimeManager::SigDateChanged, this, &SensingCore::startNewDay);
    // The models' thread answers through the GUI thread.
    connect(m_modelInit.get(), &ModelInitializeThread::SigModelInit, this, &SensingCore::sigModelInit);
}

// Objects that hold references to the statistics, namely the router, the frame statistics and the
// record keeper, are destroyed before the statistics themselves. The model thread is waited on
// before its object is destroyed.
SensingCore::~SensingCore() {
    m_router.reset();
    m_frameStatistics.reset();
    m_records.reset();
    m_workTime.reset();
    m_dayStats.reset();
    m_recordStore.reset();
    m_time.reset();
    m_distance.reset();
    m_posture.reset();
    m_attention.reset();
    m_fatigue.reset();
    m_light.reset();
    if (m_modelInit) {
        m_modelInit->waitSeen();
        m_modelInit.reset();
    }
    m_distanceStats.reset();
    m_postureStats.reset();
    m_fatigueStats.reset();
    m_attentionStats.reset();
}

// The models load on their own thread, and the result returns through sigModelInit.
void SensingCore::startModels() { m_modelInit->start(QThread::InheritPriority); }

void SensingCore::loadTodayRecord() { m_records->loadTodayRecord(); }

void SensingCore::readTodaySlots() { m_records->readTodaySlots(); }

void SensingCore::startWorkTime() { m_workTime->start(); }

void SensingCore::cameraClosed() { m_workTime->setPresence(false); }

void SensingCore::clearPostureWindow() { m_posture->clearWindow(); }

void SensingCore::setWorkTimeRunning(bool run) { m_workTime->setRunning(run); }

int SensingCore::workMinutesToday() const { return m_workTime->totalMinutes(); }

// A lock is reported both to the work time and to the time watcher.
void SensingCore::computerLocked(bool locked) {
    m_workTime->onSigComputerLocked(locked);
    m_time->screenLocked(locked);
}

void SensingCore::frameSignal() { m_router->onFrameSignal(); }

void SensingCore::clearUiData() { m_router->clearUiData(); }

// With true only the exposure notice is hidden. With false every watcher's reminder goes, along
// with the notices signalled through sigHideNotices.
void SensingCore::hideReminders(bool qualityNoticeOnly) {
    if (qualityNoticeOnly) {
        m_light->hideExposeInfoWgt();
        return;
    }
    m_time->hideRemindWgt();
    m_posture->hideRemindWgt();
    m_distance->hideRemindWgt();
    m_attention->hideRemindWgt();
    emit sigHideNotices();
    m_fatigue->hideRemindWgt();
}

// The time and fatigue watchers keep their pending state.
void SensingCore::resetReminders() {
    m_distance->resetPending();
    m_attention->resetPending();
    m_posture->resetPending();
    m_light->resetPending();
}

// Listeners are told only after the record keeper has updated the day statistics.
void SensingCore::updateDayStats() {
    m_records->updateDayStats();
    emit sigDayStatsUpdated();
}

void SensingCore::writeRecords() { m_records->writeRecordFile(); }

void SensingCore::startNewDay() {
    m_records->startNewDay();
    emit sigNewDayStarted();
}

// The time watcher sees the continuous work minutes each minute, before the day statistics
// refresh.
void SensingCore::workMinutePassed() {
    m_time->check(m_workTime->continuousMinutes());
    updateDayStats();
}

// The frame is graded into the day statistics, and the window's status view shows the result.
void SensingCore::updateStatusPage(const FrameResult& result, bool present) {
    m_frameStatistics->updateFrameResult(result, present, m_windows.statusView());
}

void SensingCore::setWorkPresence(bool present) { m_workTime->setPresence(present); }

// Each check hands one feature of the frame to its own watcher.
void SensingCore::checkLight(int imageStatus) { m_light->check(imageStatus); }

void SensingCore::checkDistance(int distanceCm) { m_distance->check(distanceCm); }

void SensingCore::checkPosture(int headTiltClass, int shoulderTiltClass, bool leaningForward) {
    m_posture->check(headTiltClass, shoulderTiltClass, leaningForward);
}

void SensingCore::checkAttention(const float (&headPose)[3]) { m_attention->check(headPose); }

void SensingCore::playNextVoice() { m_voice.playNext(); }
