/*
 * Checks PastDayFatiguebar, a four-level fatigue chart, and PastDayFatigueData, the page that owns
 * one. The chart takes level shares together with colours, axis words and tip words, turns the
 * shares into whole percents that add up to 100, and on a grab lays out one bar per level for the
 * hover tip to read. The page sums a week of stored fatigue counts, picks a verdict and a prompt
 * paragraph that can name the peak hour, and hands the shares to its chart. Its tests store days
 * through showWeek and fatigueDay.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "ReportTestSupport.h"
#include "core/StartupValues.h"
#include "testing/ReviewShots.h"
#include "testing/TextFit.h"
#include "views/PastDayFatigueData.h"
#include "views/PastDayFatiguebar.h"

namespace {

// One entry per level, best first; colours, axis words and tip words share each index.
const QList<QColor> kColours = {Qt::cyan, Qt::gray, Qt::yellow, Qt::red};
const QStringList kLabels = {"Good", "Fair", "Poor", "Exhausted"};
const QStringList kTips = {"Good", "Mild Fatigue", "Moderate Fatigue", "Severe Fatigue"};

class FatiguebarTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLanguageIndex = 0;
        // The same size as the page's chart widget, which FormOfTheFatiguePage checks.
        chart.resize(275, 289);  // baseline 177, plot height 139
        chart.show();
    }
    void show(const QList<float>& shares) {
        // The grab lays out the bars, so bars() stays empty until it runs.
        chart.setData(shares, kColours, kLabels, kTips);
        chart.grab();
    }
    // Reads the percents back from the bars, to compare them with the chart's own percents().
    QList<int> percents() const {
        QList<int> out;
        for (const FatigueLevelBar& bar : chart.bars()) out << bar.percent;
        return out;
    }

    PastDayFatiguebar chart;
};

TEST_F(FatiguebarTest, BarsRiseFromTheBaselineByTheirShare) {
    show({0.25f, 0.25f, 0.25f, 0.25f});
    ASSERT_EQ(chart.bars().size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Bars start at x 30, step by 55 and are 35 wide. 25% of 139 is 34.75, so y = int(177 -
        // 34.75) = 142, leaving 35 pixels to the baseline.
        EXPECT_EQ(chart.bars()[i].rect, QRect(30 + 55 * i, 142, 35, 35));
        EXPECT_EQ(chart.bars()[i].percent, 25);
        EXPECT_EQ(chart.bars()[i].tip, kTips[i]);
    }
}

TEST_F(FatiguebarTest, WholePercentsThatAddUpToHundred) {
    const struct {
        const char* what;
        QList<float> shares;
        QList<int> percents;
    } cases[] = {
        // The first level is the remainder of the others' whole percents.
        {"first as the remainder", {0.9f, 0.1f, 0.2f, 0.3f}, {40, 10, 20, 30}},
        // 0.53f × 100 is 52.99999 in single precision: still 53 %.
        {"hundredths taken exactly", {0.0f, 0.53f, 0.2f, 0.0f}, {27, 53, 20, 0}},
        // Later shares rounded up one by one add up to 101 %: the first is 0, the largest gives back.
        {"never below 0", {0.0f, 0.34f, 0.67f, 0.0f}, {0, 34, 66, 0}},
    };
    // In the first case, 10 + 20 + 30 = 60 leaves 40 for the first level, not its own 90. In the
    // last case, 34 + 67 = 101, so the first level drops to 0 and the larger share, 67, gives back
    // 1 to become 66.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        show(c.shares);
        EXPECT_EQ(chart.percents(), c.percents);
        EXPECT_EQ(percents(), c.percents);
        // Bar tops follow the same truncated formula as before, now taken from each whole percent.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(chart.bars()[i].rect.y(), static_cast<int>(177.0f - 139.0f * (c.percents[i] / 100.0f))) << i;
    }
    // The Fair bar of 53 % under the pointer.
    show({0.0f, 0.53f, 0.2f, 0.0f});
    // x 102 is the middle of level 1's bar (30 + 55 + 17), and y 170 is just above the baseline.
    moveTo(&chart, QPoint(30 + 55 + 17, 170));
    ASSERT_TRUE(chart.tipLabel()->isVisible());
    EXPECT_EQ(chart.tipLabel()->text(), "<p style='line-height:20px;'>Mild Fatigue: 53%</p>");
    // An empty first level cannot be hovered.
    show({0.0f, 0.34f, 0.67f, 0.0f});
    // x 47 is the middle of level 0's bar, which has zero height.
    moveTo(&chart, QPoint(47, 176));
    EXPECT_FALSE(chart.tipLabel()->isVisible());
}

TEST_F(FatiguebarTest, PeriodWithoutDataDrawsNoBar) {
    show({0.5f, 0.5f, 0.0f, 0.0f});
    moveTo(&chart, QPoint(47, 170));
    ASSERT_TRUE(chart.tipLabel()->isVisible());

    show({0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(chart.percents(), (QList<int>{0, 0, 0, 0}));
    EXPECT_FALSE(chart.tipLabel()->isVisible());  // the earlier period's tip is gone
    const QImage image = chart.grab().toImage();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chart.bars()[i].rect.height(), 0);
        // Mid-bar at y 170, the level's colour must not appear.
        EXPECT_NE(image.pixelColor(30 + 55 * i + 17, 170), kColours[i]);
        moveTo(&chart, QPoint(30 + 55 * i + 17, 170));
        EXPECT_FALSE(chart.tipLabel()->isVisible());
    }
}

TEST_F(FatiguebarTest, HoverIsStrictAndTheTipStaysInside) {
    show({0.0f, 0.5f, 0.3f, 0.2f});
    const QRect fair = chart.bars()[1].rect;
    moveTo(&chart, QPoint(fair.x(), fair.y() + 5));  // on the left edge
    EXPECT_FALSE(chart.tipLabel()->isVisible());
    moveTo(&chart, QPoint(fair.x() + 1, fair.y() + 5));
    ASSERT_TRUE(chart.tipLabel()->isVisible());
    EXPECT_EQ(chart.tipLabel()->text(), "<p style='line-height:20px;'>Mild Fatigue: 50%</p>");
    const QLabel* tip = chart.tipLabel();
    // The tip is centred on the bar, with the halving done in floating point and then truncated.
    EXPECT_EQ(tip->x(), static_cast<int>((2 * fair.x() + fair.width() - tip->width()) / 2.0));
    EXPECT_EQ(tip->y(), std::max(0, fair.y() - tip->height() - 5));

    // A bar reaching the top: the tip is kept inside the chart.
    show({1.0f, 0.0f, 0.0f, 0.0f});
    moveTo(&chart, QPoint(47, 60));
    // A full bar's top is 177 - 139 = 38, and the tip above it is held at y 0.
    EXPECT_EQ(tip->y(), std::max(0, 38 - tip->height() - 5));
    EXPECT_GE(tip->x(), 0);

    // Leaving the chart keeps the tip; the next move that hits no bar hides it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&chart, &leave);
    EXPECT_TRUE(tip->isVisible());
    moveTo(&chart, QPoint(5, 5));
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(FatiguebarTest, LongWordsStayInsideAndApart) {
    // Longer than the bars' step and, together, than the chart is wide.
    const QStringList words = {"Sin fatiga", "Fatiga leve", "Fatiga moderada", "Fatiga intensa"};
    chart.setData({0.4f, 0.3f, 0.2f, 0.1f}, kColours, words, words);
    // textFitFaults lists each text of the chart that does not fit for Spanish. Joining them puts
    // one fault per line in the failure message.
    const QStringList faults = senzo::testing::textFitFaults(chart, senzo::testing::Language::Spanish);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(FatiguebarTest, NoDataDrawsNoBars) {
    // Without setData, the grab lays out no bars, and a hover shows nothing.
    chart.grab();
    EXPECT_TRUE(chart.bars().isEmpty());
    moveTo(&chart, QPoint(47, 150));
    EXPECT_FALSE(chart.tipLabel()->isVisible());
}

// Prompt paragraphs open and close with these grey wrappers, and blue() wraps the highlighted
// words inside them.
const QString kGreyOpen = "<p style = 'line-height:28px'><font style = 'font-size:14px;color:rgba(0,0,0,153);'>";
const QString kGreyClose = "</font></p>";
QString blue(const QString& word) {
    return "<font style = 'font-size:16px;color:rgba(76,213,240,255);'>" + word + "</font>";
}

class PastDayFatigueTest : public ReportTest {
protected:
    QString text(const char* name) const { return page.findChild<QLabel*>(name)->text(); }
    // The chart is located by its object name from the page form.
    PastDayFatiguebar* chart() const { return page.findChild<PastDayFatiguebar*>("widgetPieChart"); }

    PastDayFatigueData page;
};

TEST_F(PastDayFatigueTest, FormOfTheFatiguePage) {
    // These are the label texts as built, before any week is shown.
    EXPECT_EQ(page.objectName(), "PastDayFatigueData");
    EXPECT_EQ(text("label"), "疲劳度报告");
    EXPECT_EQ(text("labState"), "良好");
    ASSERT_NE(chart(), nullptr);
    // Matches the 275 x 289 size that the chart fixture uses.
    EXPECT_EQ(chart()->geometry(), QRect(30, 104, 275, 289));
    EXPECT_EQ(page.findChild<QWidget*>("layoutWidget")->geometry(), QRect(344, 100, 319, 43));
    EXPECT_NE(page.findChild<QLabel*>("label_8"), nullptr);
    EXPECT_EQ(page.findChild<QPushButton*>("btnPast7Days")->geometry(), QRect(523, 24, 75, 30));
}

TEST_F(PastDayFatigueTest, SpanishWidensTheSwitch) {
    gLanguageIndex = 5;
    PastDayFatigueData spanish;
    // Language index 5 widens the switch buttons to 90 pixels and shifts them left of the default
    // x 523.
    EXPECT_EQ(spanish.findChild<QPushButton*>("btnPast7Days")->geometry(), QRect(495, 24, 90, 30));
    EXPECT_EQ(spanish.findChild<QPushButton*>("btnPast30Days")->geometry(), QRect(584, 24, 90, 30));
}

TEST_F(PastDayFatigueTest, VerdictFromTheSummedLevels) {
    struct Case {
        int good, fair, poor, exhausted;
        const char* word;
    };
    // The summed counts pick the verdict. For example, 65 good against 35 fair gives Fair, 45
    // against 55 gives Poor, and no counts at all give "-".
    const Case cases[] = {{10, 0, 0, 0, "Good"},
                          {65, 35, 0, 0, "Fair"},
                          {45, 55, 0, 0, "Poor"},
                          {20, 0, 0, 80, "Exhausted"},
                          {0, 0, 0, 0, "-"}};
    for (const Case& c : cases) {
        // Day 1 gets a fifth of each count, truncated, and day 3 gets the rest, so 65 splits into
        // 13 and 52. A peak slot of -1 stores no peak.
        SCOPED_TRACE(c.word);
        // Split over two days: the page sums them.
        showWeek(page, {{1, fatigueDay(c.good / 5, c.fair / 5, c.poor / 5, c.exhausted / 5, -1)},
                        {3, fatigueDay(c.good - c.good / 5, c.fair - c.fair / 5, c.poor - c.poor / 5,
                                       c.exhausted - c.exhausted / 5, -1)}});
        EXPECT_EQ(text("labState"), c.word);
    }
    // After the loop, the last case, which has no counts, leaves the No data prompt.
    EXPECT_EQ(text("labPrompt"), "No data");
    chart()->grab();
    EXPECT_EQ(chart()->percents(), (QList<int>{0, 0, 0, 0}));  // no bar beside "No data"

    // The Good paragraph names no hour, even with a peak slot of 30 stored.
    showWeek(page, {{2, fatigueDay(10, 0, 0, 0, 30)}});
    EXPECT_EQ(text("labPrompt"), kGreyOpen + "In the past week, your fatigue level was " + blue("good") +
                                     ". You are energetic most of the time. <br>Fatigue can be caused by lack of sleep "
                                     "or poor quality sleep. When we are tired, our productivity decreases. Proper "
                                     "rest and relaxation, as well as positive lifestyle changes can help to alleviate "
                                     "fatigue. " +
                                     kGreyClose);
}

TEST_F(PastDayFatigueTest, FairParagraphNamesThePeakHour) {
    // Counts of 13 good and 7 fair a day give Fair. The peak slots 29, 28 and 31 fall in hours 14,
    // 14 and 15; -1 is skipped and 10 is hour 5, so 14:00-15:00 leads with two days.
    showWeek(page, {{1, fatigueDay(13, 7, 0, 0, 29)},
                    {2, fatigueDay(13, 7, 0, 0, 28)},
                    {3, fatigueDay(13, 7, 0, 0, 31)},
                    {4, fatigueDay(13, 7, 0, 0, -1)},
                    {5, fatigueDay(13, 7, 0, 0, 10)}});
    EXPECT_EQ(text("labState"), "Fair");
    EXPECT_EQ(text("labPrompt"), kGreyOpen + "In the past week, your fatigue level was " + blue("fair") +
                                     ". Please remember to take breaks, especially during " + blue("14:00-15:00") +
                                     ". <br>Fatigue can be caused by lack of sleep or poor quality sleep. When we are "
                                     "tired, our productivity decreases. Proper rest and relaxation, as well as "
                                     "positive lifestyle changes can help to alleviate fatigue. " +
                                     kGreyClose);
    // Counts 1, 1, 1, 0: each share rounded up on its own; the chart's first level is the rest.
    showWeek(page, {{1, fatigueDay(1, 1, 1, 0, -1)}});
    // One of three is 33.3%, rounded up to 34 for both Fair and Poor, so the first level keeps 100
    // - 68 = 32.
    EXPECT_EQ(chart()->percents(), (QList<int>{32, 34, 34, 0}));
}

// A week whose days name no peak half hour (none stored, or one past the day) names no hour: no
// "especially during 0:00-1:00".
TEST_F(PastDayFatigueTest, WithoutAPeakTheAdviceNamesNoHour) {
    const struct {
        int fair, exhausted;
        const char* advice;
    } cases[] = {
        {7, 0, "Please remember to take breaks. "},
        {0, 5, "Please remember to take breaks. "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.advice);
        // Slot -1 and slot 48, which lies past the day's slots 0 to 47, both name nothing.
        showWeek(page,
                 {{1, fatigueDay(13, c.fair, 0, c.exhausted, -1)}, {2, fatigueDay(13, c.fair, 0, c.exhausted, 48)}});
        EXPECT_THAT(text("labPrompt").toStdString(), ::testing::HasSubstr(". " + std::string(c.advice) + "<br>"));
        EXPECT_THAT(text("labPrompt").toStdString(), ::testing::Not(::testing::HasSubstr("0:00")));
    }
    // With Poor as the verdict, the advice changes to a different sentence.
    showWeek(page, {{1, fatigueDay(10, 0, 4, 0, -1)}});
    EXPECT_EQ(text("labState"), "Poor");
    EXPECT_THAT(text("labPrompt").toStdString(),
                ::testing::HasSubstr(". Please remember to move around and refresh your mind. <br>"));
}

// A day whose stored fatigue counts were damaged reads with its counts dropped; the peak half hour
// it still names came from those counts and names no hour of the period.
TEST_F(PastDayFatigueTest, OnlyDaysWithKeptCountsNameThePeak) {
    // A day's raw JSON: 300 minutes of use, plus the given fatigue counts with the peak slot
    // stored under "time".
    const auto dropped = [](QJsonObject counts, int peakSlot) {
        counts.insert("time", peakSlot);
        return QJsonObject{{"workTime", 300}, {"fatigueInfo", counts}};
    };
    // One count is fractional and the other pair's sum is impossible, so the page drops both days'
    // counts.
    const QJsonObject damagedCount{{"sober", 13}, {"mild", 7.5}};
    const QJsonObject impossibleSum{{"sober", 432000}, {"mild", 432000}};
    const struct {
        const char* what;
        int keptPeak;
        const char* advice;
    } cases[] = {
        {"a kept day's peak outweighs two dropped ones", 29, "especially during "},
        {"only dropped days name a peak", -1, "Please remember to take breaks. <br>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dropped days' peak slots, 10 and 11, share hour 5. If they counted, their two days
        // would beat the kept day's one at hour 14.
        showWeek(page, {{1, fatigueDay(13, 7, 0, 0, c.keptPeak)},
                        {2, dropped(damagedCount, 10)},
                        {3, dropped(impossibleSum, 11)},
                        {4, fatigueDay(13, 7, 0, 0, -1)}});
        EXPECT_EQ(text("labState"), "Fair");
        const std::string prompt = text("labPrompt").toStdString();
        EXPECT_THAT(prompt, ::testing::HasSubstr(c.advice));
        // Hour 5, which only the dropped days name, must never appear.
        EXPECT_THAT(prompt, ::testing::Not(::testing::HasSubstr("5:00-6:00")));
        if (c.keptPeak >= 0) EXPECT_THAT(prompt, ::testing::HasSubstr(blue("14:00-15:00").toStdString()));
    }
}

// The English sentence names the grade as a grade, in the form of its three sibling pages: "your
// fatigue level was exhausted" read as if the level were tired, not the user, and "was rated
// exhausted" as a rating of the user.
TEST_F(PastDayFatigueTest, TheEnglishSentenceNamesTheGrade) {
    // Loading must succeed; otherwise the check below would read the source text, which says
    // "level" where this translation says "grade".
    senzo::testing::ScopedTranslation english("en");
    ASSERT_TRUE(english.loaded());
    PastDayFatigueData translated;
    showWeek(translated, {{1, fatigueDay(20, 0, 0, 80, -1)}});
    EXPECT_THAT(
        translated.findChild<QLabel*>("labPrompt")->text().toStdString(),
        ::testing::HasSubstr(("In the past week, your fatigue grade was " + blue("exhausted") + ". ").toStdString()));
}

TEST_F(PastDayFatigueTest, PeakHour) {
    const auto days = [](std::initializer_list<int> peaks) {
        QList<DayRecord> list;
        for (int slot : peaks) {
            DayRecord day;
            // One mild count gives each day counts to go with its peak slot.
            day.fatigueInfo.mild = 1;
            day.fatigueInfo.time = slot;
            list << day;
        }
        return list;
    };
    // Slots halve to hours: 29 and 28 give 14 twice, 31 gives 15, 10 gives 5, and -1 is skipped.
    EXPECT_EQ(PastDayFatigueData::peakHour(days({29, 28, 31, -1, 10})), 14);
    // Hours 15 and 5 each appear twice, and the tie goes to 5.
    EXPECT_EQ(PastDayFatigueData::peakHour(days({30, 10, 11, 31})), 5);  // a tie: the earlier hour
    EXPECT_EQ(PastDayFatigueData::peakHour(days({-1, -1, 48})), -1);     // none in range
    EXPECT_EQ(PastDayFatigueData::peakHour(days({47})), 23);
    // For hour 23 the range ends at 24:00, and hours carry no leading zero.
    EXPECT_EQ(PastDayFatigueData::peakText(23), "23:00-24:00");
    EXPECT_EQ(PastDayFatigueData::peakText(0), "0:00-1:00");
    EXPECT_EQ(PastDayFatigueData::peakText(9), "9:00-10:00");
}

}  // namespace
