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
