#pragma once
// Whole percentages of a chart's levels, best level first, that add up to 100 and are never
// below 0.

#include <QList>

// The whole percent a share of hundredths stands for (0.53 gives 53, where truncating 0.53f × 100
// would give 52), kept within 0 .. 100.
int wholePercent(float share);

// The first (best) level becomes what the others leave. Where the others, each rounded up on its
// own, leave less than nothing, the largest of them give back one point at a time until the
// first is 0. Nothing is done to an empty list.
void completeToHundred(QList<int>& percents);

// The percentages of sample counts, best level first: each level's share rounded to the nearest
// whole percent, the first completing them to 100 as above. A level without samples shows 0 (a
// first level without any gives what the rounding leaves to the largest of the others). All 0
// when there is no sample; a count below 0 counts as none.
QList<int> countPercents(const QList<qint64>& counts);
