#pragma once
// The attention detail page: one top-level window over today's attention statistics of the
// engine (engine/MonitorStatistics.h). It shows the grade, an advice line, a picture of what
// attention means here and today's timeline, follows every counted sample and passes the
// statistics' grade reports on (sigScoreNum).

#include <memory>

#include "engine/MonitorStatistics.h"
#include "views/DetailPage.h"

namespace Ui {
class AttentionRealTimeMonitor;
}

class AttentionRealTimeMonitor : public DetailPage {
    Q_OBJECT

public:
    explicit AttentionRealTimeMonitor(const AttentionStatistics& statistics,
                                      const LocalTimeSource& local = systemLocalTime(), QWidget* parent = nullptr);
    ~AttentionRealTimeMonitor() override;

    // Grade word and advice line; "-" and nothing unless attention is on and the grade is 1, 2 or 4.
    void setGradeText(const int& grade);
    void showPage();
    void refreshChart();

    const AttentionStatistics& statistics() const { return m_statistics; }

signals:
    void sigScoreNum(RealTimeGrade grade);
    void sigBackFromAttentionWgt();
    void sigAttentionWgtClosed();

private:
    void onSampleCounted(int grade);
    void emitBack() override { emit sigBackFromAttentionWgt(); }
    void emitClosed() override { emit sigAttentionWgtClosed(); }

    std::unique_ptr<Ui::AttentionRealTimeMonitor> ui;
    const AttentionStatistics& m_statistics;
    const LocalTimeSource& m_local;
};
