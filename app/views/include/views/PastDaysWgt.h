#pragma once
// Page 1 of the report area: the PC use of the last 7 or 30 days, one histogram bar per day with
// the average use of the days that had any.

#include <memory>

#include "views/PastPeriodPage.h"

namespace Ui {
class PastDaysWgt;
}

class PastDaysWgt : public PastPeriodPage {
    Q_OBJECT

public:
    explicit PastDaysWgt(QWidget* parent = nullptr);
    ~PastDaysWgt() override;

    // Mean minutes of the days with use (workTime above 0), truncated; 0 when no day had use.
    static int averageWorkTime(const QList<DayRecord>& days);

protected:
    void showPeriod(const QList<DayRecord>& days, Period period) override;

private:
    void updateHistogram(const QList<DayRecord>& days, int average);

    std::unique_ptr<Ui::PastDaysWgt> ui;
};
