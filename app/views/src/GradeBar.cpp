/*
 * Draws a stacked three-grade bar chart with time labels on the baseline and a centred legend. Its
 * columns are either a range of half-hour slots or six ten-minute columns of the current hour.
 * setData stores the slots and the column span, then schedules a repaint. paintEvent rebuilds
 * m_areas, holding each non-empty column's segment rectangles and percents, and m_timeLabels.
 * mouseMoveEvent searches m_areas, so tips only work after a paint has run.
 */
#include "views/GradeBar.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "views/ChartFont.h"
#include "views/ChartTip.h"
#include "views/FatigueBar.h"
#include "views/PaintedTexts.h"

namespace {

constexpr int kTenMinuteColumns = 6;
constexpr int kSegmentMinimumPx = 5;
constexpr int kFontPx = 13;
constexpr int kSwatch = 10;
constexpr int kLegendStep = 20;
constexpr int kLegendFromBottom = 20;
const QColor kOutline(0, 0, 0, 51);
const QColor kBaseline(102, 100, 102);

QString tipStyle(int radius) {
    return QStringLiteral(
               "background:rgba(255,255,255,1);border-radius:%1px;font-size:14px;font-weight:normal;\t\t"
               "color:rgba(116,116,116,1);padding-left:8px;padding-right:7px;padding-top:5px;padding-bottom:4px;")
        .arg(radius);
}

// A segment's height: a share of the plot, at least 5 pixels when it has any.
int segmentHeight(int plotHeight, int count, int whole) {
    // Integer share of the plot height: with plotHeight 200, count 3 and whole 600 the share is 1,
    // which is raised to 5; a zero count stays 0.
    const int height = plotHeight * count / whole;
    return height > 0 && height < kSegmentMinimumPx ? kSegmentMinimumPx : height;
}

}  // namespace

GradeBar::GradeBar(QWidget* parent, const LocalTimeSource& local)
    : QWidget(parent), m_local(local), m_tipLabel(new QLabel(this)) {
    // Styled from the start so that the first tip is sized with its padding.
    m_tipLabel->setStyleSheet(tipStyle(0));
    m_tipLabel->hide();
    setMouseTracking(true);
}

GradeBar::~GradeBar() = default;

void GradeBar::setData(const QVector<HalfHourSlot>& series, int first, int last, bool range) {
    // In range mode the columns run from first to last inclusive, so first 10 and last 17 give 8
    // columns. Otherwise there are six columns starting at slot 0.
    if (range) {
        m_columns = last - first + 1;
        m_first = first;
        m_last = last;
    } else {
        m_columns = kTenMinuteColumns;
        m_first = 0;
        m_last = series.size();
    }
    m_range = range;
    m_slots = series;
    // Old areas are dropped so a tip cannot point at bars from the previous data before the
    // repaint.
    m_areas.clear();
    update();
}

void GradeBar::paintEvent(QPaintEvent*) {
    // Created before the early return, so even a chart with no columns stores its (empty) text
    // list when it is destroyed.
    PaintedTexts texts(*this);
    if (m_columns <= 0) return;
    m_areas.clear();
    m_timeLabels.clear();
    QPainter painter(this);
    const ColumnFrame frame(size(), m_columns);
    const QList<QColor> colours = threeGradeColours();

    for (int c = 0; c < m_columns; ++c) {
        const int index = m_first + c;
        // Indexes outside the stored slots are drawn as empty slots.
        const HalfHourSlot slot = index >= 0 && index < m_slots.size() ? m_slots[index] : HalfHourSlot{};
        // The slot's seconds are the whole that the counts are shares of. A column with zero
        // seconds draws nothing and gets no hover area.
        const int g = slot.seconds;
        if (g != 0) {
            const int left = frame.left(c);
            const int right = left + frame.columnWidth;
            GradeBarArea area;
            // Segments stack upward from the baseline: excellent at the bottom, then good, then
            // the slack count drawn as poor. The colour index follows the same order.
            GradeBarArea::Segment* segments[] = {&area.excellent, &area.good, &area.poor};
            const int counts[] = {slot.excellentCount, slot.goodCount, slot.slackCount};
            int top = frame.baseline;
            for (int s = 0; s < 3; ++s) {
                const int height = segmentHeight(frame.plotHeight, counts[s], g);
                if (height > 0) {
                    painter.setPen(QPen(kOutline, 1));
                    painter.setBrush(QBrush(colours[s], Qt::SolidPattern));
                    painter.drawRect(left, top - height, frame.columnWidth, height);
                }
                *segments[s] = {QPoint(left, top - height), QPoint(right, top), counts[s] * 100 / g};
                top -= height;
            }
            m_areas.append(area);
        }
        painter.setPen(QPen(kBaseline, 1));
        painter.drawLine(0, frame.baseline, width(), frame.baseline);
    }

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(chartFont(kFontPx));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto drawWord = [&](int x, int y, const QString& text) {
        // The box is twice the text width and clamped at x 0, so a label centred on the first
        // column is not cut off at the left.
        texts.draw(painter, QRect(std::max(0, x), y, 2 * metrics.horizontalAdvance(text), metrics.height()),
                   Qt::AlignLeft, text);
    };
    painter.setPen(Qt::black);
    if (m_range) {
        m_timeLabels = FatigueBar::axisLabels(m_first, m_columns, true);
    } else {
        // Ten-minute mode labels hour:00 through hour:50 plus a closing (hour+1):00. Hour 14 gives
        // seven labels, from 14:00 to 15:00, for six columns.
        const int hour = m_local.now().time().hour();
        for (int c = 0; c <= m_columns; ++c) {
            const QString text = c < m_columns ? QStringLiteral("%1:%2").arg(hour).arg(c * 10, 2, 10, QLatin1Char('0'))
                                               : QStringLiteral("%1:00").arg(hour + 1);
            m_timeLabels.append({c, text});
        }
    }
    for (auto& [x, text] : m_timeLabels) {
        // The stored column index becomes a pixel x that centres the label on that column's left
        // edge.
        x = frame.left(x) - metrics.horizontalAdvance(text) / 2;
        drawWord(x, frame.baseline, text);
    }

    const QStringList words = {tr("Excellent"), tr("Good"), tr("Poor")};
    QList<int> widths;
    int total = 0;
    for (const QString& word : words) {
        widths.append(metrics.horizontalAdvance(word + QLatin1Char(' ')));
        total += widths.last() + kSwatch;
    }
    // The legend is centred on the summed word and swatch widths; each entry then advances by its
    // word width plus kLegendStep.
    int x = (width() - total) / 2;
    const int y = height() - kLegendFromBottom;
    for (int n = 0; n < words.size(); ++n) {
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(QBrush(colours[n], Qt::SolidPattern));
        painter.drawRect(x, y, kSwatch, kSwatch);
        painter.setPen(Qt::black);
        drawWord(x + 20, y, words[n]);
        x += widths[n] + kLegendStep;
    }
}

void GradeBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->pos();
    for (const GradeBarArea& area : m_areas) {
        // All three segments share one x span, so the poor segment's edges decide the column.
        // Vertically, the point must lie between the stack's top (poor) and the baseline
        // (excellent's bottom).
        if (!(area.poor.topLeft.x() < p.x() && p.x() < area.poor.bottomRight.x())) continue;
        if (area.poor.topLeft.y() < p.y() && p.y() < area.excellent.bottomRight.y())
            showTip(area);
        else
            m_tipLabel->hide();
    }
}

void GradeBar::showTip(const GradeBarArea& area) {
    m_tipLabel->setText(tr("Excellent: %1% Good: %2% Poor: %4%")
                            .arg(area.excellent.percent)
                            .arg(area.good.percent)
                            .arg(area.poor.percent));
    m_tipLabel->adjustSize();
    // The radius is half the label's height after adjustSize, giving rounded ends.
    m_tipLabel->setStyleSheet(tipStyle(m_tipLabel->height() / 2));
    // The stack rectangle runs from the poor segment's top-left down to the baseline. The tip is
    // placed above it and kept inside the widget.
    const QRect stack(area.poor.topLeft, QSize(area.poor.bottomRight.x() - area.poor.topLeft.x(),
                                               area.excellent.bottomRight.y() - area.poor.topLeft.y()));
    m_tipLabel->move(keepTipInside(tipAboveBar(stack, m_tipLabel->size()), m_tipLabel->size(), size(), false));
    m_tipLabel->show();
}
