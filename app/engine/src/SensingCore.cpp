#include "engine/SensingCore.h"

#include <QObject>

#include "engine/AttentionSenzo.h"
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
    m_modelInit = std::make_unique<ModelInitializeThread>();
    m_recordStore = std::make_unique<DayRecordStore>(local);
    m_dayStats = std::make_unique<DayStats>();
    m_records = std::make_unique<DayRecordKeeper>(
        DayRecordKeeper::Sources{*m_workTime, *m_distance, *m_posture, *m_distanceStats, *m_postureStats,
                                 *m_fatigueStats, *m_attentionStats, *m_dayStats, *m_recordStore, windows},
        std::move(dataFolder), local);
    m_frameStatistics = std::make_unique<FrameStatistics>(m_distanceStats.get(), m_postureStats.get(),
                                                          *m_attentionStats, *m_fatigueStats);
    FrameTargets& targets = *this;
    m_router = std::make_unique<FrameRouter>(targets, guides);
}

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
        m_modelInit->wait();
        m_modelInit.reset();
    }
    m_distanceStats.reset();
    m_postureStats.reset();
    m_fatigueStats.reset();
    m_attentionStats.reset();
}

void SensingCore::resetReminders() {
    m_distance->resetPending();
    m_attention->resetPending();
    m_posture->resetPending();
    m_light->resetPending();
}

void SensingCore::workMinutePassed() {
    m_time->check(m_workTime->continuousMinutes());
    m_records->updateDayStats();
}

void SensingCore::updateStatusPage(const FrameResult& result, bool present) {
    m_frameStatistics->updateFrameResult(result, present, m_windows.statusView());
}

void SensingCore::setWorkPresence(bool present) { m_workTime->setPresence(present); }

void SensingCore::checkLight(int imageStatus) { m_light->check(imageStatus); }

void SensingCore::checkDistance(int distanceCm) { m_distance->check(distanceCm); }

void SensingCore::checkPosture(int headTiltClass, int shoulderTiltClass, bool leaningForward) {
    m_posture->check(headTiltClass, shoulderTiltClass, leaningForward);
}

void SensingCore::checkAttention(const float (&headPose)[3]) { m_attention->check(headPose); }

void SensingCore::playNextVoice() { m_voice.playNext(); }
