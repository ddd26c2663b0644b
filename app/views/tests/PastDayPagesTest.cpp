/*
 * Tests for the three past-period report pages (attention, distance, posture). Each test writes
 * day records through the fixture, hands the page its lists with setWeekRecords or
 * setMonthRecords, selects a period, and then reads the page's labels and its pie chart, found by
 * the form's object names. The lists must be handed over before selectWeek or a button click,
 * because a page only recomputes when a period becomes checked. The last two tests tie the pages'
 * score-band constants to a table in the views reference document in both directions: the table
 * against the code's values, and the code's declarations and uses against the table.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "core/FeatureSettings.h"
#include "core/StartupValues.h"
#include "ReportTestSupport.h"
#include "testing/CodeConstants.h"
#include "testing/ReferenceTable.h"
#include "testing/TestPaths.h"
#include "views/PastDayFatigueData.h"
#include "views/PastDayGradeBar.h"
#include "views/PastDayPages.h"

namespace {

// The prompt tests compare the whole paragraph exactly, so these wrappers must match the page's
// markup character for character, including the spaces around each "=".
const QString kGreyOpen = "<p style = 'line-height:28px'><font style = 'font-size:14px;color:rgba(0,0,0,153);'>";
const QString kGreyClose = "</font></p>";
// The highlighted words inside the paragraph. The contains checks depend on this exact markup, so
// a change in the page's font size or colour fails every prompt test.
QString blueWord(const QString& word) {
    return "<font style = 'font-size:16px;color:rgba(76,213,240,255);'>" + word + "</font>";
}

// The result of findChild is dereferenced unchecked, so a label renamed in the form crashes the
// test run instead of failing one expectation.
QString textOf(const QWidget& page, const char* name) { return page.findChild<QLabel*>(name)->text(); }
QPushButton* button(const QWidget& page, const char* name) { return page.findChild<QPushButton*>(name); }
// Returns null if the page has no chart under the form's name; callers dereference it directly.
PastDayGradeBar* chartOf(const QWidget& page) { return page.findChild<PastDayGradeBar*>("widgetPieChart"); }

using PastDayPagesTest = ReportTest;

// Built without records or a selected period, so every text here is still the form's own,
// untranslated one.
TEST_F(PastDayPagesTest, EachPageIsItsOwnClassWithItsForm) {
    PastDayAttentionWgt attention;
    PastDayDistanceWgt distance;
    PastDayPostureWgt posture;
    EXPECT_EQ(attention.objectName(), "PastDayAttentionWgt");
    EXPECT_EQ(distance.objectName(), "PastDayDistanceWgt");
    EXPECT_EQ(posture.objectName(), "PastDayPostureWgt");
    EXPECT_EQ(attention.size(), QSize(738, 422));
    // Unchecked until the report area selects the week; the form's texts stand until then.
    EXPECT_FALSE(button(attention, "btnPast7Days")->isChecked());
    EXPECT_FALSE(button(attention, "btnPast30Days")->isChecked());
    EXPECT_EQ(textOf(attention, "labState"), "良好");
    EXPECT_EQ(textOf(attention, "label"), "注意力报告");
    EXPECT_EQ(textOf(distance, "label"), "坐姿距离报告");
    EXPECT_EQ(textOf(posture, "label"), "健康坐姿报告");
    // The differing heights (25 against 21) and layout offsets (102 against 100) show that each
    // page loads its own form rather than a shared one.
    EXPECT_EQ(attention.findChild<QLabel*>("label")->height(), 25);
    EXPECT_EQ(distance.findChild<QLabel*>("label")->height(), 21);
    EXPECT_NE(attention.findChild<QLabel*>("label_2"), nullptr);
    EXPECT_NE(distance.findChild<QLabel*>("label_8"), nullptr);
    EXPECT_NE(posture.findChild<QLabel*>("label_8"), nullptr);
    EXPECT_EQ(attention.findChild<QWidget*>("layoutWidget")->y(), 102);
    EXPECT_EQ(posture.findChild<QWidget*>("layoutWidget")->y(), 100);
    // Defaults for the switch: the second button starts at 597, one pixel before the first ends at
    // 523 + 75 = 598.
    EXPECT_EQ(button(attention, "btnPast7Days")->geometry(), QRect(523, 24, 75, 30));
    EXPECT_EQ(button(attention, "btnPast30Days")->geometry(), QRect(597, 24, 84, 30));
}

TEST_F(PastDayPagesTest, SpanishWidensTheSwitch) {
    // Set before the page is built, so the Spanish switch geometry is applied when the page is
    // constructed.
    gLanguageIndex = 5;
    PastDayPostureWgt page;
    // Both buttons are widened to 90 px. The second starts at 584 = 495 + 89, which keeps the
    // one-pixel overlap of the defaults.
    EXPECT_EQ(button(page, "btnPast7Days")->geometry(), QRect(495, 24, 90, 30));
    EXPECT_EQ(button(page, "btnPast30Days")->geometry(), QRect(584, 24, 90, 30));
}

TEST_F(PastDayPagesTest, WeekWithoutDataSaysSo) {
    // No days at all, so the week's lists hold nothing to count.
    writeRecords({});
    PastDayAttentionWgt attention;
    PastDayDistanceWgt distance;
    PastDayPostureWgt posture;
    // Everything here goes through the common PastDayLevelPage base, so setWeekRecords and
    // selectWeek act the same on all three pages.
    for (PastDayLevelPage* page : std::initializer_list<PastDayLevelPage*>{&attention, &distance, &posture}) {
        SCOPED_TRACE(page->objectName().toStdString());
        page->setWeekRecords(lastWeek(), previousWeek());
        page->selectWeek();
        EXPECT_EQ(textOf(*page, "labPrompt"), "No data");
        EXPECT_EQ(textOf(*page, "labState"), "-");
        // An empty disc beside "No data", not a whole pie of the best level.
        EXPECT_TRUE(chartOf(*page)->noData());
        EXPECT_EQ(chartOf(*page)->percents(), (QList<int>{0, 0, 0}));
    }
}

TEST_F(PastDayPagesTest, AttentionParagraphAsShown) {
    // The expected 100 % focus shows that only the focus counts of days 1 and 4 enter the week,
    // and the day-9 record does not.
    writeRecords({{1, attentionDay(300, 0, 0)}, {4, attentionDay(120, 0, 0)}, {9, attentionDay(0, 0, 50)}});
    PastDayAttentionWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    // The untranslated source wording is compared as it stands, joined words included; the
    // translated wording is checked in EnglishTranslationMendsTheNote.
    EXPECT_EQ(textOf(page, "labPrompt"),
              kGreyOpen + "In the past week, your attention level was " + blueWord("excellent") +
                  ". You were focused on your work or studies most of the time. <br/>When we are focused, we can "
                  "complete our tasks more quicklyand with fewer mistakes. Our productivityand quality of work "
                  "increases! Train our minds to be more disciplinedand stay focused. Take breaks to rest can give "
                  "us the concentration we need when we return to our task. " +
                  kGreyClose);
    EXPECT_EQ(chartOf(page)->percents(), (QList<int>{100, 0, 0}));
}

TEST_F(PastDayPagesTest, AttentionGradesFromTheSummedCounts) {
    const struct {
        int focus, well, slack;
        const char* state;
        const char* word;
        const char* advice;
    } cases[] = {
        {80, 10, 10, "Good", "good", "You could stay focused on your work or studies most of the time. Keep it up. "},
        {10, 10, 80, "Poor", "poor", "You were unable to concentrate on your study or work most of the time."},
        // 0.42f and 0.58f fall just short of 42 and 58 hundredths: still 42 % and 58 %.
        {0, 42, 58, "Poor", "poor", "You were unable to concentrate on your study or work most of the time."},
    };
    // Every case's counts add up to 100, so the expected well and poor percents are simply the
    // counts themselves.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Split over two days: the page sums them.
        writeRecords({{2, attentionDay(c.focus / 2, c.well / 2, c.slack / 2)},
                      {6, attentionDay(c.focus / 2, c.well / 2, c.slack / 2)}});
        PastDayAttentionWgt page;
        page.setWeekRecords(lastWeek(), previousWeek());
        page.selectWeek();
        EXPECT_EQ(textOf(page, "labState"), c.state);
        EXPECT_TRUE(textOf(page, "labPrompt").contains("your attention level was " + blueWord(c.word)));
        EXPECT_TRUE(textOf(page, "labPrompt").contains(c.advice));
        EXPECT_EQ(chartOf(page)->percents(),
                  (QList<int>{c.focus * 100 / (c.focus + c.well + c.slack), c.well, c.slack}));
    }
}

TEST_F(PastDayPagesTest, DistanceParagraphAsShown) {
    // Distance averages 44 and 46 give the 45 cm shown below: (44 + 46) / 2. The counts 40+30,
    // 10+10 and 5+5 give 70, 20 and 10.
    writeRecords({{3, distanceDay(40, 10, 5, 44)}, {12, distanceDay(30, 10, 5, 46)}});
    PastDayDistanceWgt page;
    // Only the month list is set, and clicking the month button is what computes it.
    page.setMonthRecords(lastMonth());
    button(page, "btnPast30Days")->click();
    // Counts 70, 20, 10: score 40, Good.
    EXPECT_EQ(textOf(page, "labState"), "Good");
    EXPECT_EQ(textOf(page, "labPrompt"),
              kGreyOpen + "In the past month, your average viewing distance was " + blueWord("45cm") + ". " +
                  blueWord("Good") +
                  " viewing distance, please keep it up! <br>Based on ISO 9241-306:2018(E), the minimum safe viewing "
                  "distance is 30cm and officially recommended viewing distance is 40cm. Sitting too close to the "
                  "screen can harm your eyesight." +
                  kGreyClose);
}

// Days with an average of 0 are skipped in the mean. In the first case 40 and 44 give 42, not (40
// + 0 + 44) / 3 = 28.
TEST_F(PastDayPagesTest, DistanceAverageAndVerdicts) {
    const struct {
        std::map<int, QJsonObject> days;
        const char* distance;
        QString verdict;
    } cases[] = {
        // Days without an average leave the mean alone; days without data add nothing.
        {{{1, distanceDay(10, 0, 0, 40)}, {2, distanceDay(10, 0, 0, 0)}, {3, distanceDay(10, 0, 0, 44)}},
         "42cm",
         " viewing distance. Keep it up. "},
        {{{1, distanceDay(10, 0, 0, 41)}, {5, distanceDay(10, 0, 0, 42)}}, "41cm", " viewing distance. Keep it up. "},
        // No day with an average: the verdict alone, no "0cm".
        {{{4, distanceDay(0, 5, 5, 0)}},
         nullptr,
         "You were often " + blueWord("too close") +
             QStringLiteral(" to the screen(< %1cm). ").arg(kRecommendedDistanceCm)},
        // A damaged stored average is no average, not 1073741843cm.
        {{{1, distanceDay(10, 0, 0, 2147483647)}, {2, distanceDay(10, 0, 0, 40)}},
         "40cm",
         " viewing distance. Keep it up. "},
        {{{1, distanceDay(10, 0, 0, 501)}}, nullptr, " viewing distance. Keep it up. "},
    };
    // In the second case 41 and 42 give 41: the mean of 41.5 is shown truncated. In the last case
    // a stored 501 is treated as no average at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance ? c.distance : "none");
        writeRecords(c.days);
        PastDayDistanceWgt page;
        page.setWeekRecords(lastWeek(), previousWeek());
        page.selectWeek();
        const QString prompt = textOf(page, "labPrompt");
        // A case with a null distance expects the average sentence to be left out entirely,
        // leaving only the verdict.
        if (c.distance) {
            EXPECT_TRUE(prompt.contains("your average viewing distance was " + blueWord(c.distance) + ". "))
                << prompt.toStdString();
        } else {
            EXPECT_FALSE(prompt.contains("average viewing distance")) << prompt.toStdString();
        }
        EXPECT_TRUE(prompt.contains(c.verdict)) << prompt.toStdString();
    }
}

TEST_F(PastDayPagesTest, PostureParagraphAsShown) {
    // Shoulders 10 against bent-over 10 and head 5: the shoulders win.
    writeRecords({{1, postureDay(10, 10, 30, 3, 6, 4)}, {2, postureDay(0, 0, 10, 2, 4, 6)}});
    PastDayPostureWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Poor");
    EXPECT_EQ(textOf(page, "labPrompt"),
              kGreyOpen + "In the past week, you had sat up " + blueWord("with your shoulders slouched") +
                  ". Your sitting posture is generally " + blueWord("poor") +
                  ". Please adjust your posture and sit up straight. <br/>Try to maintain your head and neck in a "
                  "straight line. A good sitting position is essential to promote a healthy back and spine." +
                  kGreyClose);
}

// The rule itself is the engine's (PostureIssueTest); here the page's wording of each answer.
TEST_F(PastDayPagesTest, DominantPostureIssueAndItsTies) {
    // Ties as the cases show them: head wins any tie it is part of, shoulders beat bent-over, and
    // all-zero amounts fall back to head.
    const struct {
        int head, bent, shoulder;
        const char* phrase;
    } cases[] = {
        {10, 10, 5, "with your head tilted"},  {5, 10, 10, "with your shoulders slouched"},
        {5, 12, 10, "with your body slanted"}, {10, 5, 10, "with your head tilted"},
        {0, 0, 0, "with your head tilted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        // The counts 30, 20, 0 are the same for every case, so the level is always Good and only
        // the phrase varies.
        writeRecords({{3, postureDay(30, 20, 0, c.head, c.bent, c.shoulder)}});
        PastDayPostureWgt page;
        page.setWeekRecords(lastWeek(), previousWeek());
        page.selectWeek();
        EXPECT_EQ(textOf(page, "labState"), "Good");
        EXPECT_TRUE(textOf(page, "labPrompt").contains("you had sat up " + blueWord(c.phrase) + ". "));
        EXPECT_TRUE(textOf(page, "labPrompt")
                        .contains("Your sitting posture is generally " + blueWord("good") + ". Keep it up. "));
    }
}

TEST_F(PastDayPagesTest, PostureSittingStraight) {
    // No poor time and no amounts: the page says "straight" and uses the best level's wording,
    // which has a comma before "Keep it up".
    writeRecords({{3, postureDay(100, 0, 0, 0, 0, 0)}});
    PastDayPostureWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    EXPECT_TRUE(textOf(page, "labPrompt")
                    .contains("you had sat up " + blueWord("straight") + ". Your sitting posture is generally " +
                              blueWord("very good") + ", Keep it up. "));
}

TEST_F(PastDayPagesTest, PostureBreakdownOfThePoorShare) {
    // Counts 50, 25, 25: Poor share 0.25; amounts head 50, bent-over 30, shoulder 20.
    writeRecords({{2, postureDay(50, 25, 25, 50, 30, 20)}});
    PastDayPostureWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    // Each part is the Poor share of its amount, truncated: 0.25 × 50 = 12.5 → 12, 0.25 × 30 = 7.5
    // → 7, 0.25 × 20 = 5. The first line is their sum, 24, not the 25 % share.
    EXPECT_EQ(chartOf(page)->breakdown(),
              "Poor sitting posture:24%\nsit askew:12%\nBody tilted:7%\nslouch your shoulders:5%");
}

TEST_F(PastDayPagesTest, PostureSkipsDaysWithoutPostureData) {
    QJsonObject withoutPosture = postureDay(0, 0, 90, 500, 0, 0);
    // postureGoodTime of -1 marks the day as having no posture data, so its 90 poor count and its
    // head amount of 500 are dropped.
    withoutPosture.insert("postureGoodTime", -1);
    writeRecords({{1, postureDay(30, 0, 0, 0, 2, 1)}, {2, withoutPosture}});
    PastDayPostureWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    // Neither the counts nor the head-tilt amount of day 2 count.
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    EXPECT_EQ(chartOf(page)->percents(), (QList<int>{100, 0, 0}));
    // Day 1's amounts (0, 2, 1) are non-zero, so the breakdown is still built, but with no poor
    // share every line reads 0%.
    EXPECT_EQ(chartOf(page)->breakdown(),
              "Poor sitting posture:0%\nsit askew:0%\nBody tilted:0%\nslouch your shoulders:0%");
}

TEST_F(PastDayPagesTest, LaterPeriodWithoutAmountsClearsTheBreakdown) {
    writeRecords({{2, postureDay(50, 25, 25, 50, 30, 20)}, {20, postureDay(0, 10, 30, 0, 0, 0)}});
    PastDayPostureWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    // The first month list also covers day 2, which has amounts.
    page.setMonthRecords(lastMonth());
    page.selectWeek();
    ASSERT_FALSE(chartOf(page)->breakdown().isEmpty());

    // The month has amounts too; a month of days without amounts has none.
    writeRecords({{20, postureDay(0, 10, 30, 0, 0, 0)}});
    page.setMonthRecords(lastMonth());
    button(page, "btnPast30Days")->click();
    EXPECT_TRUE(chartOf(page)->breakdown().isEmpty());
}

TEST_F(PastDayPagesTest, RecomputesOnlyWhenAPeriodBecomesChecked) {
    // Day 15's well count enters only the month: the week is Excellent from day 1 alone.
    writeRecords({{1, attentionDay(100, 0, 0)}, {15, attentionDay(0, 50, 0)}});
    PastDayAttentionWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.setMonthRecords(lastMonth());
    page.selectWeek();
    ASSERT_EQ(textOf(page, "labState"), "Excellent");

    button(page, "btnPast30Days")->click();
    EXPECT_TRUE(button(page, "btnPast30Days")->isChecked());
    EXPECT_FALSE(button(page, "btnPast7Days")->isChecked());
    EXPECT_EQ(textOf(page, "labState"), "Good");  // 100 focus and 50 well: score 33
    EXPECT_TRUE(textOf(page, "labPrompt").contains("In the past month"));

    // Back to the page after the month view: the week again.
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    EXPECT_TRUE(textOf(page, "labPrompt").contains("In the past week"));

    // New lists are only stored; with the week still checked, selecting it recomputes nothing.
    writeRecords({{1, attentionDay(0, 0, 100)}});
    // The new list only replaces the stored one; the labels keep the old week until a period is
    // toggled.
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    // Clicking the checked button changes nothing either; the next toggle shows the new list.
    button(page, "btnPast7Days")->click();
    EXPECT_EQ(textOf(page, "labState"), "Excellent");
    // Toggling through the month and back is what makes the week recompute, now from the list with
    // only poor time.
    button(page, "btnPast30Days")->click();
    page.selectWeek();
    EXPECT_EQ(textOf(page, "labState"), "Poor");
}

TEST_F(PastDayPagesTest, EnglishTranslationMendsTheNote) {
    QTranslator english;
    ASSERT_TRUE(english.load(QString::fromStdString((senzo::testing::distDir() / "languages" / "en.qm").string())));
    // Installed before the page is built and selected, so the labels, buttons and prompt take the
    // translated texts. Those texts stay after the translator is removed.
    QApplication::installTranslator(&english);
    writeRecords({{1, attentionDay(10, 80, 10)}});
    PastDayAttentionWgt page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    const QString prompt = textOf(page, "labPrompt");
    QApplication::removeTranslator(&english);
    for (const char* words : {"quickly and", "productivity and", "disciplined and"})
        EXPECT_TRUE(prompt.contains(words)) << words << " in " << prompt.toStdString();
    for (const char* fault : {"quicklyand", "productivityand", "disciplinedand", "Take breaks to rest can"})
        EXPECT_FALSE(prompt.contains(fault)) << fault;
    EXPECT_EQ(textOf(page, "label"), "Attention report");
    EXPECT_EQ(button(page, "btnPast7Days")->text(), "7 days");
}

// The pages' score bands, as the code gives them.
#define SENZO_BAND(constant) \
    { #constant, std::to_string(constant) }
// One row for each band constant the pages grade by: two pie-page bands and three fatigue bands.
const senzo::testing::TableValues kCodeBands = {
    SENZO_BAND(PastDayPiePage::kGoodFrom),          SENZO_BAND(PastDayPiePage::kPoorFrom),
    SENZO_BAND(PastDayFatigueData::kFairFrom),      SENZO_BAND(PastDayFatigueData::kPoorFrom),
    SENZO_BAND(PastDayFatigueData::kExhaustedFrom),
};
#undef SENZO_BAND

// The table is recognised by a "Band" header with a single "Value" column.
const senzo::testing::TableColumns kBandColumns{QStringLiteral("Band"), {QStringLiteral("Value")}};

// What the reference's table of bands says otherwise than the code.
std::vector<std::string> bandDifferences(const QString& reference) {
    return senzo::testing::tableDifferences(reference, kBandColumns, kCodeBands);
}

// The views reference's table states each page's score bands with the code's value.
TEST(PastDayBands, TheReferenceStatesTheCodesBands) {
    // SENZO_VIEWS_REFERENCE is a path to the reference document, supplied to the build.
    const QString reference = QString::fromStdString(senzo::testing::readFile(SENZO_VIEWS_REFERENCE));
    EXPECT_EQ(bandDifferences(reference), std::vector<std::string>{});

    // A table that drifts from the code is caught, row by row and by its header.
    const auto& [name, value] = *kCodeBands.begin();
    senzo::testing::expectDriftsFound(
        reference, senzo::testing::tableDrifts(reference, kBandColumns, kCodeBands, value + "5"), bandDifferences);
}

// What the pages' code says otherwise than the table.
std::vector<std::string> bandCodeDrifts(const std::vector<senzo::testing::SourceFile>& sources) {
    // Reads the band declarations only from these three headers of the pages.
    return senzo::testing::codeDifferences(sources, {"PastDayPages.h", "PastDayFatigueData.h", "PastDayLevelPage.h"},
                                           kCodeBands);
}

// Every constant the pages' headers declare, by its class, is a row of the table, and every page
// grades by its bands' names.
TEST(PastDayBands, EveryDeclaredBandIsListedAndNamedWhereAPageGradesByIt) {
    // Every source file in the directory that holds the reference document is scanned.
    const QString views = QFileInfo(QStringLiteral(SENZO_VIEWS_REFERENCE)).dir().path();
    const std::vector<senzo::testing::SourceFile> sources = senzo::testing::moduleSources(views);
    // Each case gives a label, a file, a text to find in it, its replacement, and the messages
    // bandCodeDrifts must report. They cover declarations written with =, with braces and with
    // parentheses, and uses that replace a band's name with a literal or with another class's
    // constant of the same name.
    senzo::testing::expectSourceDriftsFound(
        sources,
        {
            {"a band with the bare name of another class's",
             "PastDayPages.h",
             "static constexpr int kPoorFrom = 50;",
             "static constexpr int kPoorFrom = 50;\n    static constexpr int kFairFrom = 35;",
             {"PastDayPiePage::kFairFrom is in no table"}},
            {"a band written with braces",
             "PastDayFatigueData.h",
             "static constexpr int kExhaustedFrom = 75;",
             "static constexpr int kExhaustedFrom = 75;\n    static constexpr float kFairFromShare{0.4f};",
             {"PastDayFatigueData::kFairFromShare is in no table"}},
            {"a band named otherwise",
             "PastDayLevelPage.h",
             "class PastDayLevelPage : public PastPeriodPage {",
             "class PastDayLevelPage : public PastPeriodPage {\npublic:\n    static constexpr int kLowestScore(5);",
             {"PastDayLevelPage::kLowestScore is in no table"}},
            {"a band bypassed where it is used",
             "PastDayPages.cpp",
             "calculator.grade(kGoodFrom, kPoorFrom)",
             "calculator.grade(kGoodFrom, 60)",
             {"PastDayPiePage::kPoorFrom: no rule names it"}},
            {"a band's value where its name belongs",
             "PastDayPages.cpp",
             "calculator.grade(kGoodFrom, kPoorFrom)",
             "calculator.grade(kGoodFrom, 50)",
             {"PastDayPiePage::kPoorFrom: no rule names it",
              "50 beside PastDayPiePage::kGoodFrom is the value of PastDayPiePage::kPoorFrom"}},
            {"another page's band of the same name",
             "PastDayPages.cpp",
             "calculator.grade(kGoodFrom, kPoorFrom)",
             "calculator.grade(kGoodFrom, PastDayFatigueData::kPoorFrom)",
             {"PastDayPiePage::kPoorFrom: no rule names it"}},
        },
        bandCodeDrifts);
}

}  // namespace
