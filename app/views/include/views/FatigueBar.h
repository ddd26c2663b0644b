#pragma once
// Today's timeline of one metric: a stacked column per half hour (or per hour), split into the
// shares of the metric's grades, time labels under the baseline, a centred legend at the bottom
// and, under the mouse, a tool tip with the column's percentages. It draws what it was last
// given and keeps no statistics; every paint rebuilds the hover areas the mouse is tested on.

#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "engine/HalfHourSlot.h"

class QLabel;

// One drawn column.
struct FatigueBarArea {
    QPoint topLeft;      // left edge, top of the highest segment
    QPoint bottomRight;  // left edge + column width, baseline
    // Tool-tip percentages, best grade first, rounded to add up to 100 (countPercents); [2] is 0
    // with three grades.
    int share[4] = {0, 0, 0, 0};
};

// The frame the timeline charts draw their columns in: margins of 20 left and right, 30 on top
// and 50 under the baseline; the columns side by side without gaps.
struct ColumnFrame {
    static constexpr int kLeft = 20;
    static constexpr int kRight = 20;
    static constexpr int kTop = 30;
    static constexpr int kBottom = 50;

    ColumnFrame(QSize size, int columns)
        : baseline(size.height() - kBottom),
          plotHeight(size.height() - kTop - kBottom),
          columnWidth((size.width() - kLeft - kRight) / columns) {}
    int left(int column) const { return kLeft + column * columnWidth; }

    int baseline;
    int plotHeight;
    int columnWidth;
};

class FatigueBar : public QWidget {
public:
    explicit FatigueBar(QWidget* parent = nullptr);
    ~FatigueBar() override;

    // One colour and one grade word per grade, best first; three or four of each. No repaint.
    void setLegend(const QList<QColor>& colours, const QStringList& labels);
    // Columns from `first` to `last` (at least four, which start earlier when they would run past
    // the day's last slot); `hourly` labels the axis in whole hours.
    void setData(const HalfHourSeries& series, int first, int last, bool hourly);

    int first() const { return m_first; }
    int last() const { return m_last; }
    int columns() const { return m_columns; }
    bool hourly() const { return m_hourly; }
    const HalfHourSeries& slotData() const { return m_slots; }
    // The columns drawn by the last paint.
    const QVector<FatigueBarArea>& areas() const { return m_areas; }
    QLabel* tipLabel() const { return m_tipLabel; }
    QLabel* pointerLabel() const { return m_pointerLabel; }

    // The quotient a / b truncated, but 1 for a quotient strictly between 0 and 1.
    static int sharePercent(qint64 a, qint64 b);
    // The axis labels at the column boundaries, by position from the first column; every other
    // one beyond 12 columns.
    static QVector<QPair<int, QString>> axisLabels(int first, int columns, bool hourly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTip(const FatigueBarArea& area);
    void hideTip();

    int m_first = 0;
    int m_last = 0;
    int m_columns = 0;
    bool m_hourly = false;
    HalfHourSeries m_slots;
    QList<QColor> m_colours;
    QStringList m_labels;
    QVector<FatigueBarArea> m_areas;
    QLabel* m_tipLabel;
    QLabel* m_pointerLabel;
};

// The first and the last slot that holds data by the given test; size - 1 and 0 when none does.
using SlotTest = bool (*)(const HalfHourSlot&);
int firstSlotWhere(const HalfHourSeries& series, SlotTest holdsData);
int lastSlotWhere(const HalfHourSeries& series, SlotTest holdsData);

// The first and the last slot whose slack, good or excellent count is not 0 (slightCount is not
// looked at); size - 1 and 0 when there is none.
int firstNonEmptySlot(const HalfHourSeries& series);
int lastNonEmptySlot(const HalfHourSeries& series);

// What a detail page hands its chart of today: the span of slots with data, drawn per half hour
// up to 12 half hours and per hour beyond (24 hourly sums); the current half hour when no slot
// has data. `firstOf` / `lastOf` decide which slots hold data.
struct DayTimeline {
    HalfHourSeries series;
    int first = 0;
    int last = 0;
    bool hourly = false;
};
using SlotFinder = int (*)(const HalfHourSeries&);
DayTimeline dayTimeline(const HalfHourSeries& series, int currentHalfHour, SlotFinder firstOf = firstNonEmptySlot,
                        SlotFinder lastOf = lastNonEmptySlot);

// Legend, then data.
void showDayTimeline(FatigueBar* bar, const QList<QColor>& colours, const QStringList& labels,
                     const DayTimeline& timeline);

// Colours of the three-grade metrics (attention, distance, posture), best first.
QList<QColor> threeGradeColours();
