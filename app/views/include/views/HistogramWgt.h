#pragma once
// Histogram of a past period's PC use: one bar per day (its minutes), a grid with hour labels, the
// day labels under the bars, an orange line at the period's average with a small legend in the top
// right corner, and a tool tip with the day and its duration for the bar under the pointer.
// Leaving the widget does not hide the tool tip; the next move over it that hits no bar does.

#include <QList>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

class PaintedTexts;
class QLabel;

struct HistogramBar {
    QString label;
    int minutes = 0;
    QRect rect;
};

class HistogramWgt : public QWidget {
    Q_OBJECT

public:
    explicit HistogramWgt(QWidget* parent = nullptr);
    ~HistogramWgt() override;

    // One label and one value per day, oldest first; an average of 0 or less means none.
    void setData(const QStringList& labels, const QList<int>& minutes, int average);
    // Drawn under the legend's title; shown at the next paint.
    void setAverageText(const QString& text);
    // A number of minutes as the legend and the tips spell it, hours and minutes joined as the
    // language writes them.
    static QString durationText(int minutes);

    const QStringList& labels() const { return m_labels; }
    const QList<int>& minutes() const { return m_minutes; }
    int average() const { return m_average; }
    // What the last paint drew.
    struct Painted {
        int yMax = 0;
        float scale = 0.0f;
        QStringList gridLabels;   // bottom up
        QList<int> labelledDays;  // indexes of the days with a label under their bar
        bool averageLine = false;
        bool legend = false;
    };
    const Painted& painted() const { return m_painted; }
    const QVector<HistogramBar>& bars() const { return m_bars; }
    QLabel* tipLabel() const { return m_tipLabel; }
    const QString& averageText() const { return m_averageText; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void drawLegend(QPainter& painter, PaintedTexts& texts);
    void showTip(const HistogramBar& bar);

    QList<int> m_minutes;
    QStringList m_labels;
    int m_average = 0;
    QString m_averageText;
    QVector<HistogramBar> m_bars;
    QLabel* m_tipLabel;
    Painted m_painted;
};
