#pragma once
// What a reviewer checks on a window's texts, as they are laid out with the fonts they are drawn
// in:
// - every visible label's and button's text, and every text a widget paints itself and lists in
//   its "paintedTexts" property (below), lies inside its widget and inside the widgets around it
//   (one line within the width, wrapped text within the height); a painted text also inside the
//   box it is drawn in, which clips it unless its flags hold Qt::TextDontClip;
// - a button's text and a tab bar's tab's, in every state its user can put it in (hovered,
//   pressed, and, a checkable button or a tab, selected), in the font and the rectangle the style
//   gives that state (a style sheet may make a chosen tab bold or pad it); a progress bar's text
//   inside the label rectangle its style gives it and the bar, in the font the style draws it in;
// - texts a widget paints do not overlap each other, nor anything the widget draws itself (a
//   legend over the columns or the pie): under a painted text's glyphs the widget's own drawing
//   without its texts shows only its ground, the colour it covers most;
// - no other widget painted after a text (above it) is half opaque or more over its glyphs' box;
//   a veil the window takes away (a cover until the camera runs) says so with the dynamic property
//   "veil" = true: one over all of them that also covers the whole widget the text lies in lets the
//   text be checked as it shows once the veil goes; anything else over a text covers it;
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
//   group box's title, a combo box's item, a placeholder, a progress bar's, what a read-only text
//   box holds, a tool tip, an accessible name or description, the window's title) is in the
//   window's language (languageFaults, below), a document in a read-only text box in the one its
//   property "documentLanguage" names (a BCP 47 tag: the licence pages are English but in
//   Simplified Chinese);
// - no such text turns itself around with a direction mark (U+202E and its kin), nor ends in an
//   ellipsis its translator put where the source has none (a translation cut short; the review's
//   translator notes each translation it hands out: noteTranslation);
// - every character of a text shown, a window's title and a placeholder has a glyph in an
//   installed font (none shows as a box);
// - a text shows against what lies under it: with and without it, the colours painted differ by
//   more than kFaintStep somewhere under a painted text's glyphs, or anywhere in a label or button
//   (white on white does not); a label that paints nothing at all and shows another widget's text
//   is its measuring copy (the tour's, which holds a tab's place), no text of its own;
// - a text reads against its ground: where it differs most from what lies under it, the contrast
//   ratio of the two colours (relative luminance, as WCAG 2 counts it) is kContrast or more,
//   kLargeContrast for large text (18 pt, or 14 pt bold). A disabled control, a separator with no
//   letter or digit and a text's shadow need none; the design's own colours that read below are
//   named with why in one table (kDesignedColours in TextFit.cpp);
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
#include <optional>
#include <string>

class QWidget;

namespace senzo::testing {

enum class Writing {
    Spaced,    // words between blanks (English, Spanish)
    Korean,    // words between blanks, lines may break inside them
    Chinese,   // no blanks between words
    Japanese,  // no blanks between words
};

// The window's language: the program's six, and French, which the program does not ship (the
// tests of adding a language plant it).
enum class Language { English, Spanish, SimplifiedChinese, TraditionalChinese, Japanese, Korean, French };

// The language of a translation's name (languages/<name>.qm: "en", "zh_CN", "japanese", "fr").
// A name the check does not know is an error (std::invalid_argument), never read as another
// language: a language added to the program needs its row in the check (kLanguages in
// testing/src/TextLanguage.cpp: its name, tag, lines, dictionary and characters).
Language languageOf(const std::string& translation);

// The language of a BCP 47 tag ("en", "zh-CN"), as a document names the one it is written in.
std::optional<Language> languageTagged(const QString& tag);

// Its name in the faults ("Traditional Chinese").
QString languageName(Language language);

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

// The contrast ratio a text needs against its ground, and large text (18 pt, or 14 pt bold).
inline constexpr double kContrast = 4.5;
inline constexpr double kLargeContrast = 3.0;

// How far apart (px) the middles of a caption and the value it stands over may lie unseen.
inline constexpr double kColumnSlack = 6.0;

// One entry per fault: "<class> <object name> \"<text>\": <what is wrong>".
QStringList textFitFaults(const QWidget& window, Language language);

// What of a text (plain or rich) a reader of the language would not read as theirs, one entry per
// word or character:
// - in Chinese, Japanese and Korean, every word in Latin letters but those that stay so in every
//   language: the names "Torvex" and "Senzo", acronyms (capitals the English dictionary writes so,
//   "PC", "PCs", "ISO", or a short word no dictionary knows; "CAMERA" is a word), units beside a
//   number ("40 cm", "10 s"), a letter marking a version ("V1.0"), an address;
// - in a language of Latin letters (English, Spanish, French), a word its spelling dictionary does
//   not know and another's does (Debian's hunspell-en-us, hunspell-es and hunspell-fr-classical,
//   with their inflections: "Quit" and "app" in Spanish, "cansancio" in English, "Take" in French),
//   or an English word it knows only as a form of another where the translation kept it from its
//   source ("Pause", noteTranslation);
// - a character of another writing: Chinese, Japanese or Korean in a language of Latin letters,
//   Hangul outside Korean, kana outside Japanese, any Han character in Korean, a Han character
//   outside the language's character set (Simplified Chinese GB 2312, Traditional Chinese Big5 with
//   HKSCS less the simplified forms, Japanese JIS X 0208): 们 or 运 in a Hong Kong window, 們 in a
//   mainland one, 这 in a Japanese one; and any letter of a writing none of the languages uses (a
//   Cyrillic "е" or a Hebrew letter in an English word).
QStringList languageFaults(const QString& text, Language language);

// Tells the check which translation into the language of a source text the program was handed,
// with the program's English translation of the same source, so that
// - a text shown that holds a translation's ellipsis its source does not have (a translation cut
//   short: "¿Recomendarías Torvex Senzo a tus…") is found;
// - in Spanish (or French) an English word that is also a form of a word of the language ("Pause":
//   pausar) is English where the translation kept it from its source or from the program's English
//   for the same source ("Ignore" for 忽略);
// - a Chinese source shown as it is where the program translates it (a button "知道了" in a
//   Japanese window, whose Japanese is "了解") is found;
// - a Japanese translation that keeps its Chinese source character for character and holds no kana
//   is Chinese where the source is a phrase, as its English (two words or more: "Got it") says;
//   one word (良好 "Good", 更新 "Update", 最小化 "Minimize") Chinese and Japanese share.
void noteTranslation(const QString& source, const QString& translation, Language language,
                     const QString& englishTranslation = QString());

// The faults of a text laid out as lines starting at `lineStarts` (offsets into `text`; a line that
// follows '\n' or U+2028 starts after a break the text asks for).
QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing,
                            TextKind kind = TextKind::Phrases);

}  // namespace senzo::testing
