/*
 * Shows each day's work time in a histogram for the chosen week or month, with the average of the
 * days that have work time passed along as the histogram's average. The period itself plays no
 * part; only the list of days differs.
 */
#include "views/PastDaysWgt.h"

#include "core/StartupValues.h"
#include "core/TextHelpers.h"
#include "views/HistogramWgt.h"
#include "ui_PastDaysWgt.h"

namespace {
constexpr int kSpanishWeekX = 505;
}  // namespace

PastDaysWgt::PastDaysWgt(QWidget* parent) : PastPeriodPage(parent), ui(std::make_unique<Ui::PastDaysWgt>()) {
    ui->setupUi(this);
    setUpPeriodSwitch(ui->btnPast7Days, ui->btnPast30Days, kSpanishWeekX);
}

PastDaysWgt::~PastDaysWgt() = default;

// Days with zero or negative work time are skipped. For example, 120, 0 and 60 give 180 / 2 = 90.
int PastDaysWgt::averageWorkTime(const QList<DayRecord>& days) {
    int sum = 0;
    int used = 0;
    for (const DayRecord& day : days) {
        if (day.workTime <= 0) continue;
        sum += day.workTime;
        ++used;
    }
    return used == 0 ? 0 : sum / used;
}

void PastDaysWgt::showPeriod(const QList<DayRecord>& days, Period) {
    // An empty list leaves the histogram and labels exactly as they were.
    if (days.isEmpty()) return;
    const int average = averageWorkTime(days);
    ui->labelAverageWorkTime->hide();
    ui->labelTimeTag->hide();
    ui->labelTimeIncreased->hide();
    // With no worked day the bars are still drawn, with average 0, and no new average text is set.
    if (average == 0) {
        updateHistogram(days, 0);
        return;
    }
    ui->widgetHistogram->setAverageText(HistogramWgt::durationText(average));
    updateHistogram(days, average);
}

void PastDaysWgt::updateHistogram(const QList<DayRecord>& days, int average) {
    QStringList labels;
    QList<int> minutes;
    // Every day gets a bar, zero days included, so labels and values stay aligned by index.
    for (const DayRecord& day : days) {
        labels.append(shortDayText(day.date, gLanguageIndex));
        minutes.append(day.workTime);
    }
    ui->widgetHistogram->setData(labels, minutes, average);
}
