/*
 * Scores a past day from its per-grade counts and turns counts into shares for charts. setCounts
 * recomputes the total and the score together, so they always match the counts. The grade
 * functions then read that score against caller-given limits. A score of -1 means no score, and
 * every grade function maps it to 0.
 */
#include "engine/PastDayCalculate.h"

#include <cmath>

#include "engine/SharePercents.h"

PastDayCalculate::PastDayCalculate(QObject* parent) : QObject(parent) {}

void PastDayCalculate::setCounts(const QList<int>& counts) {
    m_counts = counts;
    m_total = 0;
    for (int count : m_counts) m_total += count;
    computeScore();
}

// Every step is a separate single-precision operation: the thresholds compare exact float results.
void PastDayCalculate::computeScore() {
    // The first count weighs nothing, the second once, the third twice and a fourth three times.
    // Counts {5,3,2} give 30 + 2*20 = 70. Any other list length, or an empty total, leaves -1.
    m_score = -1.0f;
    if (m_total == 0) return;
    if (m_counts.size() != 3 && m_counts.size() != 4) return;
    float score = percentOf(m_counts[1], m_total);
    const float weightedThird = 2.0f * percentOf(m_counts[2], m_total);
    score = score + weightedThird;
    if (m_counts.size() == 4) {
        const float weightedFourth = 3.0f * percentOf(m_counts[3], m_total);
        score = score + weightedFourth;
    }
    m_score = score;
}

// Each share is rounded up to a whole percent, so the shares can add up to slightly more than 1.
void PastDayCalculate::levelShares(QList<float>& shares) const {
    shares.clear();
    for (int count : m_counts) shares.append(roundedShare(count, m_total));
}

// Each value becomes its whole percent of the total, scaled by the share. With values {30,70}, a
// total of 100 and a share of 0.53, the results are 53*30/100 = 15 and 53*70/100 = 37. A total of
// zero or less leaves the values as they are.
void PastDayCalculate::scaleToShare(float share, QList<int>& values, int total) {
    if (total <= 0) return;
    // The share as the whole percent the chart shows: 0.53f × 100 would truncate to 52.
    const int sharePercent = wholePercent(share);
    for (int& value : values) {
        // 64-bit product: a month of seconds times 100 stays exact.
        const qint64 percent = static_cast<qint64>(value) * 100 / total;
        value = static_cast<int>(sharePercent * percent / 100);
    }
}

int PastDayCalculate::grade(int a, int b) const {
    if (m_score < 0.0f) return 0;
    if (m_score < static_cast<float>(a)) return 1;
    if (m_score < static_cast<float>(b)) return 2;
    return 3;
}

int PastDayCalculate::fourLevelGrade(int a, int b, int c) const {
    if (m_score < 0.0f) return 0;
    if (m_score < static_cast<float>(a)) return 1;
    if (m_score < static_cast<float>(b)) return 2;
    if (m_score < static_cast<float>(c)) return 3;
    return 4;
}

// 1 of 3 is 33.33 percent, which rounds up to 34 and returns 0.34.
float PastDayCalculate::roundedShare(int count, int total) {
    if (total == 0) return 0.0f;
    const float percent = static_cast<float>(count) * 100.0f / static_cast<float>(total);
    const int whole = static_cast<int>(std::ceil(percent));
    return static_cast<float>(whole * 0.01);
}

// There is no guard for a zero total here. computeScore reaches this only after returning on
// m_total == 0.
float PastDayCalculate::percentOf(int count, int total) {
    const float fraction = static_cast<float>(count) / static_cast<float>(total);
    return fraction * 100.0f;
}
