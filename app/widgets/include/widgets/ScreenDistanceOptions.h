#pragma once
// The distance options for the screens the program shows on: the rule of engine/DistanceOptions.h
// fed with the screens Qt reports and the machine's SKU.

#include <QList>

#include "engine/DistanceOptions.h"

// The number of screens, and the primary screen's virtual desktop size and physical DPI.
ScreenMetrics currentScreenMetrics();

// The current screens and txAuthGetParam("WMICCS_SystemSKUNumber").
QList<int> recommendedDistanceOptions();
