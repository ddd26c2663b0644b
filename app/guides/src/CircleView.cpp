/*
 * Paints the posture circle from the latest frame result: a grey ring, orange quarter arcs for a
 * tilt or for being too close, then a blue disc with a background picture, the figure and a tilt
 * arrow. setData stores the result and the flag and asks for a repaint, and paintEvent reads only
 * those stored values.
 */
#include "guides/CircleView.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRingRadius = 190;
constexpr int kDiscRadius = 181;
const QRect kBackgroundRect(9, 9, 362, 362);
const QRect kArcRect(3, 3, 380, 380);
// Qt angles are sixteenths of a degree and negative spans run clockwise, so each arc covers a
// quarter turn.
constexpr int kQuarter = -90 * 16;  // clockwise
const QPoint kRightArrowAt(21, 144);
const QPoint kLeftArrowAt(289, 144);

}  // namespace

CircleView::CircleView(QWidget* parent) : QWidget(parent), m_pictures(figure::Pictures::load()) {
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CircleView"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("CircleView"));
    m_background.load(QStringLiteral(":/TorvexSenzo/Resources/Img/postureBackground.png"));
}

CircleView::~CircleView() = default;

void CircleView::setData(const FrameResult& result, bool tooClose) {
    m_result = result;
    m_tooClose = tooClose;
    update();
}

void CircleView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    const bool face = figure::hasFace(m_result);

    painter.setPen(QPen(QColor(224, 224, 224), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(centre, kRingRadius, kRingRadius);

    const figure::Tilt tilt = figure::tiltSide(m_result);
    if (face) {
        const QColor orange(255, 130, 50);
        painter.setPen(QPen(orange, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(orange);
        // Tilt One lights the left quarter (225° clockwise to 135°) and Tilt Two lights the right
        // quarter (45° to −45°); arcs show only while a face is found.
        if (tilt == figure::Tilt::One)
            painter.drawArc(kArcRect, 225 * 16, kQuarter);
        else if (tilt == figure::Tilt::Two)
            painter.drawArc(kArcRect, 45 * 16, kQuarter);
        // Too close adds the top quarter (135° to 45°) and the bottom quarter (−45° to −135°), so
        // with a tilt three quarters are lit.
        if (m_tooClose) {
            painter.drawArc(kArcRect, 135 * 16, kQuarter);
            painter.drawArc(kArcRect, -45 * 16, kQuarter);
        }
    }

    QPainterPath clip;
    clip.addEllipse(centre, kDiscRadius, kDiscRadius);
    // The clip comes after the ring and arcs, so those are not cut, while the picture, figure and
    // arrows drawn later stay inside the disc.
    painter.setClipPath(clip);
    const QColor disc(75, 209, 235);
    painter.setPen(QPen(disc, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(disc);
    painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
    painter.drawPixmap(kBackgroundRect, m_background);

    const std::optional<figure::Layout> layout = figure::layout(m_result, kFigureSpace, m_pictures);
    // Without a layout, the disc and background show without a figure or arrows.
    if (!layout) return;
    figure::paint(painter, m_result, *layout, m_pictures, m_lastHeadRotation);
    if (tilt == figure::Tilt::One)
        painter.drawPixmap(kRightArrowAt, figure::halfArrow(true));
    else if (tilt == figure::Tilt::Two)
        painter.drawPixmap(kLeftArrowAt, figure::halfArrow(false));
}
