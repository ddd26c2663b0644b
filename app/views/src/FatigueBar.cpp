/*
 * Draws a day's fatigue grades as stacked columns, one per half hour or per hour, with a time
 * axis, a colour legend and a hover tip giving each grade's share. setLegend and setData supply
 * colours, labels and the series; showDayTimeline calls both. paintEvent rebuilds m_areas, the
 * column rectangles that mouseMoveEvent searches to place the tip. The free functions find the
 * first and last slots with data and, in dayTimeline, merge half hours into hours when the span
 * grows past twelve.
 */
#include "views/FatigueBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "engine/SharePercents.h"
#include "views/ChartFont.h"
#include "views/PaintedTexts.h"

namespace {

// Even one slot of data gets at least four columns, so bars keep a sensible width.
constexpr int kMinimumColumns = 4;
constexpr int kHoursPerDay = 24;
// Above 12 columns only every other axis label is drawn.
constexpr int kAllLabelsUpToColumns = 12;
constexpr int kAxisFontPx = 10;
constexpr int kLegendFontPx = 12;
constexpr int kSwatchPx = 10;
constexpr int kLegendGap = 35;
constexpr int kLegendStep = 45;
// A nonzero share always shows at least 5 px tall.
constexpr int kSegmentMinimumPx = 5;
constexpr int kTipGap = 5;
const QSize kPointerSize(16, 17);

QString tipStyle(int radius) {
    return QStringLiteral(
               "background:rgb(255,255,255);border:1px solid rgb(219,219,219);border-radius:%1px;"
               "font-size:12px;\t\tcolor:rgba(0,0,0,0.6);padding-left:8px;padding-right:7px;"
               "padding-top:8px;padding-bottom:7px;")
        .arg(radius);
}

// Tests only the slack, good and excellent counts; slightCount does not make a slot count as
// holding data.
bool hasThreeGradeCounts(const HalfHourSlot& slot) {
    return slot.slackCount + slot.goodCount + slot.excellentCount != 0;
}

}  // namespace

// The widget filters its own events so that leaving it hides the tip.
FatigueBar::FatigueBar(QWidget* parent)
    : QWidget(parent), m_tipLabel(new QLabel(this)), m_pointerLabel(new QLabel(this)) {
    m_pointerLabel->setStyleSheet(QStringLiteral("border-image: url(:/TorvexSenzo/Resources/Img/hover.png);"));
    m_pointerLabel->resize(kPointerSize);
    m_pointerLabel->hide();
    // The tip's padding is in its style from the start, so that the first tip is sized with it;
    // it stays hidden until the first hover.
    m_tipLabel->setStyleSheet(tipStyle(0));
    m_tipLabel->hide();
    setMouseTracking(true);
    installEventFilter(this);
}

FatigueBar::~FatigueBar() = default;

void FatigueBar::setLegend(const QList<QColor>& colours, const QStringList& labels) {
    m_colours = colours;
    m_labels = labels;
}

void FatigueBar::setData(const HalfHourSeries& series, int first, int last, bool hourly) {
    m_columns = std::max(last - first + 1, kMinimumColumns);
    // The columns added to reach the minimum go before the data once they would run past the
    // day's last slot: the axis never reads beyond 24:00.
    const int dayEnd = hourly ? kHoursPerDay : kHalfHourSlotsPerDay;
    // Example: half-hourly with first = 46 and last = 47 gives 4 columns. Since 46 + 4 > 48,
    // m_first becomes 44 and the columns show slots 44 to 47.
    m_first = first + m_columns > dayEnd ? std::max(0, dayEnd - m_columns) : first;
    m_last = last;
    m_hourly = hourly;
    m_slots = series;
    m_areas.clear();
    update();
}

// Any share strictly between 0 and 1 percent rounds up to 1, so a rare grade still shows. For
// example, 100 / 300 gives 1.
int FatigueBar::sharePercent(qint64 a, qint64 b) {
    const double quotient = static_cast<double>(a) / b;
    if (quotient > 0.0 && quotient < 1.0) return 1;
    return static_cast<int>(quotient);
}

// Emits columns + 1 labels, one per column boundary. For half hours an even k reads "k/2:00" and
// an odd one "k/2:30", so 15 gives "7:30".
QVector<QPair<int, QString>> FatigueBar::axisLabels(int first, int columns, bool hourly) {
    QVector<QPair<int, QString>> labels;
    for (int k = first; k <= first + columns; ++k) {
        const int position = k - first;
        if (columns > kAllLabelsUpToColumns && position % 2 != 0) continue;
        const QString text = hourly ? QStringLiteral("%1:00").arg(k)
                                    : (k % 2 == 0 ? QStringLiteral("%1:00") : QStringLiteral("%1:30")).arg(k / 2);
        labels.append({position, text});
    }
    return labels;
}

void FatigueBar::paintEvent(QPaintEvent* /*event*/) {
    PaintedTexts texts(*this);
    // Nothing is drawn until setLegend and setData have given colours, labels and a series.
    if (m_columns == 0 || m_colours.isEmpty() || m_labels.isEmpty() || m_slots.isEmpty()) return;
    m_areas.clear();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const ColumnFrame frame(size(), m_columns);
    const int baseline = frame.baseline;
    const int plotHeight = frame.plotHeight;
    const int columnWidth = frame.columnWidth;
    // With four colours the slight count gets its own segment; with three it is left out.
    const bool fourGrades = m_colours.size() == 4;

    for (int c = 0; c < m_columns; ++c) {
        const int index = m_first + c;
        // Columns outside the series, such as those added before the data, use an empty slot and
        // draw no stack.
        const HalfHourSlot slot = index >= 0 && index < m_slots.size() ? m_slots[index] : HalfHourSlot{};
        const int left = frame.left(c);
        // 64-bit: a damaged count times 100 must not wrap around; below 0 it counts as 0.
        qint64 total = 0;
        for (int count : {slot.slackCount, slot.slightCount, slot.goodCount, slot.excellentCount})
            total += std::max(0, count);
        const auto percentOf = [](int count, qint64 whole) {
            return std::max(0, sharePercent(count * qint64(100), whole));
        };
        if (slot.seconds > 0) {
            // Shares are taken of the larger of seconds and the summed counts, so no single share
            // exceeds 100 percent.
            const qint64 whole = std::max<qint64>(slot.seconds, total);
            QVector<int> percents{percentOf(slot.excellentCount, whole), percentOf(slot.goodCount, whole)};
            if (fourGrades) percents << percentOf(slot.slightCount, whole);
            percents << percentOf(slot.slackCount, whole);

            FatigueBarArea area;
            if (total > 0) {
                // countPercents always gets four entries, with slight as 0 for three grades, which
                // keeps share[3] as the slack share.
                const QList<int> shares = countPercents(
                    {slot.excellentCount, slot.goodCount, fourGrades ? slot.slightCount : 0, slot.slackCount});
                std::copy(shares.begin(), shares.end(), area.share);
            }
            int top = baseline;
            for (int j = 0; j < percents.size() && j < m_colours.size(); ++j) {
                const double exact = plotHeight * percents[j] / 100.0;
                // The stack runs from the baseline upward: excellent, good, slight when present,
                // then slack.
                const int segment =
                    exact > 0.0 && exact < kSegmentMinimumPx ? kSegmentMinimumPx : static_cast<int>(exact);
                // The stack stops at the top of the plot, whatever the counts say.
                const int segmentTop = std::max(top - segment, ColumnFrame::kTop);
                if (top - segmentTop > 0) {
                    painter.setPen(QPen(QColor(0, 0, 0, 51), 1));
                    painter.setBrush(QBrush(m_colours[j], Qt::SolidPattern));
                    painter.drawRect(left, segmentTop, columnWidth, top - segmentTop);
                }
                top = segmentTop;
            }
            area.topLeft = QPoint(left, top);
            area.bottomRight = QPoint(left + columnWidth, baseline);
            // Only columns with seconds get an area, so columns without data show no tip.
            m_areas.append(area);
        }
        painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(0, baseline, w, baseline);
    }

    const QFont axisFont = chartFont(kAxisFontPx);
    painter.setFont(axisFont);
    painter.setPen(QColor(0, 0, 0, 153));
    const QFontMetrics axisMetrics(axisFont);
    // Labels sit centred on column boundaries, from frame.left(0) to frame.left(m_columns).
    for (const auto& [position, text] : axisLabels(m_first, m_columns, m_hourly)) {
        const int width = axisMetrics.horizontalAdvance(text);
        // The text's baseline one line under the axis.
        const int top = baseline + axisMetrics.height() - axisMetrics.ascent();
        texts.draw(painter, QRectF(frame.left(position) - width / 2, top, width, axisMetrics.height()),
                   Qt::AlignLeft | Qt::AlignTop, text);
    }

    const QFont legendFont = chartFont(kLegendFontPx);
    painter.setFont(legendFont);
    const QFontMetrics legendMetrics(legendFont);
    QVector<int> labelWidths;
    int totalWidth = 0;
    for (const QString& label : m_labels) {
        labelWidths << legendMetrics.horizontalAdvance(label + QLatin1Char(' '));
        totalWidth += labelWidths.last() + 10;
    }
    // Each label adds its width plus 10 px for the swatch, and the gaps between labels add 35 px
    // each, which keeps the legend centred.
    totalWidth += (m_labels.size() - 1) * kLegendGap;
    const int startX = (w - totalWidth) / 2;
    const int y = h - 20;
    int widthsBefore = 0;
    for (int n = 0; n < m_labels.size() && n < m_colours.size(); ++n) {
        // The 45 px step per item equals the 35 px gap plus the 10 px swatch counted in
        // totalWidth.
        const int x = startX + kLegendStep * n + widthsBefore;
        painter.setPen(m_colours[n]);
        painter.setBrush(QBrush(m_colours[n], Qt::SolidPattern));
        painter.drawRect(x, y, kSwatchPx, kSwatchPx);
        painter.setPen(QColor(116, 116, 116));
        const int textHeight = legendMetrics.height();
        texts.draw(painter, QRect(x + 15, y - (textHeight - 10) / 2 - 1, labelWidths[n], textHeight),
                   Qt::AlignLeft | Qt::AlignTop, m_labels[n]);
        widthsBefore += labelWidths[n];
    }
}

void FatigueBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->pos();
    // The first area spanning the pointer's x decides: inside its height the tip shows, above it
    // the tip hides. Outside every column the tip is left as it was.
    for (const FatigueBarArea& area : m_areas) {
        if (!(area.topLeft.x() < pos.x() && pos.x() < area.bottomRight.x())) continue;
        if (area.topLeft.y() < pos.y() && pos.y() < area.bottomRight.y())
            showTip(area);
        else
            hideTip();
        return;
    }
}

bool FatigueBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Leave) hideTip();
    return QWidget::eventFilter(watched, event);
}

void FatigueBar::showTip(const FatigueBarArea& area) {
    QString text;
    if (m_labels.size() == 4) {
        text = m_labels[0] + QStringLiteral(":  %1%   ").arg(area.share[0]) + m_labels[1] +
               QStringLiteral(":  %1%   ").arg(area.share[1]) + m_labels[2] +
               QStringLiteral(":  %1%   ").arg(area.share[2]) + m_labels[3] +
               QStringLiteral(":  %1%").arg(area.share[3]);
    } else if (m_labels.size() == 3) {
        // With three labels the third reads share[3], because slot 2 of the shares holds the
        // zeroed slight count.
        text = m_labels[0] + QStringLiteral(": %1%   ").arg(area.share[0]) + m_labels[1] +
               QStringLiteral(": %1%   ").arg(area.share[1]) + m_labels[2] + QStringLiteral(": %1%").arg(area.share[3]);
    }
    m_tipLabel->setText(text);
    m_tipLabel->adjustSize();
    // A radius of half the height gives the tip rounded ends; the size comes from adjustSize with
    // the padding already in the style.
    m_tipLabel->setStyleSheet(tipStyle(m_tipLabel->height() / 2));

    const int tipWidth = m_tipLabel->width();
    const int tipHeight = m_tipLabel->height();
    // The tip is centred over the column, then kept inside the widget's left, right and top edges.
    int x = static_cast<int>((area.topLeft.x() + area.bottomRight.x() - tipWidth) / 2.0);
    if (x < 0) x = 0;
    if (x + tipWidth > width()) x = width() - tipWidth;
    int y = area.topLeft.y() - tipHeight - kTipGap;
    if (y < 0) y = 0;
    m_tipLabel->move(x, y);
    m_tipLabel->show();

    // The pointer image hangs just below the tip, centred on the column.
    m_pointerLabel->setGeometry((area.topLeft.x() + area.bottomRight.x() - m_pointerLabel->width()) / 2, y + tipHeight,
                                kPointerSize.width(), kPointerSize.height());
    m_pointerLabel->raise();
    m_pointerLabel->show();
}

void FatigueBar::hideTip() {
    m_tipLabel->hide();
    m_pointerLabel->hide();
}

// With no matching slot this returns the last index and lastSlotWhere returns 0, so the span comes
// out at zero or less.
int firstSlotWhere(const HalfHourSeries& series, SlotTest holdsData) {
    for (int i = 0; i < series.size(); ++i) {
        if (holdsData(series[i])) return i;
    }
    return series.size() - 1;
}

int lastSlotWhere(const HalfHourSeries& series, SlotTest holdsData) {
    for (int i = series.size() - 1; i >= 0; --i) {
        if (holdsData(series[i])) return i;
    }
    return 0;
}

int firstNonEmptySlot(const HalfHourSeries& series) { return firstSlotWhere(series, hasThreeGradeCounts); }

int lastNonEmptySlot(const HalfHourSeries& series) { return lastSlotWhere(series, hasThreeGradeCounts); }

DayTimeline dayTimeline(const HalfHourSeries& series, int currentHalfHour, SlotFinder firstOf, SlotFinder lastOf) {
    DayTimeline timeline{series, firstOf(series), lastOf(series), false};
    const int span = timeline.last - timeline.first + 1;
    // With no data, both ends fall back to the current half hour.
    if (span <= 0) {
        timeline.first = currentHalfHour;
        timeline.last = currentHalfHour;
    }
    // Up to 12 half hours (six hours) are shown as half hours; longer spans are merged into hours.
    if (span <= 12) return timeline;
    // Hour k sums half-hour slots 2k and 2k + 1 field by field.
    HalfHourSeries hours(series.size() / 2);
    for (int k = 0; k < hours.size(); ++k) {
        const HalfHourSlot& a = series[2 * k];
        const HalfHourSlot& b = series[2 * k + 1];
        hours[k] = HalfHourSlot{a.seconds + b.seconds, a.slackCount + b.slackCount, a.slightCount + b.slightCount,
                                a.goodCount + b.goodCount, a.excellentCount + b.excellentCount};
    }
    // The ends are searched again in the hourly series, so they come out in hours.
    return DayTimeline{hours, firstOf(hours), lastOf(hours), true};
}

void showDayTimeline(FatigueBar* bar, const QList<QColor>& colours, const QStringList& labels,
                     const DayTimeline& timeline) {
    bar->setLegend(colours, labels);
    bar->setData(timeline.series, timeline.first, timeline.last, timeline.hourly);
}

// Colours for excellent, good and slack, in the order the stack and the tip use.
QList<QColor> threeGradeColours() { return {QColor(0, 248, 174), QColor(93, 213, 237), QColor(255, 130, 50)}; }
