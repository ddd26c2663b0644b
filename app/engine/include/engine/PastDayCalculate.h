#pragma once
// Level counts of a past period to shares, a weighted score and a grade. The order of the counts
// carries the meaning: best level first, worst last. Three levels (attention, distance, posture)
// or four (fatigue); the level at position i weighs i in the score.

#include <QList>
#include <QObject>

class PastDayCalculate : public QObject {
    Q_OBJECT

public:
    explicit PastDayCalculate(QObject* parent = nullptr);

    // Replaces the counts, sums them and recomputes the score.
    void setCounts(const QList<int>& counts);
    // One roundedShare per count, in order (the list is cleared first).
    void levelShares(QList<float>& shares) const;
    // Each value v becomes p × (v × 100 / total) / 100 with p the share's whole percent, every
    // division truncating: amounts that split one level become percentages of the whole period.
    // total must be above 0.
    static void scaleToShare(float share, QList<int>& values, int total);

    // 0 no sample, 1 below a, 2 below b, 3 otherwise (a threshold belongs to the band above it).
    int grade(int a, int b) const;
    // 0 no sample, 1 below a, 2 below b, 3 below c, 4 otherwise.
    int fourLevelGrade(int a, int b, int c) const;

    // count × 100 / total in single precision, rounded up to a whole percent, as a fraction; each
    // share is rounded on its own, so the shares of one period may add up to more than 1.
    static float roundedShare(int count, int total);
    // count / total × 100 in single precision, unrounded.
    static float percentOf(int count, int total);

    const QList<int>& counts() const { return m_counts; }
    int total() const { return m_total; }
    // -1 when there is no sample (or the counts are neither three nor four).
    float score() const { return m_score; }

private:
    void computeScore();

    QList<int> m_counts;
    int m_total = 0;
    float m_score = -1.0f;
};
