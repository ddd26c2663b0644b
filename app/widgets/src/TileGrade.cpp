/*
 * Fits grade texts into their labels by shrinking the font-size in their style sheets. For each
 * grade, showTileGrades finds the largest pixel size, no larger than its style's, at which the
 * text fits the parent's width less kTileGradeClearance. It then writes the smallest of these into
 * every style, so all tiles share one size.
 */
#include "widgets/TileGrade.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>

int tileGradePixelSize(const QFont& font, const QString& text, int width, int largest) {
    QFont sized = font;
    // Steps down one pixel at a time; when nothing above kSmallestTileGradePx fits, that size is
    // returned even if the text is wider.
    for (int px = largest; px > kSmallestTileGradePx; --px) {
        sized.setPixelSize(px);
        if (QFontMetrics(sized).horizontalAdvance(text) <= width) return px;
    }
    return kSmallestTileGradePx;
}

namespace {

const QRegularExpression kFontSize(QStringLiteral("font-size:\\s*(\\d+)px;"));

// The style's pixel size lowered as far as the text needs in the label's row; 0 for a style
// without a pixel size.
int fittingPixelSize(const TileGradeText& grade) {
    const QRegularExpressionMatch size = kFontSize.match(grade.style);
    if (!size.hasMatch()) return 0;
    const int largest = size.captured(1).toInt();
    if (!grade.score->parentWidget()) return largest;
    const int room = grade.score->parentWidget()->width() - kTileGradeClearance;
    return tileGradePixelSize(grade.score->font(), grade.text, room, largest);
}

}  // namespace

void showTileGrade(QLabel* score, const QString& text, const QString& style) { showTileGrades({{score, text, style}}); }

void showTileGrades(const std::vector<TileGradeText>& grades) {
    int px = 0;
    for (const TileGradeText& grade : grades) {
        const int fitting = fittingPixelSize(grade);
        // Styles without a pixel size do not constrain the shared size; with none at all px stays
        // 0.
        if (fitting > 0 && (px == 0 || fitting < px)) px = fitting;
    }
    for (const TileGradeText& grade : grades) {
        QString style = grade.style;
        const QRegularExpressionMatch size = kFontSize.match(style);
        // Only the first font-size in a style is rewritten, and only when it differs from the
        // shared size.
        if (size.hasMatch() && size.captured(1).toInt() != px)
            style.replace(size.capturedStart(), size.capturedLength(), QStringLiteral("font-size:%1px;").arg(px));
        grade.score->setStyleSheet(style);
        grade.score->setText(grade.text);
    }
}
