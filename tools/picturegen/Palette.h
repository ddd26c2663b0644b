#pragma once
// One palette and one line weight (2 design pixels) for every picture of the pages and guides, and
// the design-space helpers their painters share.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

namespace picturegen {

inline const QColor kAccent(67, 215, 243);
inline const QColor kAccentDeep(0, 180, 214);
inline const QColor kAccentPale(226, 247, 252);
inline const QColor kInk(94, 94, 94);
inline const QColor kSkin(255, 220, 192);
inline const QColor kSkinShade(238, 190, 158);
inline const QColor kHair(78, 82, 96);
inline const QColor kGood(0, 200, 150);
inline const QColor kWarn(255, 130, 50);
inline const QColor kGold(255, 196, 46);
inline const QColor kGoldDeep(240, 160, 20);
inline constexpr qreal kLine = 2.0;

// Draw in design pixels: the picture's list size may be a multiple of the design size.
inline void designSpace(QPainter& p, const QRectF& r, qreal width, qreal height) {
    p.translate(r.topLeft());
    p.scale(r.width() / width, r.height() / height);
}

inline QPen line(const QColor& c, qreal width = kLine) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace picturegen
