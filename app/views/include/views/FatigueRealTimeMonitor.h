#pragma once
// Today's fatigue statistics and the fatigue detail page in one top-level window. The status page
// hands it one fatigue score per frame with a person present; it asks for the fatigue reminder
// (sigFatigueRemindWgtShow) whenever the score passes the user's level, turns the score into a
// level from Good to Exhausted, reports it (sigScoreNum), folds the levels per minute into the
// day's half hours and computes the day grade with the worst half hour. The page shows the level,
// an advice line, a picture of the two signs watched (closed eyes, a yawn) and today's timeline.

#include <memory>

#include "engine/HalfHourSlot.h"
#include "views/DetailPage.h"
#include "views/MonitorStatistics.h"
#include "views/RealTimeGrade.h"

namespace Ui {
class FatigueRealTimeMonitor;
}

class FatigueRealTimeMonitor : public DetailPage, public HalfHourSeriesOwner {
    Q_OBJECT

public:
    enum Level { Good = 1, Fair = 2, Poor = 3, Exhausted = 4 };

    explicit FatigueRealTimeMonitor(QWidget* parent = nullptr);
    explicit FatigueRealTimeMonitor(const LocalTimeSource& local, QWidget* parent = nullptr);
    ~FatigueRealTimeMonitor() override;

    // One frame's fatigue score; nothing while the fatigue switch is off.
    void addScore(float score);
    // The level of the last counted sample, 0 to 4.
    int currentLevel() const { return m_currentLevel; }
    // Level word and advice line; "-" and one blank unless fatigue is on and the level is 1 to 4.
    void setLevelTexts(const int& level);
    void showDetail();
    void updateChart();

    const HalfHourSeries& halfHourSlots() const override { return m_statistics.fold().series(); }
    // Replaces the slots only with exactly 48; the chart is redrawn either way.
    void setHalfHourSlots(const HalfHourSeries& series) override;
    // A new day: 48 empty slots. The minute counters and the current level stay.
    void resetHalfHourSlots() { m_statistics.fold().clearSeries(); }
    // Day grade 0 to 4; the worst half hour into *worstSlot when there is one.
    int dayGrade(int* worstSlot) const { return m_statistics.dayGrade(worstSlot); }
    // Counts one sample's level into the per-minute fold.
    void addLevel(Level level);

    // The first and the last slot with any of the four level counts; 47 and 0 when none has.
    static int firstNonEmptySlot(const HalfHourSeries& series);
    static int lastNonEmptySlot(const HalfHourSeries& series);

signals:
    void sigScoreNum(RealTimeGrade level);
    void sigFatigueRemindWgtShow();
    void sigBackFromFatigueWgt();
    void sigFatigueWgtClosed();

private:
    void setLevel(int level);
    void emitBack() override { emit sigBackFromFatigueWgt(); }
    void emitClosed() override { emit sigFatigueWgtClosed(); }

    std::unique_ptr<Ui::FatigueRealTimeMonitor> ui;
    const LocalTimeSource& m_local;
    FatigueStatistics m_statistics;
    int m_currentLevel = 0;
};
