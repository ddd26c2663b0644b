/*
 * Turns shares and counts into whole percents that add up to exactly 100. Each value is rounded
 * and clamped to 0..100, and then the first entry takes whatever the others leave.
 */
#include "engine/SharePercents.h"

#include <algorithm>
#include <cmath>

int wholePercent(float share) {
    const long percent = std::lround(static_cast<double>(share) * 100.0);
    return static_cast<int>(std::clamp(percent, 0L, 100L));
}

// The first entry becomes 100 minus the others. If the rounded others already pass 100 (three
// entries of 34 each leave -2), points are taken from the largest other entry one at a time until
// the first reaches 0.
void completeToHundred(QList<int>& percents) {
    if (percents.isEmpty()) return;
    int others = 0;
    for (int i = 1; i < percents.size(); ++i) others += percents[i];
    percents[0] = 100 - others;
    while (percents[0] < 0) {
        const auto largest = std::max_element(percents.begin() + 1, percents.end());
        --*largest;
        ++percents[0];
    }
}

QList<int> countPercents(const QList<qint64>& counts) {
    qint64 total = 0;
    for (qint64 count : counts) total += std::max<qint64>(0, count);
    QList<int> percents;
    for (qint64 count : counts) {
        const double share = total > 0 ? static_cast<double>(std::max<qint64>(0, count)) / total : 0.0;
        percents.append(wholePercent(static_cast<float>(share)));
    }
    // If every count is zero or negative, the result is all zeros and is not completed to 100.
    if (total == 0) return percents;
    completeToHundred(percents);
    // Rounded down, the others may leave a point or two: never to a level nobody was seen in.
    if (counts.first() <= 0) {
        // Counts {0,1,1,1} round to 0,33,33,33, which leaves 1 for the first entry. That point
        // moves to the first largest other, giving 0,34,33,33.
        while (percents[0] > 0) {
            ++*std::max_element(percents.begin() + 1, percents.end());
            --percents[0];
        }
    }
    return percents;
}
