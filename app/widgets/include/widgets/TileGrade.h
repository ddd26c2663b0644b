#pragma once
// A grade in its row: beside a status tile's picture, under a day report's caption. Grades are
// named alike in every window of a language, and some names are long ("Excelente", "Exhausted"): a
// name the row has no room for is drawn smaller than the style's size (down to
// kSmallestTileGradePx) instead of running into the card's edge or out of its column.

#include <QFont>
#include <QString>
#include <vector>

class QLabel;

inline constexpr int kSmallestTileGradePx = 16;
// What a grade keeps free at the right of its row (the card's shadow border lies inside the tile).
inline constexpr int kTileGradeClearance = 8;

// The largest pixel size from largest down to kSmallestTileGradePx at which the text, in the font's
// family, is at most width wide (kSmallestTileGradePx when none is).
int tileGradePixelSize(const QFont& font, const QString& text, int width, int largest);

// Shows the text in the label with the style, whose "font-size:<n>px;" is lowered as far as the
// text needs to fit the label's row (its container's width less kTileGradeClearance).
void showTileGrade(QLabel* score, const QString& text, const QString& style);

struct TileGradeText {
    QLabel* score;
    QString text;
    QString style;
};
// Shows grades that stand side by side in one row of rows (the day report's four) at one size: the
// largest at which each fits its own row, so that a name a narrow row shrinks is not drawn larger
// beside it in a wider one.
void showTileGrades(const std::vector<TileGradeText>& grades);
