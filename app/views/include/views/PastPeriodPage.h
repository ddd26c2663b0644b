#pragma once
// What the five 7/30-day report pages share: the week/month switch (two checkable buttons in an
// exclusive group, ids 0 and 1), the period lists the report area hands in, and the rule that a
// page shows a period only when one of its buttons becomes checked. Storing new lists shows
// nothing; selecting the week again when it is already checked changes nothing either.

#include <QList>
#include <QWidget>
#include <memory>

#include "engine/DayRecord.h"

class QButtonGroup;
class QPushButton;

class PastPeriodPage : public QWidget {
    Q_OBJECT

public:
    enum Period { Week = 0, Month = 1 };

    ~PastPeriodPage() override;

    // The last 7 days and the 7 before them, oldest first (the earlier week is kept, not shown).
    void setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek);
    // The last 30 days, oldest first.
    void setMonthRecords(const QList<DayRecord>& lastMonth);
    // Checks the week button: a toggle, and a new computation, only when it was not checked.
    void selectWeek();

public slots:
    void onBtnGroupToggled(int id, bool checked);

protected:
    explicit PastPeriodPage(QWidget* parent);

    // Called once the form is built. In Spanish the switch is widened: the week button moves to
    // spanishWeekX, both buttons become 90 wide and the month button overlaps it by one pixel.
    void setUpPeriodSwitch(QPushButton* week, QPushButton* month, int spanishWeekX);
    virtual void showPeriod(const QList<DayRecord>& days, Period period) = 0;

private:
    std::unique_ptr<QButtonGroup> m_buttons;
    QPushButton* m_weekButton = nullptr;
    QList<DayRecord> m_lastWeek;
    QList<DayRecord> m_previousWeek;
    QList<DayRecord> m_lastMonth;
};
