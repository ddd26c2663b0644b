#pragma once
// The screen-distance detail page: the current distance grade with advice, a picture with tips on
// a healthy viewing distance and today's timeline, all read from the distance statistics.

#include <memory>

#include "views/GradeDetailPage.h"

class DistanceGradeStats;

namespace Ui {
class DistanceDetailWgt;
}

class DistanceDetailWgt : public GradeDetailPage {
    Q_OBJECT

public:
    explicit DistanceDetailWgt(DistanceGradeStats* statistics, QWidget* parent = nullptr,
                               const LocalTimeSource& local = systemLocalTime());
    ~DistanceDetailWgt() override;

signals:
    void sigBackFromDistanceWgt();
    void sigDistanceWgtClosed();

private:
    int currentGrade() override;
    const HalfHourSeries& daySlots() const override;
    Texts texts() const override;
    void emitBack() override { emit sigBackFromDistanceWgt(); }
    void emitClosed() override { emit sigDistanceWgtClosed(); }

    DistanceGradeStats* m_statistics;
    std::unique_ptr<Ui::DistanceDetailWgt> ui;
};
