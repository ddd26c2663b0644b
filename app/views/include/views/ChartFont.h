#pragma once
// The charts' font: pixel size given, family by the UI language (gLanguageIndex).

#include <QFont>

QFont chartFont(int pixelSize);
