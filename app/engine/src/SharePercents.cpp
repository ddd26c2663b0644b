#include "engine/SharePercents.h"

#include <algorithm>
#include <cmath>

int wholePercent(float share) {
    const long percent = std::lround(static_cast<double>(share) * 100.0);
    return static_cast<int>(std::clamp(percent, 0L, 100L));
}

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
