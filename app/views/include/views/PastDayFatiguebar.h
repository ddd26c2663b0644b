#pragma once
// Bar chart of a past period's fatigue levels: one bar per level, its height the level's share,
// the level word under each bar, a legend under the axis and, for the bar under the pointer, a tool
// tip with the level's description and percentage. The first share is always the remainder of the
// others (a negative remainder gives a bar that is neither drawn nor hovered). Leaving the chart
// does not hide the tool tip; the next move over the chart that hits no bar does.

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QLabel;

struct FatigueLevelBar {
    QString label;
    QString tip;
    int percent = 0;  // share × 100 in single precision, truncated
    QRect rect;       // x, top, width 35, height baseline - top
};

class PastDayFatiguebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 35;

    explicit PastDayFatiguebar(QWidget* parent = nullptr);
    ~PastDayFatiguebar() override;

    // One share, colour, word and description per level, best first; the first share passed is
    // replaced by 1 minus the others.
    void setData(const QList<float>& shares, const QList<QColor>& colours, const QStringList& labels,
                 const QStringList& tips);

    const QList<float>& shares() const { return m_shares; }
    // The bars of the last paint.
    const QVector<FatigueLevelBar>& bars() const { return m_bars; }
    QLabel* tipLabel() const { return m_tipLabel; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showTip(const FatigueLevelBar& bar);

    QVector<FatigueLevelBar> m_bars;
    QLabel* m_tipLabel;
    QList<float> m_shares;
    QList<QColor> m_colours;
    QStringList m_labels;
    QStringList m_tips;
};
