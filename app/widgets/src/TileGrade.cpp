#include "widgets/TileGrade.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

int tileGradePixelSize(const QFont& font, const QString& text, int width, int largest) {
    QFont sized = font;
    for (int px = largest; px > kSmallestTileGradePx; --px) {
        sized.setPixelSize(px);
        if (QFontMetrics(sized).horizontalAdvance(text) <= width) return px;
    }
    return kSmallestTileGradePx;
}

void showTileGrade(QLabel* score, const QString& text, const QString& style) {
    static const QRegularExpression fontSize(QStringLiteral("font-size:\\s*(\\d+)px;"));
    const QRegularExpressionMatch size = fontSize.match(style);
    QString sizedStyle = style;
    if (size.hasMatch() && score->parentWidget()) {
        const int room = score->parentWidget()->width() - kTileGradeClearance;
        const int largest = size.captured(1).toInt();
        const int px = tileGradePixelSize(score->font(), text, room, largest);
        if (px != largest)
            sizedStyle.replace(size.capturedStart(), size.capturedLength(), QStringLiteral("font-size:%1px;").arg(px));
    }
    score->setStyleSheet(sizedStyle);
    score->setText(text);
}
