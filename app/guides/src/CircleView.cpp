#include "guides/CircleView.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRingRadius = 190;
constexpr int kDiscRadius = 181;
const QRect kBackgroundRect(9, 9, 362, 362);

}  // namespace

CircleView::CircleView(QWidget* parent) : QWidget(parent) {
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

    painter.setPen(QPen(QColor(224, 224, 224), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(centre, kRingRadius, kRingRadius);

    QPainterPath clip;
    clip.addEllipse(centre, kDiscRadius, kDiscRadius);
    painter.setClipPath(clip);
    const QColor disc(75, 209, 235);
    painter.setPen(QPen(disc, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(disc);
    painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
    painter.drawPixmap(kBackgroundRect, m_background);
}
