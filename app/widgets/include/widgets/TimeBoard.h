#pragma once
// A square dial showing a percentage: a 272-degree arc open at the bottom, the value arc over it,
// a round picture in the middle and an indicator that turns with the value.

#include <QFont>
#include <QLabel>
#include <QString>

class TimeBoard : public QLabel {
public:
    explicit TimeBoard(QWidget* parent = nullptr);
    ~TimeBoard() override;

    // Ignored unless 0 <= value <= maximum and maximum > 0.
    void setValue(int value, int maximum);

    int percent() const { return m_percent; }

    // The value arc's span in sixteenths of a degree (negative: clockwise).
    static int valueSpan(int percent) { return percent * -4352 / 100; }
    // The indicator's clockwise turn in degrees.
    static double indicatorAngle(int percent) { return 44 + percent * 2.72; }

    struct Geometry {
        int ringWidth;  // R
        int half;
        int innerRadius;  // Q
        QRect arcSquare;
    };
    static Geometry geometryFor(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Never called by a paint step; kept for a dial with ticks.
    void drawTicks(QPainter& painter);

    int m_percent = 0;
    int m_value = 0;
    int m_maximum = 100;
    int m_side = 0;
    int m_height = 0;
    int m_ringWidth = 0;
    int m_innerRadius = 0;
};

// The work-time gauge's value out of 1440 for a day's minutes of work: the first 8 hours fill two
// thirds of the dial, hours 8 to 24 the last third.
constexpr int kWorkTimeGaugeMaximum = 1440;
int workTimeGaugeValue(int minutes);

// The work time as a gauge of this width shows it in its inner disc: digits of largestDigitsPx, or
// smaller (down to 24 px) until the text fits inside the disc with 12 px left free on either side.
// hourUnit follows the hours as given (a caller that wants a space adds it).
QString fittedWorkTimeText(int minutes, const QString& hourUnit, const QString& minuteUnit, const QFont& font,
                           int gaugeWidth, int largestDigitsPx);
