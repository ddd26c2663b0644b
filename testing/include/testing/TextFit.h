#pragma once
// What a reviewer checks on a window's texts, as they are laid out with the fonts they are drawn
// in: every visible label's and button's text lies inside its widget and inside the widgets around
// it (one line within the width, wrapped text within the height), and a Chinese or Japanese text
// spread over lines breaks well: no line starts with closing punctuation, no line holds a single
// character, and a short text breaks only between phrases (after a blank or punctuation, or where
// CJK meets Latin letters or digits), never inside a word the layout happened to cut; a Korean
// short text breaks at its blanks.

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

namespace senzo::testing {

enum class Writing {
    Spaced,    // words between blanks (English, Spanish)
    Korean,    // words between blanks, lines may break inside them
    Chinese,   // no blanks between words
    Japanese,  // no blanks between words
};

// One entry per fault: "<class> <object name> \"<text>\": <what is wrong>".
QStringList textFitFaults(const QWidget& window, Writing writing);

// The faults of a text laid out as lines starting at `lineStarts` (offsets into `text`; a line that
// follows '\n' or U+2028 starts after a break the text asks for).
QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing);

}  // namespace senzo::testing
