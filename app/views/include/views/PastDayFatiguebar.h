#pragma once
// Bar chart of a past period's fatigue levels: one bar per level, its height the level's share,
// the level word under each bar, a legend under the axis and, for the bar under the pointer, a tool
// tip with the level's description and percentage. The shares are taken as whole percents and the
// first level is the remainder of the others, so the percentages add up to 100; a period without
// data (every share 0) draws no bar. Leaving the chart does not hide the tool tip; the next move
// over the chart that hits no bar does.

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
    int percent = 0;  // the level's whole percent
    QRect rect;       // x, top, width 35, height baseline - top
};

class PastDayFatiguebar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBarWidth = 35;

    explicit PastDayFatiguebar(QWidget* parent = nullptr);
    ~PastDayFatiguebar() override;

    // One share, colour, word and description per level, best first; the first share passed is
    // only looked at to tell a period without data.
    void setData(const QList<float>& shares, const QList<QColor>& colours, const QStringList& labels,
                 const QStringList& tips);

    // The whole percent of each level, adding up to 100 (all 0 without data).
    const QList<int>& percents() const { return m_percents; }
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
    QList<int> m_percents;
    QList<QColor> m_colours;
    QStringList m_labels;
    QStringList m_tips;
};
