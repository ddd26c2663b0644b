/*
 * Draws a countdown as a grey full ring with a blue arc over it, whose length follows the stored
 * count out of 60.
 */
#include "guides/CountdownRing.h"

#include <QPainter>
#include <algorithm>

namespace {

constexpr int kFullCircle = 5760;  // sixteenths of a degree
constexpr int kTwelveOClock = 1440;
constexpr int kMaxCount = 60;

}  // namespace

CountdownRing::CountdownRing(QWidget* parent) : QWidget(parent) {}

CountdownRing::~CountdownRing() = default;

void CountdownRing::setValue(int value) {
    m_count = value;
    update();
}

void CountdownRing::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_side = std::min(width(), height());
    m_ringWidth = m_side / 10;
    const QRect square(m_ringWidth, m_ringWidth, m_side - 2 * m_ringWidth, m_side - 2 * m_ringWidth);

    painter.setPen(QPen(QColor(229, 229, 229), m_ringWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawArc(square, 0, kFullCircle);
    // Counts outside 0 to 60 show only the grey ring.
    if (m_count >= 0 && m_count <= kMaxCount) {
        painter.setPen(QPen(QColor(67, 215, 243), m_ringWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arc starts at twelve o'clock and runs clockwise: a count of 15 gives 15 * -5760 / 60
        // = -1440, a quarter turn.
        painter.drawArc(square, kTwelveOClock, m_count * -kFullCircle / kMaxCount);
    }
}
