#pragma once
// The 7/30-day attention, viewing-distance and sitting-posture pages of the report area.

#include "views/PastDayLevelPage.h"

// Attention: focus, well and slack samples of every day.
class PastDayAttentionWgt : public PastDayLevelPage {
    Q_OBJECT

public:
    explicit PastDayAttentionWgt(QWidget* parent = nullptr);

protected:
    LevelCounts levelCounts(const DayRecord& day) const override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;
};

// Viewing distance: excellent, good and poor samples of every day, and the period's mean distance.
class PastDayDistanceWgt : public PastDayLevelPage {
    Q_OBJECT

public:
    explicit PastDayDistanceWgt(QWidget* parent = nullptr);

    // Mean of the days' average distances that are not 0 (truncated); 0 when there is none.
    static int averageDistance(const QList<DayRecord>& days);

protected:
    LevelCounts levelCounts(const DayRecord& day) const override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;
};

// Sitting posture: only days with posture data count; the poor slice's tool tip breaks the poor
// share down by kind of bad posture.
class PastDayPostureWgt : public PastDayLevelPage {
    Q_OBJECT

public:
    explicit PastDayPostureWgt(QWidget* parent = nullptr);

protected:
    bool countsDay(const DayRecord& day) const override;
    LevelCounts levelCounts(const DayRecord& day) const override;
    void afterShares(const QList<DayRecord>& countedDays, const QList<float>& shares) override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;
};
