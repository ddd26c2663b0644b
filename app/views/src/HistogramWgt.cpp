/*
 * Draws one bar of minutes per labelled day on a grid marked in hours, with day labels, an
 * optional average line and legend, and a hover tip showing the day and its duration. setData
 * stores the series and repaints. setAverageText only stores the legend's value, which appears on
 * the next paint. paintEvent rebuilds m_bars, which mouseMoveEvent searches, and records what it
 * drew in m_painted.
 */
#include "views/HistogramWgt.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "views/ChartFont.h"
#include "views/ChartTip.h"
#include "views/PaintedTexts.h"

namespace {

constexpr int kFontPx = 10;
constexpr int kLegendTitlePx = 12;
constexpr int kLegendValuePx = 14;
constexpr int kWidestBar = 41;
constexpr int kNarrowerPerDay = 3;
constexpr int kNarrowestBar = 10;
constexpr int kDefaultRange = 480;
constexpr int kRangeStep = 180;  // three hours: the grid's four lines fall on whole hours
constexpr int kGridLines = 4;
constexpr int kMonthDays = 30;
constexpr int kLabelEveryDays = 7;
constexpr int kLegendRight = 40;
const QColor kBar(75, 209, 235);
const QColor kAverage(255, 130, 50);
const QColor kAxis(102, 102, 102);
const QColor kGrid(204, 204, 204);
const QColor kHourText(102, 100, 102);
const QColor kLegendText(116, 116, 116);
const char* const kTipStyle =
    "background:rgb(255,255,255);border:1px solid rgb(219,219,219);border-radius:5px;font-size:14px;"
    "\t\tcolor:rgb(116,116,116);padding-left:4px;padding-right:4px;padding-top:3px;padding-bottom:5px;";

QFont legendFont(int pixelSize) {
    QFont font;
    // The legend's font family follows the global UI language index.
    switch (gLanguageIndex) {
    case UiLanguage::TraditionalChinese: font.setFamily(QStringLiteral("Microsoft YaHei")); break;
    case UiLanguage::Japanese: font.setFamily(QStringLiteral("Yu Gothic UI")); break;
    case UiLanguage::Spanish: font.setFamily(QStringLiteral("Segoe UI")); break;
    default: font.setFamily(QStringLiteral("FZLanTingHeiS-DB1-GB")); break;
    }
    font.setPixelSize(pixelSize);
    return font;
}

QPen linePen(const QColor& colour, int width) {
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

HistogramWgt::HistogramWgt(QWidget* parent) : QWidget(parent), m_tipLabel(new QLabel(this)) {
    resize(500, 570);
    m_tipLabel->hide();
    setMouseTracking(true);
}

HistogramWgt::~HistogramWgt() = default;

void HistogramWgt::setData(const QStringList& labels, const QList<int>& minutes, int average) {
    m_labels = labels;
    m_minutes = minutes;
    m_average = average;
    update();
}

void HistogramWgt::setAverageText(const QString& text) { m_averageText = text; }

void HistogramWgt::paintEvent(QPaintEvent*) {
    PaintedTexts texts(*this);
    m_bars.clear();
    m_painted = Painted();
    // With no minutes or no labels, nothing is drawn and the hover list stays empty; the check
    // also keeps n at least 1 for the division below.
    if (m_minutes.isEmpty() || m_labels.isEmpty()) return;
    QPainter painter(this);

    const int w = width();
    const int h = height();
    const int labelX = w / 20;
    const int plotLeft = w / 20 + 10;
    const int plotWidth = w - 2 * plotLeft;
    const int baseline = h - 40;
    const int plotHeight = h - 120;
    const int n = m_labels.size();
    // Bars shrink 3 px per extra day: 7 days give 41 - 18 = 23 px, 14 days give 2 px, and 15 or
    // more days go negative and fall back to 10 px.
    int barWidth = kWidestBar - (n - 1) * kNarrowerPerDay;
    if (barWidth < 0) barWidth = kNarrowestBar;
    const int columnWidth = plotWidth / n;

    // If every value is zero or negative, a 480-minute range is used instead and the average line
    // is suppressed.
    int yMax = *std::max_element(m_minutes.begin(), m_minutes.end());
    bool defaulted = false;
    if (yMax < 1) {
        yMax = kDefaultRange;
        defaulted = true;
    }
    // Rounds up to the next multiple of 180: 200 becomes 360 and 480 becomes 540, while 360 stays
    // 360.
    if (yMax % kRangeStep != 0) yMax = (yMax + kRangeStep) / kRangeStep * kRangeStep;
    const float scale = static_cast<float>(plotHeight) / static_cast<float>(yMax);
    m_painted.yMax = yMax;
    m_painted.scale = scale;

    const QFont font = chartFont(kFontPx);
    painter.setFont(font);
    for (int i = 0; i < kGridLines; ++i) {
        // Four lines at 0, one third, two thirds and the full range. Because the range is a
        // multiple of 180, each step is whole hours; 540 gives labels 0, 3, 6, 9.
        const int v = i * yMax / 3;
        const int y = static_cast<int>(static_cast<float>(v) * scale);
        painter.setPen(linePen(i == 0 ? kAxis : kGrid, 1));
        painter.drawLine(plotLeft, baseline - y, plotLeft + plotWidth, baseline - y);
        painter.setPen(kHourText);
        const QString hours = QString::number(v / 60);
        texts.draw(painter, QRect(labelX, baseline - y - 5, 10, 10), Qt::AlignCenter, hours);
        m_painted.gridLabels.append(hours);
    }

    drawLegend(painter, texts);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    for (int j = 0; j < n; ++j) {
        // Below 0 is no use at all: no bar runs down from the axis.
        const int m = std::max(0, m_minutes.value(j));
        const int centre = plotLeft + j * columnWidth + columnWidth / 2;
        const int barX = centre - barWidth / 2;
        // Bar heights are truncated to whole pixels after scaling.
        const int barHeight = static_cast<int>(static_cast<float>(m) * scale);
        const QRect bar(barX, baseline - barHeight, barWidth, barHeight);
        painter.fillRect(bar, kBar);
        m_bars.append({m_labels[j], m, bar});

        // With exactly 30 days, only days 1, 8, 15, 22 and 29 are labelled. For day 0, (0 - 1) % 7
        // is -1 in C++, so it is skipped too.
        if (n == kMonthDays && (j - 1) % kLabelEveryDays != 0) continue;
        const int t = metrics.horizontalAdvance(m_labels[j]);
        // A label wider than its bar gets a box of the label's width, centred on the bar.
        const QRect box =
            t < barWidth ? QRect(barX, baseline, barWidth, 15) : QRect(barX - (t - barWidth) / 2, baseline, t, 15);
        painter.setPen(kAxis);
        texts.draw(painter, box, Qt::AlignCenter, m_labels[j]);
        m_painted.labelledDays.append(j);
    }

    // The average line needs a range taken from the data and a positive average.
    if (!defaulted && m_average > 0) {
        const int a = static_cast<int>(static_cast<float>(m_average) * scale);
        painter.setPen(linePen(kAverage, 2));
        painter.drawLine(plotLeft, baseline - a, plotLeft + plotWidth, baseline - a);
        m_painted.averageLine = true;
    }
}

void HistogramWgt::drawLegend(QPainter& painter, PaintedTexts& texts) {
    // The legend appears only for a positive average. The title sits 40 px from the right edge,
    // with its swatch 15 px to its left and the value line below.
    if (m_average <= 0) return;
    m_painted.legend = true;
    const int w = width();
    painter.setPen(kLegendText);

    const QFont titleFont = legendFont(kLegendTitlePx);
    painter.setFont(titleFont);
    const QString title = tr("Average PC Time");
    const QFontMetrics titleMetrics(titleFont);
    const int t = titleMetrics.horizontalAdvance(title + QLatin1Char(' '));
    const int f = titleMetrics.height();
    const int titleX = w - kLegendRight - t;
    painter.fillRect(QRect(titleX - 15, 12, 10, 10), kAverage);
    texts.draw(painter, QRect(titleX, 10, t, f), Qt::AlignLeft | Qt::AlignTop, title);

    const QFont valueFont = legendFont(kLegendValuePx);
    painter.setFont(valueFont);
    const QFontMetrics valueMetrics(valueFont);
    const int t2 = valueMetrics.horizontalAdvance(m_averageText + QLatin1Char(' '));
    texts.draw(painter, QRect(w - kLegendRight - t2, 20 + f - 3, t2, valueMetrics.height()),
               Qt::AlignLeft | Qt::AlignTop, m_averageText);
}

void HistogramWgt::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->pos();
    for (const HistogramBar& bar : m_bars) {
        // The first bar containing the point wins; if no bar contains it, the tip is hidden.
        if (strictlyInside(bar.rect, p)) {
            showTip(bar);
            return;
        }
    }
    m_tipLabel->hide();
}

QString HistogramWgt::durationText(int minutes) {
    QString text;
    // For example 135 gives "2hr15min", 45 gives "45min" and 60 gives "1hr0min".
    if (minutes >= 60) text = tr("%1hr").arg(minutes / 60);
    return text + tr("%1min").arg(minutes % 60);
}

void HistogramWgt::showTip(const HistogramBar& bar) {
    m_tipLabel->setText(QStringLiteral("<p style='line-height:20px;'>") +
                        tr("%1 <br/>Duration: %2</p>").arg(bar.label, durationText(bar.minutes)));
    m_tipLabel->setStyleSheet(QString::fromLatin1(kTipStyle));
    m_tipLabel->adjustSize();
    m_tipLabel->move(keepTipInside(tipAboveBar(bar.rect, m_tipLabel->size()), m_tipLabel->size(), size(), false));
    m_tipLabel->show();
}
