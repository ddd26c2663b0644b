#pragma once
// Pie chart of a past period's level shares: slices from twelve o'clock running counter-clockwise,
// a centred legend under the pie, and a tool tip with the level and its percentage for the slice
// under the pointer. The first slice is always the remainder of the others; a period without data
// is an empty grey disc. On the posture page the
// last (poor) slice's tool tip is a breakdown of the kinds of poor posture.

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QLabel;

class PastDayGradeBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kPieSide = 201;
    static constexpr int kPieTop = 10;
    static constexpr int kLegendY = kPieTop + kPieSide + 36;
    static constexpr int kHoverCentreY = 100;
    static constexpr int kHoverRadius = 100;

    explicit PastDayGradeBar(QWidget* parent = nullptr);
    ~PastDayGradeBar() override;

    // The first share is only looked at for a period without data (every share 0), which draws an
    // empty grey disc without tool tip. Otherwise each share is taken as its whole percent and the
    // first slice takes what the others leave; the percentages add up to 100.
    void setData(const QList<float>& shares, const QList<QColor>& colours, const QStringList& labels);
    // Head-tilt, bent-over and shoulder-tilt percentages of the period; anything but three values
    // is ignored.
    void setPostureBreakdown(const QList<int>& values);
    // A later period without bad-posture amounts: the poor slice shows its percentage again.
    void clearPostureBreakdown();

    const QList<int>& percents() const { return m_percents; }
    bool noData() const { return m_noData; }
    const QList<int>& angles() const { return m_angles; }
    const QString& breakdown() const { return m_breakdown; }
    QLabel* tipLabel() const { return m_tipLabel; }

    // What the last paint drew: the slices with a span, and the legend.
    struct LegendEntry {
        QRect swatch;
        QRect text;
    };
    const QList<int>& drawnSlices() const { return m_drawnSlices; }
    const QList<LegendEntry>& legend() const { return m_legend; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct HoverSlice {
        int start;
        int end;
    };
    int sliceCount() const;
    static bool sliceMatches(const HoverSlice& slice, int angle);
    void showTip(int index, const QPoint& pointer);

    QLabel* m_tipLabel;
    QStringList m_labels;
    QList<QColor> m_colours;
    QList<int> m_angles;
    QList<int> m_percents;
    QString m_breakdown;
    bool m_noData = true;
    QList<HoverSlice> m_hover;
    QList<int> m_drawnSlices;
    QList<LegendEntry> m_legend;
};
