/*
 * Table tests for shownText and shownExcerpt: each case pairs an input with the exact line
 * expected. Together they cover kept text in other scripts, controls, direction marks, separators,
 * malformed bytes, and the length marker on excerpts cut short.
 */
#include "platform/LogText.h"

#include <gtest/gtest.h>

namespace {

TEST(LogText, ShowsWhatCouldForgeOrReorderALineAsAQuestionMark) {
    const struct {
        const char* what;
        std::string text, shown;
    } cases[] = {
        {"plain text and other scripts stay", "/home/ana/.cache \xe4\xb8\xad\xe6\x96\x87 caf\xc3\xa9",
         "/home/ana/.cache \xe4\xb8\xad\xe6\x96\x87 caf\xc3\xa9"},
        {"a line break, a tab, an escape and DEL", "a\nb\tc\x1b[2Jd\x7f", "a?b?c?[2Jd?"},
        {"a C1 control (NEL) and the C1 escape",
         "a\xc2\x85"
         "b\xc2\x9b"
         "c",
         "a?b?c"},
        {"a right-to-left override and its end",
         "ok \xe2\x80\xae"
         "dlrow\xe2\x80\xac",
         "ok ?dlrow?"},
        {"isolates and direction marks", "\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f\xd8\x9c", "?x???"},
        {"line and paragraph separators",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9",
         "a?b?"},
        {"bytes that are no UTF-8, one '?' each", "a\x85\xc0\xaf\xed\xa0\x80z\xe2\x80", "a??????z??"},
    };
    // Case text goes to the failure message so a failing row names itself. In the malformed row,
    // the surrogate ED A0 80 fails as a whole and then byte by byte, giving three '?'.
    for (const auto& c : cases) EXPECT_EQ(platform::shownText(c.text), c.shown) << c.what;
}

// Outside text of any length comes out as one bounded line: a 6,000-byte value of a file was once
// echoed whole.
TEST(LogText, AnExcerptIsBoundedNeverCutInsideACharacterAndCarriesTheWholeLength) {
    // Placed at bytes 7 to 9 of "1234567€", so a limit of 8 would cut inside it.
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const struct {
        std::string text;
        std::size_t most;
        std::string shown;
    } cases[] = {
        {"short", 8, "short"},
        {"", 8, ""},
        {"exactly8", 8, "exactly8"},
        {std::string(6000, 'v'), 8, "vvvvvvvv... (6000 bytes)"},
        {"1234567" + euro, 8, "1234567... (10 bytes)"},
        {"a\nb\tc" + std::string(20, 'x'), 5, "a?b?c... (25 bytes)"},
    };
    // Only the first 20 bytes go into a failure message, so the 6,000-byte case stays readable.
    for (const auto& c : cases) EXPECT_EQ(platform::shownExcerpt(c.text, c.most), c.shown) << c.text.substr(0, 20);
}

}  // namespace
