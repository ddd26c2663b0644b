#pragma once
// The posture detail page: the current posture grade with advice, a picture with tips on a healthy
// sitting posture and today's timeline, all read from the posture statistics.

#include <memory>

#include "views/GradeDetailPage.h"

class PostureGradeStats;

namespace Ui {
class PostureDetailWgt;
}

class PostureDetailWgt : public GradeDetailPage {
    Q_OBJECT

public:
    explicit PostureDetailWgt(PostureGradeStats* statistics, QWidget* parent = nullptr,
                              const LocalTimeSource& local = systemLocalTime());
    ~PostureDetailWgt() override;

signals:
    void sigBackFromPostureWgt();
    void sigPostureWgtClosed();

private:
    int currentGrade() override;
    const HalfHourSeries& daySlots() const override;
    Texts texts() const override;
    void emitBack() override { emit sigBackFromPostureWgt(); }
    void emitClosed() override { emit sigPostureWgtClosed(); }

    PostureGradeStats* m_statistics;
    std::unique_ptr<Ui::PostureDetailWgt> ui;
};
