#pragma once
// What a reviewer checks on a window's texts, as they are laid out with the fonts they are drawn
// in:
// - every visible label's and button's text, and every text a widget paints itself and lists in
//   its "paintedTexts" property (below), lies inside its widget and inside the widgets around it
//   (one line within the width, wrapped text within the height); a painted text also inside the
//   box it is drawn in, which clips it unless its flags hold Qt::TextDontClip;
// - texts a widget paints do not overlap each other, nor anything the widget draws itself (a
//   legend over the columns or the pie): under a painted text's glyphs the widget's own drawing
//   without its texts shows only its ground, the colour it covers most;
// - no other widget painted after a text (above it) is half opaque or more over its glyphs' box;
// - neither the ground a label or button paints itself under its text (a bubble's picture, a
//   button's face) nor a painted text's glyphs' box hides what another widget painted before it
//   draws (a dial's ring, a picture, a button, another bubble): a sharp edge of that widget's own
//   painting under them (two neighbouring pixels differing by more than kEdgeStep), which a soft
//   glow or an even fill has not. The widgets around the text (its parents) and widgets that hold
//   others (a page, a card, a banner) are backdrops, not drawing, and a label's glyphs alone may
//   lie on another widget's drawing where they cross no edge of what is below (next);
// - no line of a label's or button's text lies across a sharp edge of what is painted below it
//   (the window's, a parent's or its own background picture, or a widget beside it): two
//   neighbouring pixels under the line's glyphs' box differing by more than kEdgeStep in a colour
//   channel, which a smooth gradient never does;
// - a Chinese or Japanese text spread over lines breaks well: no line starts with closing
//   punctuation, no line holds a single character, and a text that is not body text (a title,
//   message, notice, note or tip, whatever its length) breaks only between phrases (after a blank
//   or punctuation, or where CJK meets Latin letters or digits), never inside a word the layout
//   happened to cut; a Korean one breaks at its blanks. Body text (a report's paragraphs) breaks
//   where the line-breaking rules allow; its label says so with the dynamic property
//   "bodyText" = true;
// - in a Chinese, Japanese or Korean window no text (a label's, a button's, a painted one, a combo
//   box's item, a placeholder, the window's title) holds a phrase left in Latin letters: three
//   words or more, or two of which one is in lower case, joined only by blanks and punctuation
//   (names are capitalised, acronyms are no words, an address is one word, digits and CJK end a
//   phrase: "Torvex Senzo", "PC", "40 cm" and "16:00" pass);
// - every item of a visible combo box fits the box as its current item, and the box's open list
//   (the list is opened and closed again for the check);
// - a picture a label shows at its own size (not scaled) is whole where a layout sized the label or
//   a widget around it;
// - widgets that share the dynamic property "column" (a caption and the value it stands over or
//   under) share their horizontal middle, a label's glyphs', within kColumnSlack px.
//
// A widget that paints texts (a chart's labels, legend, axis) lists each in its dynamic property
// "paintedTexts" as it draws it: a QVariantList of QVariantMap {"text": QString, "box": QRectF,
// "flags": int (Qt::AlignmentFlag | Qt::TextFlag as given to QPainter::drawText), "font": QFont}.
// The check paints the window first, so the list is the last paint's. While the widget's property
// "paintedTextsHidden" is true it lists its texts without drawing them, so the check can see what
// lies under them.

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

// Where a CJK text may break: titles, messages, notices, notes and tips between phrases only;
// body text where the line-breaking rules allow.
enum class TextKind { Phrases, Body };

// Two neighbouring background pixels under a line differing by more than this in a colour
// channel (of 255) are an edge of a picture.
inline constexpr int kEdgeStep = 48;

// How far apart (px) the middles of a caption and the value it stands over may lie unseen.
inline constexpr double kColumnSlack = 6.0;

// One entry per fault: "<class> <object name> \"<text>\": <what is wrong>".
QStringList textFitFaults(const QWidget& window, Writing writing);

// The faults of a text laid out as lines starting at `lineStarts` (offsets into `text`; a line that
// follows '\n' or U+2028 starts after a break the text asks for).
QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing,
                            TextKind kind = TextKind::Phrases);

}  // namespace senzo::testing
