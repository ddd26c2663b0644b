#include "views/ChartFont.h"

#include "core/StartupValues.h"

QFont chartFont(int pixelSize) {
    QFont font;
    switch (gLanguageIndex) {
    case 1: font.setFamily(QStringLiteral("FZLanTingHeiS-R-GB")); break;
    case 2: font.setFamily(QStringLiteral("Microsoft JhengHei UI")); break;
    case 3: font.setFamily(QStringLiteral("Yu Gothic UI")); break;
    default: font.setFamily(QStringLiteral("Segoe UI")); break;
    }
    font.setPixelSize(pixelSize);
    return font;
}
