// The font families the styles name resolve to installed fonts once substituted.
#include "widgets/AppFonts.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, StyleFamiliesMapToInstalledFonts) {
    installFontSubstitutions();
    for (const FontSubstitution& entry : fontSubstitutions()) {
        const QFontInfo info(QFont(entry.family));
        EXPECT_TRUE(entry.replacements.contains(info.family()))
            << entry.family.toStdString() << " -> " << info.family().toStdString();
    }
}

}  // namespace
