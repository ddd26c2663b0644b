#include "testing/TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>
#include <cmath>
#include <vector>

namespace senzo::testing {
namespace {

// Half a pixel of rounding between the layout's fractions and whole pixels.
constexpr double kRounding = 0.5;
// An overhanging glyph edge (a "T" or "Y" reaching left of its origin) may lose one pixel column of
// its antialiased edge unseen.
constexpr double kUnseenCut = 1.0;

const QChar kLineSeparator(0x2028);

bool isHardBreak(QChar c) { return c == QLatin1Char('\n') || c == kLineSeparator || c == QChar(0x2029); }

// Marks no line may start with: closing brackets, pause and sentence-final marks, and the
// Japanese small kana, iteration and prolonged-sound marks that belong to the character before.
bool opensNoLine(QChar c) {
    static const QString marks = QString::fromUtf8(
        ")]}）］｝」』】〕〉》〗〙〛”’、。，．,.!！?？:：;；…‥・ー々ゝゞヽヾ〜～%％"
        "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ");
    return marks.contains(c);
}

bool isLetter(QChar c) { return c.isLetterOrNumber(); }

bool isCjk(QChar c) {
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

// Whether a line may end before `at` between phrases: after a blank or a punctuation mark, before
// an opening bracket, and in Chinese and Japanese also where CJK text meets Latin letters or digits.
bool phraseBoundary(const QString& text, int at, Writing writing) {
    const QChar before = text.at(at - 1), after = text.at(at);
    if (before.isSpace() || isHardBreak(before) || after.category() == QChar::Punctuation_Open) return true;
    if (before.isPunct() && !opensNoLine(after)) return true;
    return writing != Writing::Korean && isLetter(before) && isLetter(after) && isCjk(before) != isCjk(after);
}

// A text of up to three lines and two sentences is a title, a message or a hint: where it breaks
// is chosen between phrases (by the translation's own line breaks where need be). Body text may
// break anywhere the line-breaking rules allow, as Chinese and Japanese paragraphs do.
constexpr int kShortTextLines = 3;
constexpr int kShortTextSentences = 2;

bool isShortText(const QString& text, int lines) {
    static const QString ends = QString::fromUtf8("。！？!?");
    int sentences = 0;
    for (int i = 0; i < text.size(); ++i)
        sentences += ends.contains(text.at(i)) && (i + 1 == text.size() || !ends.contains(text.at(i + 1)));
    return lines <= kShortTextLines && sentences <= kShortTextSentences;
}

QString shown(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(kLineSeparator, QLatin1String("\\n"));
    return one;
}

struct TextBox {
    QSizeF size;                      // the lines' boxes
    QRectF ink;                       // what the glyphs cover, in the same coordinates
    std::vector<QString> paragraphs;  // each with where its lines start
    std::vector<QVector<int>> lineStarts;
};

// What the glyphs of a line cover. A glyph run's own bounding rectangle is its slice of the line
// box; the glyphs' outlines are what shows.
QRectF inkOf(const QTextLine& line, QPointF offset) {
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs[i]);
            if (!glyph.isEmpty()) ink |= glyph.translated(positions[i] + offset);
        }
    }
    return ink;
}

// Plain text as QLabel draws it (QPainter::drawText: lines below each other with the font's
// leading between them, each aligned on its own).
TextBox plainText(const QString& source, const QFont& font, const QWidget* device, double width, bool wrap,
                  Qt::Alignment align) {
    TextBox box;
    QString text = source;
    text.replace(QLatin1Char('\n'), kLineSeparator);
    QTextLayout layout(text, font, const_cast<QWidget*>(device));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(font, const_cast<QWidget*>(device)).leading();
    double height = -leading;
    double widest = 0;
    QVector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? width : 1e6);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        widest = std::max(widest, line.naturalTextWidth());
        starts << line.textStart();
    }
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double room = widest - line.naturalTextWidth();
        const double x = align & Qt::AlignRight ? room : align & Qt::AlignHCenter ? room / 2 : 0;
        box.ink |= inkOf(line, QPointF(x, 0));
    }
    box.size = QSizeF(widest, std::max(0.0, height));
    box.paragraphs.push_back(text);
    box.lineStarts.push_back(starts);
    return box;
}

// Rich text as QLabel lays it out: a document without margin, as wide as the label's text area,
// aligning its lines itself.
TextBox richText(const QString& html, const QFont& font, double width, bool wrap, Qt::Alignment align) {
    TextBox box;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setAlignment(align & Qt::AlignHorizontal_Mask);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    document.setTextWidth(width);
    const QSizeF size = document.size();  // lays the whole document out
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QVector<int> starts;
        for (int i = 0; i < layout->lineCount(); ++i) {
            starts << layout->lineAt(i).textStart();
            box.ink |= inkOf(layout->lineAt(i), layout->position());
        }
        box.paragraphs.push_back(block.text());
        box.lineStarts.push_back(starts);
    }
    box.size = QSizeF(width, size.height());
    return box;
}

// The rectangle QLabel gives its text: the contents less margin and indent.
QRect labelTextArea(const QLabel& label) {
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
        if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight) area.setRight(area.right() - indent);
        if (align & Qt::AlignTop) area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
    }
    return area;
}

// Where the lines' box lands in `area` with `align`. Plain text overflows both ways; a rich-text
// label's document is as wide as the area and starts an overflowing text at the top.
QPointF placed(const QSizeF& size, const QRect& area, Qt::Alignment align, bool rich) {
    double x = area.left(), y = area.top();
    if (rich)
        x = area.left();
    else if (align & Qt::AlignRight)
        x = area.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = area.left() + (area.width() - size.width()) / 2;
    const double room = rich ? std::max(0.0, area.height() - size.height()) : area.height() - size.height();
    if (align & Qt::AlignBottom)
        y = area.top() + room;
    else if (align & Qt::AlignVCenter)
        y = area.top() + room / 2;
    return QPointF(x, y);
}

// A button's text as drawn: "&&" shows "&", a single "&" marks the shortcut.
QString withoutMnemonic(const QString& text) {
    QString shown;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text.at(i);
    }
    return shown;
}

class Collector {
public:
    Collector(const QWidget& window, Writing writing) : window_(window), writing_(writing) {}

    void label(const QLabel& label) {
        const QString text = label.text();
        if (text.trimmed().isEmpty()) return;
        const QRect area = labelTextArea(label);
        const bool rich =
            label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const TextBox box =
            rich ? richText(text, label.font(), area.width(), label.wordWrap(), label.alignment())
                 : plainText(text, label.font(), &label, area.width(), label.wordWrap(), label.alignment());
        const QString what = describe(label, rich ? joined(box) : text);
        check(label, what, box, area, label.alignment(), rich);
        for (std::size_t i = 0; i < box.paragraphs.size(); ++i)
            for (const QString& fault : lineBreakFaults(box.paragraphs[i], box.lineStarts[i], writing_))
                faults << what + ": " + fault;
    }

    void button(const QAbstractButton& button) {
        const QString text = button.text();
        if (text.trimmed().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        QRect area = qobject_cast<const QToolButton*>(&button)
                         ? button.rect()
                         : button.style()->subElementRect(contents, &option, &button);
        constexpr int kIconSpacing = 4;  // between a push button's icon and its text
        if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
            area.setLeft(area.left() + option.iconSize.width() + kIconSpacing);
        const Qt::Alignment align =
            contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        const TextBox box = plainText(withoutMnemonic(text), button.font(), &button, area.width(), false, align);
        check(button, describe(button, text), box, area, align, false);
    }

    QStringList faults;

private:
    static QString joined(const TextBox& box) {
        QStringList parts;
        for (const QString& p : box.paragraphs) parts << p;
        return parts.join(QLatin1Char('\n'));
    }

    static QString describe(const QWidget& widget, const QString& text) {
        return QStringLiteral("%1 %2 \"%3\"")
            .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName(), shown(text));
    }

    // The glyphs as drawn inside the area (QPainter clips text that overflows its rectangle) and
    // inside every widget around it up to the window (a scroll area's view clips on purpose).
    void check(const QWidget& widget, const QString& what, const TextBox& box, const QRect& area, Qt::Alignment align,
               bool rich) {
        const QRectF ink = box.ink.translated(placed(box.size, area, align, rich));
        const double side = std::max(area.left() - ink.left(), ink.right() - (area.right() + 1));
        if (side > kUnseenCut)
            faults << what + QStringLiteral(": cut by %1 px at a side (%2 px wide in %3 px)")
                                 .arg(std::ceil(side))
                                 .arg(std::ceil(ink.width()))
                                 .arg(area.width());
        const double end = std::max(area.top() - ink.top(), ink.bottom() - (area.bottom() + 1));
        if (end > kUnseenCut)
            faults << what + QStringLiteral(": cut by %1 px at the top or bottom (%2 px high in %3 px)")
                                 .arg(std::ceil(end))
                                 .arg(std::ceil(ink.height()))
                                 .arg(area.height());
        QRectF text = ink.intersected(QRectF(area));
        const QWidget* child = &widget;
        for (const QWidget* parent = widget.parentWidget(); parent && child != &window_;
             parent = parent->parentWidget()) {
            text.translate(child->pos());
            if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())) break;
            const QRectF inside = QRectF(parent->rect()).adjusted(-kRounding, -kRounding, kRounding, kRounding);
            if (!inside.contains(text)) {
                faults << what + QStringLiteral(": outside %1 %2")
                                     .arg(QString::fromLatin1(parent->metaObject()->className()), parent->objectName());
                break;
            }
            child = parent;
        }
    }

    const QWidget& window_;
    Writing writing_;
};

}  // namespace

QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing) {
    QStringList faults;
    if (writing == Writing::Spaced || lineStarts.size() < 2) return faults;
    const bool cjk = writing == Writing::Chinese || writing == Writing::Japanese;
    const bool shortText = isShortText(text, lineStarts.size());
    for (int i = 0; i < lineStarts.size(); ++i) {
        const int start = lineStarts[i];
        const int end = i + 1 < lineStarts.size() ? lineStarts[i + 1] : text.size();
        const QString content = text.mid(start, end - start).trimmed().remove(kLineSeparator);
        if (content.isEmpty()) continue;
        if (cjk && opensNoLine(content.front()))
            faults << QStringLiteral("line %1 \"%2\" starts with a closing mark").arg(i + 1).arg(content);
        int letters = 0;
        for (const QChar c : content) letters += isLetter(c);
        if (cjk && letters == 1) faults << QStringLiteral("line %1 \"%2\" holds one character").arg(i + 1).arg(content);
        // A break the layout made (not the text) inside a phrase of a short text.
        const bool soft = i + 1 < lineStarts.size() && !isHardBreak(text.at(end - 1));
        if (soft && shortText && !phraseBoundary(text, end, writing)) {
            bool offered = cjk;  // Korean words longer than a line cannot help it
            for (int at = start + 1; at < end && !offered; ++at) offered = phraseBoundary(text, at, writing);
            if (offered)
                faults << QStringLiteral("line %1 \"%2\" ends inside a phrase (\"%3|%4\")")
                              .arg(i + 1)
                              .arg(content, text.mid(std::max(start, end - 3), std::min(3, end - start)),
                                   text.mid(end, 3));
        }
    }
    return faults;
}

QStringList textFitFaults(const QWidget& window, Writing writing) {
    Collector collector(window, writing);
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window)) collector.label(*label);
    if (const auto* self = qobject_cast<const QLabel*>(&window)) collector.label(*self);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window)) collector.button(*button);
    return collector.faults;
}

}  // namespace senzo::testing
