#pragma once
// The fatigue detail page: one top-level window over today's fatigue statistics of the engine
// (engine/MonitorStatistics.h). It shows the level, an advice line, a picture of the two signs
// watched (closed eyes, a yawn) and today's timeline, follows every counted sample and passes the
// statistics' level reports on (sigScoreNum).

#include <memory>

#include "engine/MonitorStatistics.h"
#include "views/DetailPage.h"

namespace Ui {
class FatigueRealTimeMonitor;
}

class FatigueRealTimeMonitor : public DetailPage {
    Q_OBJECT

public:
    explicit FatigueRealTimeMonitor(const FatigueStatistics& statistics,
                                    const LocalTimeSource& local = systemLocalTime(), QWidget* parent = nullptr);
    ~FatigueRealTimeMonitor() override;

    // Level word and advice line; "-" and one blank unless fatigue is on and the level is 1 to 4.
    void setLevelTexts(const int& level);
    void showDetail();
    void updateChart();

    const FatigueStatistics& statistics() const { return m_statistics; }

    // The first and the last slot with any of the four level counts; 47 and 0 when none has.
    static int firstNonEmptySlot(const HalfHourSeries& series);
    static int lastNonEmptySlot(const HalfHourSeries& series);

signals:
    void sigScoreNum(RealTimeGrade level);
    void sigBackFromFatigueWgt();
    void sigFatigueWgtClosed();

private:
    void onSampleCounted(int level);
    void emitBack() override { emit sigBackFromFatigueWgt(); }
    void emitClosed() override { emit sigFatigueWgtClosed(); }

    std::unique_ptr<Ui::FatigueRealTimeMonitor> ui;
    const FatigueStatistics& m_statistics;
    const LocalTimeSource& m_local;
};
