#pragma once
// Timeline chart of a three-grade metric (Excellent, Good, Poor): stacked columns from half-hour
// records, either over a range of slots labelled by the hour or as six 10-minute columns of the
// current hour, with a legend and a tool tip of the three percentages. A column whose slot lies
// outside the given list is empty.

#include <QLabel>
#include <QPair>
#include <QPoint>
#include <QVector>
#include <QWidget>

#include "engine/Clocks.h"
#include "engine/HalfHourSlot.h"

// One drawn column: its three segments from the top (Poor, Good, Excellent).
struct GradeBarArea {
    struct Segment {
        QPoint topLeft;
        QPoint bottomRight;
        int percent = 0;
    };
    Segment poor;
    Segment good;
    Segment excellent;
};

class GradeBar : public QWidget {
    Q_OBJECT

public:
    explicit GradeBar(QWidget* parent = nullptr, const LocalTimeSource& local = systemLocalTime());
    ~GradeBar() override;

    // Range mode: the slots from `first` to `last`, one column each. 10-minute mode: six columns
    // from the list's start, labelled by the current hour.
    void setData(const QVector<HalfHourSlot>& series, int first, int last, bool range);

    int first() const { return m_first; }
    int last() const { return m_last; }
    int columns() const { return m_columns; }
    bool range() const { return m_range; }
    // What the last paint drew: the columns, and the time labels with their x.
    const QVector<GradeBarArea>& areas() const { return m_areas; }
    const QVector<QPair<int, QString>>& timeLabels() const { return m_timeLabels; }
    QLabel* tipLabel() const { return m_tipLabel; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTip(const GradeBarArea& area);

    const LocalTimeSource& m_local;
    int m_first = 0;
    int m_last = 0;
    int m_columns = 6;
    bool m_range = false;
    QVector<HalfHourSlot> m_slots;
    QVector<GradeBarArea> m_areas;
    QVector<QPair<int, QString>> m_timeLabels;
    QLabel* m_tipLabel;
};
