#pragma once
// The 7/30-day attention, viewing-distance and sitting-posture pages of the report area: three
// levels (Excellent, Good, Poor) in a pie chart, graded by the period's score against kGoodFrom and
// kPoorFrom.

#include "views/PastDayLevelPage.h"

class PastDayGradeBar;

class PastDayPiePage : public PastDayLevelPage {
    Q_OBJECT

public:
    // The verdict's score bands: below kGoodFrom Excellent, below kPoorFrom Good, else Poor.
    static constexpr int kGoodFrom = 20;
    static constexpr int kPoorFrom = 50;

protected:
    // `levels`: the words of the three levels, best first, marked in the page's context.
    PastDayPiePage(const char* context, const SourceTexts& texts, const char* const (&levels)[3],
                   const FormDetails& form, QWidget* parent);

    void showShares(const QList<DayRecord>& countedDays, const QList<float>& shares) override;
    int grade(const PastDayCalculate& calculator) const override;
    QString verdictWord(int grade) const override;
    PastDayGradeBar* chart() const;

private:
    const char* const (&m_levels)[3];
};

// Attention: focus, well and slack samples of every day.
class PastDayAttentionWgt : public PastDayPiePage {
    Q_OBJECT

public:
    explicit PastDayAttentionWgt(QWidget* parent = nullptr);

protected:
    LevelCounts levelCounts(const DayRecord& day) const override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;
};

// Viewing distance: excellent, good and poor samples of every day, and the period's mean distance.
class PastDayDistanceWgt : public PastDayPiePage {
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
class PastDayPostureWgt : public PastDayPiePage {
    Q_OBJECT

public:
    explicit PastDayPostureWgt(QWidget* parent = nullptr);

protected:
    bool countsDay(const DayRecord& day) const override;
    LevelCounts levelCounts(const DayRecord& day) const override;
    void showShares(const QList<DayRecord>& countedDays, const QList<float>& shares) override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;
};
