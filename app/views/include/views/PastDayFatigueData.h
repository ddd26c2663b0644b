#pragma once
// The 7/30-day fatigue page of the report area: four levels (Good, Fair, Poor, Exhausted) in a bar
// chart, graded by the period's score against kFairFrom, kPoorFrom and kExhaustedFrom, and advice
// that names the hour at which the days' fatigue peaked most often.

#include "views/PastDayLevelPage.h"

class PastDayFatiguebar;

class PastDayFatigueData : public PastDayLevelPage {
    Q_OBJECT

public:
    // The verdict's score bands: below kFairFrom Good, below kPoorFrom Fair, below kExhaustedFrom
    // Poor, else Exhausted.
    static constexpr int kFairFrom = 35;
    static constexpr int kPoorFrom = 55;
    static constexpr int kExhaustedFrom = 75;

    explicit PastDayFatigueData(QWidget* parent = nullptr);

    // The hour (0 to 23) in which the most days had their peak half hour; the earliest wins a tie,
    // -1 when no day has one. Only days with fatigue samples count.
    static int peakHour(const QList<DayRecord>& days);
    // "h:00-h+1:00", without padding.
    static QString peakText(int hour);

protected:
    LevelCounts levelCounts(const DayRecord& day) const override;
    void showShares(const QList<DayRecord>& countedDays, const QList<float>& shares) override;
    int grade(const PastDayCalculate& calculator) const override;
    QString verdictWord(int grade) const override;
    QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const override;

private:
    PastDayFatiguebar* chart() const;
};
