/*
 * A square label drawing a work-time gauge. It draws a grey track arc starting at 226 degrees and
 * sweeping 272 degrees clockwise, a coloured arc for the percent, a centre disc picture, and an
 * indicator and triangle turned to the percent. setValue stores the value and percent. paintEvent
 * recomputes its geometry from the width on each paint through geometryFor, which
 * fittedWorkTimeText also uses to fit the centre text inside the disc.
 */
#include "widgets/TimeBoard.h"

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTextDocument>
#include <QTransform>

namespace {
const QColor kTrackColour(229, 229, 229);
const QColor kValueColour(67, 215, 243);
const QColor kTickColour(160, 175, 209);
// Qt arc angles are in sixteenths of a degree; the negative span runs clockwise.
constexpr int kArcStart = 226 * 16;
constexpr int kArcSpan = -272 * 16;
}  // namespace

int workTimeGaugeValue(int minutes) {
    constexpr int kFirstHoursMinutes = 480;
    // Two units per minute for the first 480 minutes, then half a unit: 480 gives 960, 600 gives
    // 1020.
    return minutes <= kFirstHoursMinutes ? 2 * minutes : (minutes - kFirstHoursMinutes) / 2 + 2 * kFirstHoursMinutes;
}

TimeBoard::TimeBoard(QWidget* parent) : QLabel(parent) {}

TimeBoard::~TimeBoard() = default;

void TimeBoard::setValue(int value, int maximum) {
    // Out-of-range input is ignored and the previous value stays; value 30 of 120 gives 25
    // percent.
    if (value < 0 || value > maximum || maximum <= 0) return;
    m_value = value;
    m_maximum = maximum;
    m_percent = value * 100 / maximum;
    update();
}

TimeBoard::Geometry TimeBoard::geometryFor(int width) {
    Geometry g{};
    // For width 400: ring 14, half 186, inner radius 130, arc square at 28, 28 with side 344.
    g.ringWidth = static_cast<int>((width / 40) * 1.4);
    g.half = (width - 2 * g.ringWidth) / 2;
    g.innerRadius = static_cast<int>(g.half * 0.7);
    g.arcSquare = QRect(2 * g.ringWidth, 2 * g.ringWidth, width - 4 * g.ringWidth, width - 4 * g.ringWidth);
    return g;
}

void TimeBoard::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    // Forces a square on the larger side; the resize brings another resize event whose sides are
    // equal, so it goes no further.
    if (size.width() > size.height()) {
        resize(size.width(), size.width());
    } else if (size.height() > size.width()) {
        resize(size.height(), size.height());
    }
    update();
}

void TimeBoard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Kept in members for drawTicks, which reads them.
    m_side = width();
    m_height = height();
    const Geometry g = geometryFor(m_side);
    m_ringWidth = g.ringWidth;
    m_innerRadius = g.innerRadius;
    const int R = m_ringWidth;
    const int Q = m_innerRadius;
    const int W = m_side;

    painter.setPen(QPen(kTrackColour, R, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kTrackColour);
    painter.drawArc(g.arcSquare, kArcStart, kArcSpan);

    painter.setPen(QPen(kValueColour, 1.5 * R, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawArc(g.arcSquare, kArcStart, valueSpan(m_percent));

    painter.drawPixmap(QRect(W / 2 - Q, W / 2 - Q, 2 * Q, 2 * Q),
                       QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/circle.png")));

    // Moves the origin to the centre so the indicator and triangle are placed once and turned with
    // the percent; both transforms are undone in reverse order.
    painter.translate(W / 2, m_height / 2);
    painter.rotate(indicatorAngle(m_percent));
    painter.drawPixmap(QRect(-2 * R, W / 2 - 4 * R, 4 * R, 4 * R),
                       QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/timeIndicator.png")));
    const QPixmap triangle = QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/triangle.png"))
                                 .transformed(QTransform().rotate(180), Qt::SmoothTransformation);
    painter.drawPixmap(QRect(-R, Q, 2 * R, static_cast<int>(1.6 * R)), triangle);
    painter.rotate(-indicatorAngle(m_percent));
    painter.translate(-W / 2, -m_height / 2);
}

// Draws 101 ticks 2.72 degrees apart, covering 272 degrees from a start turned 44 degrees; every
// fifth tick is a full ring width long.
void TimeBoard::drawTicks(QPainter& painter) {
    const int W = m_side;
    const int R = m_ringWidth;
    painter.save();
    painter.setPen(QPen(kTickColour, W / 300 + 1));
    painter.translate(W / 2, m_height / 2);
    painter.rotate(44);
    const int outer = W / 2 - 2 * R - R / 2;
    for (int i = 0; i <= 100; ++i) {
        const int length = i % 5 == 0 ? R : R * 7 / 10;
        painter.drawLine(0, outer - length, 0, outer);
        painter.rotate(2.72);
    }
    painter.restore();
}

namespace {

constexpr int kSmallestWorkTimeDigitsPx = 24;
constexpr int kDiscClearancePx = 12;

QString workTimeText(int hours, int minutes, int digitsPx, const QString& hourUnit, const QString& minuteUnit) {
    const QString digits =
        QStringLiteral("<font style = 'font-size:%1px;font-family:\"Gotham Medium\";'>%2</font>").arg(digitsPx);
    const QString unit =
        QStringLiteral("<font style = 'font-size:14px;font-weight:bold;font-family:FZLanTingHeiS-R-GB;'>%1</font>");
    QString text;
    // Zero hours are left out: 45 minutes shows only the minute digits and unit.
    if (hours > 0) text += digits.arg(hours) + unit.arg(hourUnit);
    return text + digits.arg(minutes) + unit.arg(minuteUnit);
}

double laidOutWidth(const QString& html, const QFont& font) {
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(html);
    return document.idealWidth();
}

}  // namespace

QString fittedWorkTimeText(int minutes, const QString& hourUnit, const QString& minuteUnit, const QFont& font,
                           int gaugeWidth, int largestDigitsPx) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    // The disc's diameter less the clearance on both sides: gauge width 400 gives 2 × (130 − 12) =
    // 236.
    const int room = 2 * (TimeBoard::geometryFor(gaugeWidth).innerRadius - kDiscClearancePx);
    int digitsPx = largestDigitsPx;
    QString text = workTimeText(hours, rest, digitsPx, hourUnit, minuteUnit);
    // Shrinks the digits two pixels at a time while the text is too wide; the 14 px unit text
    // never shrinks.
    while (digitsPx > kSmallestWorkTimeDigitsPx && laidOutWidth(text, font) > room) {
        digitsPx -= 2;
        text = workTimeText(hours, rest, digitsPx, hourUnit, minuteUnit);
    }
    return text;
}
