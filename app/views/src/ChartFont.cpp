#include "views/ChartFont.h"

#include "core/StartupValues.h"
#include "core/UiLanguage.h"

// Picks the font family by the interface language. Any language without its own case gets Segoe
// UI. The pixel size is used as given.
QFont chartFont(int pixelSize) {
    QFont font;
    switch (gLanguageIndex) {
    case UiLanguage::SimplifiedChinese: font.setFamily(QStringLiteral("FZLanTingHeiS-R-GB")); break;
    case UiLanguage::TraditionalChinese: font.setFamily(QStringLiteral("Microsoft JhengHei UI")); break;
    case UiLanguage::Japanese: font.setFamily(QStringLiteral("Yu Gothic UI")); break;
    default: font.setFamily(QStringLiteral("Segoe UI")); break;
    }
    font.setPixelSize(pixelSize);
    return font;
}
