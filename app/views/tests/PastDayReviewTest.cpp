// Pictures of the 7/30-day attention, distance and posture pages in every language for a reviewer
// (build/review/views/), each with a pie tool tip showing, and checks that every text fits (and
// that English shows no CJK text).
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "ReportTestSupport.h"
#include "views/PastDayFatigueData.h"
#include "views/PastDayFatiguebar.h"
#include "views/PastDayGradeBar.h"
#include "views/PastDayPages.h"

namespace {

// Points at the middle of a slice, 60 px out from the hover centre.
void pointAtSlice(PastDayGradeBar* chart, int slice) {
    const double degrees = (chart->angles()[slice] + chart->angles()[slice + 1]) / 2.0;
    const double radians = degrees * 3.14159265358979 / 180.0;
    const QPointF at(chart->width() / 2 + 60 * std::cos(radians), 100 - 60 * std::sin(radians));
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
}

using PastDayReview = ReviewTest;

TEST_P(PastDayReview, EveryPage) {
    // A mixed week and a month with more days, some without data.
    std::map<int, QJsonObject> days;
    const int pattern[][3] = {{70, 20, 10}, {40, 40, 20}, {60, 25, 15}, {20, 30, 50}, {55, 35, 10}, {80, 15, 5}};
    for (int back = 1; back <= 30; ++back) {
        if (back % 5 == 0) continue;
        const int* p = pattern[back % 6];
        QJsonObject day =
            postureDay(p[0] * 10, p[1] * 10, p[2] * 10 + back * 3, 300 + back * 7, 200 + back * 11, 150 + back * 5);
        day.insert("attentionInfo", attentionDay(p[1] * 9, p[0] * 9, p[2] * 9)["attentionInfo"]);
        day.insert("distanceInfo", distanceDay(p[0] * 8, p[2] * 8, p[1] * 8, 38 + back % 9)["distanceInfo"]);
        days[back] = day;
    }
    writeRecords(days);

    std::unique_ptr<PastDayLevelPage> pages[] = {std::make_unique<PastDayAttentionWgt>(),
                                                 std::make_unique<PastDayDistanceWgt>(),
                                                 std::make_unique<PastDayPostureWgt>()};
    for (auto& page : pages) {
        const std::string name = page->objectName().toStdString();
        SCOPED_TRACE(name);
        page->setWeekRecords(lastWeek(), previousWeek());
        page->setMonthRecords(lastMonth());
        PastDayGradeBar* chart = page->findChild<PastDayGradeBar*>("widgetPieChart");
        const bool posture = name == "PastDayPostureWgt";

        page->selectWeek();
        page->show();
        chart->grab();
        pointAtSlice(chart, posture ? 2 : 1);
        save(*page, name + "_week");

        page->findChild<QPushButton*>("btnPast30Days")->click();
        chart->grab();
        pointAtSlice(chart, 2);
        save(*page, name + "_month");
    }

    // A period without any sample.
    writeRecords({});
    PastDayAttentionWgt empty;
    empty.setWeekRecords(lastWeek(), previousWeek());
    empty.selectWeek();
    save(empty, "PastDayAttentionWgt_nodata");
}

// The phrase a paragraph highlights (a grade, a distance, a time) breaks only at its blanks in
// every language: Chinese once split the posture grade 较差 into 较 and 差 at a line's end.
TEST_P(PastDayReview, AHighlightedPhraseBreaksOnlyAtItsBlanks) {
    // Weeks of every grade: each day of a week shares its levels alike.
    const int shares[][3] = {{80, 15, 5}, {30, 60, 10}, {10, 20, 70}, {34, 33, 33}};
    for (const auto& share : shares) {
        std::map<int, QJsonObject> days;
        for (int back = 1; back <= 7; ++back) {
            QJsonObject day = postureDay(share[0] * 10, share[1] * 10, share[2] * 10, 300, 200, 150);
            day.insert("attentionInfo", attentionDay(share[0] * 9, share[1] * 9, share[2] * 9)["attentionInfo"]);
            day.insert("distanceInfo", distanceDay(share[0] * 8, share[1] * 8, share[2] * 8, 41)["distanceInfo"]);
            day.insert("fatigueInfo",
                       fatigueDay(share[0] * 6, share[1] * 6, share[2] * 4, share[2] * 2, 27)["fatigueInfo"]);
            days[back] = day;
        }
        writeRecords(days);
        std::unique_ptr<PastPeriodPage> pages[] = {
            std::make_unique<PastDayAttentionWgt>(), std::make_unique<PastDayDistanceWgt>(),
            std::make_unique<PastDayPostureWgt>(), std::make_unique<PastDayFatigueData>()};
        for (auto& page : pages) {
            page->setWeekRecords(lastWeek(), previousWeek());
            page->selectWeek();
            page->show();
            const QLabel* prompt = page->findChild<QLabel*>("labPrompt");
            ASSERT_NE(prompt, nullptr);
            QTextDocument paragraph;
            paragraph.setDefaultFont(prompt->font());
            paragraph.setDocumentMargin(0);
            paragraph.setHtml(prompt->text());
            paragraph.setTextWidth(prompt->contentsRect().width());
            paragraph.size();  // lays it out
            int highlighted = 0;
            for (QTextBlock block = paragraph.begin(); block.isValid(); block = block.next()) {
                for (auto part = block.begin(); !part.atEnd(); ++part) {
                    const QTextFragment fragment = part.fragment();
                    if (fragment.charFormat().foreground().color() != QColor(76, 213, 240)) continue;
                    ++highlighted;
                    const QTextLayout* layout = block.layout();
                    const int first = fragment.position() - block.position();
                    const int last = first + fragment.length() - 1;
                    for (int i = 0; i < layout->lineCount(); ++i) {
                        const int start = layout->lineAt(i).textStart();
                        if (start <= first || start > last) continue;
                        EXPECT_TRUE(block.text().at(start - 1).isSpace())
                            << page->objectName().toStdString() << ": \"" << fragment.text().toStdString()
                            << "\" breaks before \"" << block.text().mid(start, last + 1 - start).toStdString()
                            << "\" in \"" << block.text().toStdString() << "\"";
                    }
                }
            }
            EXPECT_GT(highlighted, 0) << page->objectName().toStdString();
        }
    }
}

// A chart's tip joins a grade and its share as the day grade bar's line does in the language:
// "较差：19%" beside "优秀：…" in Chinese and Japanese, "Poor: 19%" in English.
TEST_P(PastDayReview, TheChartTipsJoinGradeAndShareAsTheGradeLineDoes) {
    const QString line = QCoreApplication::translate("GradeBar", "Excellent: %1% Good: %2% Poor: %4%");
    const QString excellent = QCoreApplication::translate("GradeBar", "Excellent");
    ASSERT_TRUE(line.startsWith(excellent)) << line.toStdString();
    const QString colon = line.mid(excellent.size(), line.indexOf(QLatin1String("%1")) - excellent.size());
    std::map<int, QJsonObject> days;
    for (int back = 1; back <= 7; ++back) {
        QJsonObject day = postureDay(500, 300, 200, 300, 200, 150);
        day.insert("attentionInfo", attentionDay(500, 300, 200)["attentionInfo"]);
        day.insert("fatigueInfo", fatigueDay(400, 300, 200, 100, 27)["fatigueInfo"]);
        days[back] = day;
    }
    writeRecords(days);

    PastDayAttentionWgt attention;
    attention.setWeekRecords(lastWeek(), previousWeek());
    attention.selectWeek();
    attention.show();
    auto* pie = attention.findChild<PastDayGradeBar*>("widgetPieChart");
    pie->grab();
    pointAtSlice(pie, 0);
    const QString pieTip = pie->findChild<QLabel*>()->text();
    EXPECT_TRUE(pieTip.startsWith(excellent + colon)) << pieTip.toStdString() << " | " << line.toStdString();

    PastDayFatigueData fatigue;
    fatigue.setWeekRecords(lastWeek(), previousWeek());
    fatigue.selectWeek();
    fatigue.show();
    auto* bars = fatigue.findChild<PastDayFatiguebar*>("widgetPieChart");
    bars->grab();
    QMouseEvent move(QEvent::MouseMove, bars->bars()[0].rect.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bars, &move);
    QTextDocument barTip;
    barTip.setHtml(bars->findChild<QLabel*>()->text());
    EXPECT_TRUE(barTip.toPlainText().startsWith(bars->bars()[0].tip + colon))
        << barTip.toPlainText().toStdString() << " | " << line.toStdString();
}

// The fatigue chart's legend spreads its entries evenly over its rows: a last grade alone on a
// second row (重度疲劳 under three others in Chinese) reads as cut off from the rest.
TEST_P(PastDayReview, TheFatigueLegendSpreadsItsEntriesEvenlyOverItsRows) {
    std::map<int, QJsonObject> days;
    for (int back = 1; back <= 7; ++back) days[back] = fatigueDay(400, 300, 200, 100, 27);
    writeRecords(days);
    PastDayFatigueData page;
    page.setWeekRecords(lastWeek(), previousWeek());
    page.selectWeek();
    page.show();
    auto* chart = page.findChild<PastDayFatiguebar*>("widgetPieChart");
    chart->grab();
    std::map<double, int> entriesByRow;
    for (const QVariant& drawn : chart->property("paintedTexts").toList()) {
        const QVariantMap text = drawn.toMap();
        if (text.value("flags").toInt() == static_cast<int>(Qt::AlignLeft | Qt::AlignTop))
            ++entriesByRow[text.value("box").toRectF().top()];
    }
    ASSERT_FALSE(entriesByRow.empty());
    int fewest = 4, most = 0;
    for (const auto& [top, entries] : entriesByRow) {
        fewest = std::min(fewest, entries);
        most = std::max(most, entries);
    }
    EXPECT_LE(most - fewest, 1) << entriesByRow.size() << " rows";
}

INSTANTIATE_TEST_SUITE_P(Languages, PastDayReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
