#pragma once
// Today's attention statistics and the attention detail page in one top-level window. The status
// page hands it the head yaw of every frame with a person present; it grades the last ten samples
// as Focus, Well or Slack, reports the grade (sigScoreNum), folds the grades per minute into the
// day's half hours and computes the day grade. The page shows the grade, an advice line, a picture
// of what attention means here and today's timeline.

#include <memory>

#include "engine/HalfHourSlot.h"
#include "views/DetailPage.h"
#include "views/MonitorStatistics.h"
#include "views/RealTimeGrade.h"

namespace Ui {
class AttentionRealTimeMonitor;
}

class AttentionRealTimeMonitor : public DetailPage, public HalfHourSeriesOwner {
    Q_OBJECT

public:
    enum Grade { Focus = 1, Well = 2, Slack = 4 };

    explicit AttentionRealTimeMonitor(QWidget* parent = nullptr);
    explicit AttentionRealTimeMonitor(const LocalTimeSource& local, QWidget* parent = nullptr);
    ~AttentionRealTimeMonitor() override;

    // One frame's yaw in degrees; nothing while the attention switch is off.
    void addHeadYaw(float yaw);
    // The grade of the last counted sample: 0, 1, 2 or 4.
    int currentGrade() const { return m_currentGrade; }
    // Grade word and advice line; "-" and nothing unless attention is on and the grade is 1, 2 or 4.
    void setGradeText(const int& grade);
    void showPage();
    void refreshChart();

    const HalfHourSeries& halfHourSlots() const override { return m_statistics.fold().series(); }
    // Replaces the slots only with exactly 48; the chart is redrawn either way.
    void setHalfHourSlots(const HalfHourSeries& series) override;
    // A new day: 48 empty slots. The sample window, minute counters and current grade stay.
    void resetDay() { m_statistics.fold().clearSeries(); }
    int dayGrade() const { return m_statistics.dayGrade(); }
    // Counts one graded sample into the per-minute fold.
    void addGrade(Grade grade) { m_statistics.addGrade(grade); }

    const AttentionStatistics& statistics() const { return m_statistics; }

signals:
    void sigScoreNum(RealTimeGrade grade);
    void sigBackFromAttentionWgt();
    void sigAttentionWgtClosed();

private:
    void setGrade(int grade);
    void emitBack() override { emit sigBackFromAttentionWgt(); }
    void emitClosed() override { emit sigAttentionWgtClosed(); }

    std::unique_ptr<Ui::AttentionRealTimeMonitor> ui;
    const LocalTimeSource& m_local;
    AttentionStatistics m_statistics;
    int m_currentGrade = 0;
};
