/*
 * Checks the text helpers by their results: wide texts from booleans, integers and narrow strings,
 * code-page 936 conversion that leaves the process locale alone, float comparisons within a small
 * tolerance, HTML fragments whose font sizes follow gLanguageIndex, and short chart days ordered
 * by language.
 */
#include "core/TextHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>

#include "core/StartupValues.h"

namespace {

TEST(TextHelpers, WideTexts) {
    EXPECT_EQ(onOffText(true), u"On");
    EXPECT_EQ(onOffText(false), u"Off");
    EXPECT_EQ(toWideNumber(0), u"0");
    EXPECT_EQ(toWideNumber(-42), u"-42");
    EXPECT_EQ(toWideNumber(INT_MIN), u"-2147483648");
    EXPECT_EQ(widenText("2.0.74"), u"2.0.74");
    EXPECT_EQ(widenText("\xB5"), std::u16string(1, char16_t(0xB5)));
}

TEST(TextHelpers, CodePage936LeavesTheLocaleAlone) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Comparing setlocale's answer before and after shows that the conversion leaves the
    // process-wide C locale as it found it.
    EXPECT_EQ(multiByteToWide("\xD6\xD0\xCE\xC4.exe"), u"中文.exe");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(TextHelpers, FloatComparisons) {
    struct Row {
        double a, b;
        bool eq, ge, le;
    };
    // The rows fix the tolerance: a difference of 5e-7 counts as equal and 2e-6 does not, so then
    // only 1.0 <= 1.000002 holds; -1e-7 against 0 is equal both ways.
    const Row rows[] = {{1.0, 1.0 + 5e-7, true, true, true},
                        {1.0, 1.0 + 2e-6, false, false, true},
                        {2.0, 1.0, false, true, false},
                        {-1e-7, 0.0, true, true, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " " << r.b);
        EXPECT_EQ(floatEqual(r.a, r.b), r.eq);
        EXPECT_EQ(floatGreaterEqual(r.a, r.b), r.ge);
        EXPECT_EQ(floatLessEqual(r.a, r.b), r.le);
    }
}

TEST(TextHelpers, HtmlFormattersSizeByLanguageAndKeepPlaceholdersInText) {
    EXPECT_EQ(formatLineHeightHtml("a %1 %2"), "<p style = 'line-height:28px'>a %1 %2</p>");
    const std::pair<int, int> sizes[] = {{0, 14}, {1, 16}, {2, 16}, {3, 14}, {4, 14}, {5, 16}};
    for (const auto& [language, grey] : sizes) {
        gLanguageIndex = language;
        // Only "%1px" is swapped for the size, so the "%1" inside the text stays as the formatter
        // must keep it; in each row the blue size is the grey one plus 2.
        EXPECT_EQ(formatGreyFontHtml("%1"), QString("<font style = 'font-size:%1px;color:rgba(0,0,0,153);'>%1</font>")
                                                .replace("%1px", QString::number(grey) + "px"))
            << language;
        EXPECT_EQ(formatBlueFontHtml("x"), QString("<font style = 'font-size:") + QString::number(grey + 2) +
                                               "px;color:rgba(76,213,240,255);'>x</font>")
            << language;
    }
    // gLanguageIndex is global, so setting it back to 1 keeps the last row's 5 from leaking into
    // later tests.
    gLanguageIndex = 1;
}

}  // namespace

// Chart days follow the UI language: "2/7" is 7 February in English, 2 July in Spanish.
TEST(TextHelpers, ShortDaysFollowTheLanguage) {
    const QDate day(2024, 2, 7);
    const struct {
        int language;
        const char* text;
    } rows[] = {{0, "2/7"}, {1, "2/7"}, {2, "7/2"}, {3, "2/7"}, {4, "2. 7."}, {5, "7/2"}, {9, "2/7"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        EXPECT_EQ(shortDayText(day, r.language), QString::fromUtf8(r.text));
    }
    EXPECT_EQ(shortDayText(QDate(2024, 12, 25), 5), "25/12");
}
