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
// - every text the window shows or holds for its user (a label's, a button's, a painted one, a
//   group box's title, a combo box's item, a placeholder, a tool tip, an accessible name or
//   description, the window's title) is in the window's language (languageFaults, below);
// - no such text turns itself around with a direction mark (U+202E and its kin), nor ends in an
//   ellipsis its translator put where the source has none (a translation cut short; the review's
//   translator notes each translation it hands out: noteTranslation);
// - every character of a text shown has a glyph in an installed font (none shows as a box);
// - a text shows against what lies under it: with and without it, the colours painted differ by
//   more than kFaintStep somewhere under a painted text's glyphs, or anywhere in a label or button
//   (white on white does not); a faint copy of a text another widget shows (a stand-in that keeps
//   a place) is no text of its own;
// - a text inside a scroll area lies where the area can scroll to: a row beyond the view's side
//   whose scroll bar is off can never be seen;
// - a group box's title lies inside the title's box, as the style places it, and the group box;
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

// The window's language.
enum class Language { English, Spanish, SimplifiedChinese, TraditionalChinese, Japanese, Korean };

Writing writingOf(Language language);

// Where a CJK text may break: titles, messages, notices, notes and tips between phrases only;
// body text where the line-breaking rules allow.
enum class TextKind { Phrases, Body };

// Two neighbouring background pixels under a line differing by more than this in a colour
// channel (of 255) are an edge of a picture.
inline constexpr int kEdgeStep = 48;

// A text whose glyphs change what lies under them by no more than this in any colour channel (of
// 255) is painted in its ground's colour.
inline constexpr int kFaintStep = 40;

// How far apart (px) the middles of a caption and the value it stands over may lie unseen.
inline constexpr double kColumnSlack = 6.0;

// One entry per fault: "<class> <object name> \"<text>\": <what is wrong>".
QStringList textFitFaults(const QWidget& window, Language language);

// What of a text (plain or rich) a reader of the language would not read as theirs, one entry per
// word or character:
// - in Chinese, Japanese and Korean, every word in Latin letters but those that stay so in every
//   language: the names "Torvex" and "Senzo", acronyms ("PC", "PCs"), units beside a number
//   ("40 cm", "10 s"), a letter marking a version ("V1.0"), an address;
// - in Spanish, a word the English spelling dictionary knows and the Spanish one does not (Debian's
//   hunspell-en-us and hunspell-es, with their inflections: "Quit", "app"), or knows only as a
//   form of another word where the translation kept it from its source ("Pause", noteTranslation);
//   in English a word the Spanish dictionary knows and the English one does not ("cansancio");
// - a character of another writing: Chinese, Japanese or Korean in English or Spanish, Hangul
//   outside Korean, kana outside Japanese, any Han character in Korean, and a Han character outside
//   the language's character set (Simplified Chinese GB 2312, Traditional Chinese Big5 with HKSCS,
//   Japanese JIS X 0208): 们 in a Hong Kong window, 們 in a mainland one, 这 in a Japanese one.
QStringList languageFaults(const QString& text, Language language);

// Tells the check which translation into the language of a source text the program was handed, so
// a text shown that holds a translation's ellipsis its source does not have (a translation cut
// short: "¿Recomendarías Torvex Senzo a tus…") is found, and in Spanish an English word that is
// also a form of a Spanish one ("Pause": pausar) is English where the translation kept it from its
// source.
void noteTranslation(const QString& source, const QString& translation, Language language);

// The faults of a text laid out as lines starting at `lineStarts` (offsets into `text`; a line that
// follows '\n' or U+2028 starts after a break the text asks for).
QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing,
                            TextKind kind = TextKind::Phrases);

}  // namespace senzo::testing
