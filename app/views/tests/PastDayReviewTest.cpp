// Pictures of the 7/30-day attention, distance and posture pages in every language for a reviewer
// (build/review/views/), each with a pie tool tip showing, and checks that every text fits (and
// that English shows no CJK text).
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "ReportTestSupport.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, PastDayReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
