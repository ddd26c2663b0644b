/*
 * Draws a pie of grade shares with a centred legend below it, and shows a tip for the slice under
 * the pointer. setData turns float shares into whole percents and boundary angles. paintEvent
 * draws from those and rebuilds the hover ranges and legend rectangles. mouseMoveEvent turns the
 * pointer into an angle and tests it against the hover ranges from the last paint. An optional
 * breakdown text, set by setPostureBreakdown, replaces the tip of the last slice.
 */
#include "views/PastDayGradeBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/TextHelpers.h"
#include "engine/SharePercents.h"
#include "views/ChartFont.h"
#include "views/ChartTip.h"
#include "views/PaintedTexts.h"

namespace {
// Qt angles run counter-clockwise from three o'clock, so 90 puts the first slice's start at twelve
// o'clock.
constexpr int kStartAngle = 90;
const QColor kEmptyDisc(229, 229, 229);
constexpr int kLegendFontPx = 13;
constexpr int kSwatchSide = 10;
constexpr int kSwatchToText = 16;
constexpr int kEntryGap = 16;
const QColor kLegendText(116, 116, 116);
// Qt style sheet for the tip label, applied again every time a tip is shown.
const char* const kTipStyle =
    "background:rgb(255,255,255);border:1px solid rgba(0,0,0,0.09);border-radius:5px;font-size:14px;"
    "\t\tcolor:rgb(116,116,116);padding-left:4px;padding-right:4px;padding-top:3px;padding-bottom:5px;";
}  // namespace

// The tip label is a child, so it is drawn inside the widget. Mouse tracking delivers moves
// without a pressed button, and the filter installed on the widget itself is what hides the tip on
// Leave.
PastDayGradeBar::PastDayGradeBar(QWidget* parent) : QWidget(parent), m_tipLabel(new QLabel(this)) {
    setMouseTracking(true);
    m_tipLabel->hide();
    installEventFilter(this);
}

PastDayGradeBar::~PastDayGradeBar() = default;

void PastDayGradeBar::setData(const QList<float>& shares, const QList<QColor>& colours, const QStringList& labels) {
    // A period without a sample has every share 0: an empty disc, no slice to point at.
    m_noData = std::all_of(shares.begin(), shares.end(), [](float share) { return share == 0.0f; });
    m_percents.clear();
    for (float share : shares) m_percents.append(m_noData ? 0 : wholePercent(share));
    if (!m_noData) completeToHundred(m_percents);
    // Each boundary at its running total's nearest degree, so that no slice loses the rounding of
    // the ones before it; with data the last one is 450.
    m_angles = {kStartAngle};
    // Worked example: percents 50, 30 and 20 give boundaries 90, 270, 378 and 450. A first slice
    // of 33 ends at 90 + (11880 + 50) / 100 = 209, so it is 119 degrees wide.
    int runningPercent = 0;
    for (int percent : m_percents) {
        runningPercent += percent;
        m_angles.append(kStartAngle + (runningPercent * 360 + 50) / 100);
    }
    m_colours = colours;
    m_labels = labels;
    m_tipLabel->hide();
    update();
}

void PastDayGradeBar::setPostureBreakdown(const QList<int>& values) {
    if (values.size() != 3) return;
    // Any count other than three keeps the previous breakdown. The first placeholder gets the sum
    // of the three values, and the others get each value in order.
    m_breakdown = tr("Poor sitting posture:%1%\nsit askew:%2%\nBody tilted:%3%\nslouch your shoulders:%4%")
                      .arg(QString::number(values[0] + values[1] + values[2]), QString::number(values[0]),
                           QString::number(values[1]), QString::number(values[2]));
}

void PastDayGradeBar::clearPostureBreakdown() { m_breakdown.clear(); }

// Bounded by the shortest of labels, colours and percents, so paintEvent never indexes past any of
// them. m_angles has one more entry than m_percents, so m_angles[i + 1] stays in range.
int PastDayGradeBar::sliceCount() const {
    return std::min(
        {static_cast<int>(m_labels.size()), static_cast<int>(m_colours.size()), static_cast<int>(m_percents.size())});
}

bool PastDayGradeBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Leave) m_tipLabel->hide();
    return QWidget::eventFilter(watched, event);
}

void PastDayGradeBar::paintEvent(QPaintEvent*) {
    PaintedTexts texts(*this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const QRect pie((w - kPieSide) / 2, kPieTop, kPieSide, kPieSide);
    const int slices = sliceCount();

    // Hover ranges and drawn slices are rebuilt on every paint, so mouse moves use what the last
    // paint drew. With no data both stay empty, and no slice can match.
    m_hover.clear();
    m_drawnSlices.clear();
    if (m_noData && slices > 0) {
        painter.setPen(QPen(kEmptyDisc, 1));
        painter.setBrush(QBrush(kEmptyDisc, Qt::SolidPattern));
        painter.drawEllipse(pie);
    }
    for (int i = 0; i < slices && !m_noData; ++i) {
        const int start = m_angles[i];
        const int end = m_angles[i + 1];
        // A zero-width slice still gets a hover entry, so m_hover's indexes stay equal to the
        // label and percent indexes. It is only left out of drawing and of m_drawnSlices.
        m_hover.append({start, end});
        painter.setPen(QPen(m_colours[i], 1));
        painter.setBrush(QBrush(m_colours[i], Qt::SolidPattern));
        if (start != end) {
            // drawPie takes angles in sixteenths of a degree. The span is never negative, so the
            // slices follow one another counter-clockwise.
            painter.drawPie(pie, start * 16, (end - start) * 16);
            m_drawnSlices.append(i);
        }
    }

    m_legend.clear();
    painter.setFont(chartFont(kLegendFontPx));
    const QFontMetrics metrics = painter.fontMetrics();
    QList<int> widths;
    int total = 0;
    for (int k = 0; k < slices; ++k) {
        // Each label is measured with a trailing blank. The row's total is every label width plus
        // a swatch, with kEntryGap between entries, so the whole row is centred.
        widths.append(metrics.horizontalAdvance(m_labels[k] + QLatin1Char(' ')));
        total += widths.last() + kSwatchSide;
    }
    if (slices > 0) total += (slices - 1) * kEntryGap;
    const int fontHeight = metrics.height();
    int x = (w - total) / 2;
    for (int k = 0; k < slices; ++k) {
        LegendEntry entry;
        entry.swatch = QRect(x, kLegendY, kSwatchSide, kSwatchSide);
        // The text starts kSwatchToText right of the swatch's left edge and is centred on the
        // swatch vertically. With an 18-pixel font height, its top is kLegendY - 4 - 1.
        entry.text = QRect(x + kSwatchToText, kLegendY - (fontHeight - kSwatchSide) / 2 - 1, widths[k], fontHeight);
        painter.setPen(m_colours[k]);
        painter.setBrush(QBrush(m_colours[k], Qt::SolidPattern));
        painter.drawRect(entry.swatch);
        painter.setPen(kLegendText);
        texts.draw(painter, entry.text, Qt::AlignLeft | Qt::AlignTop, m_labels[k]);
        m_legend.append(entry);
        x += widths[k] + kSwatchSide + kEntryGap;
    }
}

// Hover ranges lie in 90..450, while the pointer angle is 1..360. A range wholly past 360 is
// shifted down, so {378, 450} becomes {18, 90}. A range across 360, such as {270, 378}, matches
// from 270 up to 360, or from just above 0 up to 18. Other ranges are tested as they are, with
// both ends included.
bool PastDayGradeBar::sliceMatches(const HoverSlice& slice, int angle) {
    double start = slice.start;
    double end = slice.end;
    const double e = angle;
    if (floatGreaterEqual(start, 360) && end > 360) {
        start -= 360;
        end -= 360;
    } else if (start < 360 && end > 360) {
        if ((floatGreaterEqual(e, start) && floatLessEqual(e, 360)) || (e > 0 && floatLessEqual(e, end - 360)))
            return true;
    }
    return floatGreaterEqual(e, start) && floatLessEqual(e, end);
}

void PastDayGradeBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pointer = event->pos();
    const int dx = pointer.x() - width() / 2;
    const int dy = pointer.y() - kHoverCentreY;
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    // Only points within kHoverRadius of (width / 2, kHoverCentreY) can open a tip.
    if (distance >= kHoverRadius || m_noData) {
        m_tipLabel->hide();
        return;
    }
    // Counter-clockwise from three o'clock with the screen's y axis pointing down: 1 .. 360.
    int angle = static_cast<int>(-std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180 / 3.14159265);
    if (angle <= 0) angle += 360;
    for (int i = 0; i < m_hover.size(); ++i) {
        // Every slice is tested: on a shared boundary the later one wins.
        if (sliceMatches(m_hover[i], angle)) showTip(i, pointer);
    }
    m_tipLabel->show();
}

void PastDayGradeBar::showTip(int index, const QPoint& pointer) {
    // The breakdown replaces only the tip of the last hover entry, which belongs to the last
    // level.
    const bool lastSlice = index == m_hover.size() - 1;
    const QString text = !m_breakdown.isEmpty() && lastSlice
                             ? m_breakdown
                             : tr("%1: %2%").arg(m_labels[index], QString::number(m_percents[index]));
    m_tipLabel->setText(text);
    // The style sheet is set before adjustSize, so the computed size includes its padding and
    // border.
    m_tipLabel->setStyleSheet(QString::fromLatin1(kTipStyle));
    m_tipLabel->adjustSize();
    // The tip is centred horizontally on the pointer and placed 5 pixels above it, then passed to
    // keepTipInside with the widget's size.
    const QPoint at(static_cast<int>(pointer.x() - m_tipLabel->width() / 2.0), pointer.y() - m_tipLabel->height() - 5);
    m_tipLabel->move(keepTipInside(at, m_tipLabel->size(), size(), true));
}
