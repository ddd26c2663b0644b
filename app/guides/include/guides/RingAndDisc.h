#pragma once
// The child guide's picture behind its controls: a grey ring (410 px) around a disc (390 px) filled
// with a teal gradient, centred across the window's width from y 85 and 95. Only the disc's
// outline differs between the windows that draw it, so its pen width is given (0: a hairline).

class QPainter;

namespace guides {

inline constexpr int kRingDiameter = 410;
inline constexpr int kRingTop = 85;
inline constexpr int kDiscDiameter = 390;
inline constexpr int kDiscTop = 95;

void paintRingAndDisc(QPainter& painter, int windowWidth, int discPenWidth);

}  // namespace guides
