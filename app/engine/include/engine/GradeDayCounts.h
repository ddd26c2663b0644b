#pragma once
// Day counts of a three-grade statistic (1 Excellent, 2 Good, 3 Poor), their shares and the day
// verdict; shared by the distance and posture statistics.

#include <QMap>

class GradeDayCounts {
public:
    GradeDayCounts() { reset(); }

    void reset();
    void add(int grade);
    // Restored counts stand for that many samples, so shares and verdict stay within 0..1.
    void setCounts(int excellent, int good, int poor);

    int count(int grade) const { return m_counts.value(grade); }
    int sampleCount() const { return m_sampleCount; }
    float share(int grade) const;
    // 0 without data; 1 or 2 by the larger of the Excellent and Good shares (a tie gives 2);
    // 3 when the Poor share beats that.
    int dayGrade() const;

private:
    QMap<int, int> m_counts;
    int m_sampleCount = 0;
};
