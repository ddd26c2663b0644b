#include "testing/TextFit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionProgressBar>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <QWidget>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "TextLanguage.h"
#include "ReviewReader.h"
#include "testing/ReviewShots.h"

namespace senzo::testing {
namespace {

// Half a pixel of rounding between the layout's fractions and whole pixels.
constexpr double kRounding = 0.5;
// An overhanging glyph edge (a "T" or "Y" reaching left of its origin) may lose one pixel column of
// its antialiased edge unseen.
constexpr double kUnseenCut = 1.0;

const QChar kLineSeparator(0x2028);
// Faults of one text named one by one; past them, how many more.
constexpr int kMostFaultsOfAText = 12;
// How much of a long text (a document) a fault quotes.
constexpr int kQuotedLength = 60;
// Between an icon and the text beside it, in a push button and a combo box.
constexpr int kIconSpacing = 4;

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

QString oneLine(const QString& text) {
    QString one = text;
    one.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(kLineSeparator, QLatin1String("\\n"));
    return one;
}

struct TextBox {
    QSizeF size;                      // the lines' boxes
    QRectF ink;                       // what the glyphs cover, in the same coordinates
    std::vector<QRectF> lineInks;     // the same, line by line
    std::vector<QString> paragraphs;  // each with where its lines start
    std::vector<QVector<int>> lineStarts;
    int missing = 0;  // glyphs no font has (drawn as boxes)
};

// What the glyphs of a line cover. A glyph run's own bounding rectangle is its slice of the line
// box; the glyphs' outlines are what shows.
QRectF inkOf(const QTextLine& line, QPointF offset, int& missing) {
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            missing += glyphs[i] == 0;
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
        box.lineInks.push_back(inkOf(line, QPointF(x, 0), box.missing));
        box.ink |= box.lineInks.back();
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
            box.lineInks.push_back(inkOf(layout->lineAt(i), layout->position(), box.missing));
            box.ink |= box.lineInks.back();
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
QPointF placed(const QSizeF& size, const QRectF& area, Qt::Alignment align, bool rich) {
    double x = area.left(), y = area.top();
    if (rich)
        x = area.left();
    else if (align & Qt::AlignRight)
        x = area.right() - size.width();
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

// The texts a style draws and the fonts it draws them in, on a device that keeps nothing else: a
// style sheet may give a state of a widget (hovered, pressed, selected) a font of its own, which the
// widget's font() does not tell.
class DrawnTexts : public QPaintDevice {
public:
    struct Text {
        QString text;
        QFont font;
        QColor colour;  // the pen's, as the style or the document gives it
    };

    explicit DrawnTexts(const QWidget& like) : like_(like), engine_(texts) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 100000;
        case PdmWidthMM:
        case PdmHeightMM: return 100000 * 254 / 960;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDpiX:
        case PdmPhysicalDpiX: return like_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY: return like_.logicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(std::vector<Text>& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen) pen_ = state.pen().color();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            texts_.push_back({item.text(), item.font(), pen_});
        }
        Type type() const override { return User; }

    private:
        std::vector<Text>& texts_;
        QColor pen_;
    };

    const QWidget& like_;
    mutable Engine engine_;
};

// The font a style draws a control's text in, for the state the option gives; the widget's own
// where it draws none.
QFont drawnFont(const QWidget& widget, QStyle::ControlElement element, const QStyleOption& option) {
    DrawnTexts device(widget);
    {
        QPainter painter(&device);
        painter.setFont(widget.font());
        widget.style()->drawControl(element, &option, &painter, &widget);
    }
    return device.texts.empty() ? widget.font() : device.texts.front().font;
}

// The states a user can put a button or a tab in, by hovering, pressing or choosing it, each
// named as a fault names it (the one it rests in has no name).
struct UserState {
    QStyle::State flags;
    const char* name;
    bool chosen;  // only a checkable button, or a tab
};
constexpr UserState kUserStates[] = {
    {QStyle::State_None, "", false},
    {QStyle::State_MouseOver, " (hovered)", false},
    {QStyle::State_MouseOver | QStyle::State_Sunken, " (pressed)", false},
    {QStyle::State_On, " (selected)", true},
    {QStyle::State_On | QStyle::State_MouseOver, " (selected, hovered)", true},
};

// A widget's rectangle in the window's coordinates, cut by every widget around it.
QRect shownRect(const QWidget& widget, const QWidget& window) {
    QRect rect(widget.mapTo(&window, QPoint()), widget.size());
    for (const QWidget* child = &widget; child != &window && child->parentWidget(); child = child->parentWidget()) {
        const QWidget* parent = child->parentWidget();
        rect &= QRect(parent->mapTo(&window, QPoint()), parent->size());
    }
    return rect;
}

// The pixels wholly inside a box.
QRect innerPixels(const QRectF& box) {
    const QPoint topLeft(static_cast<int>(std::ceil(box.left())), static_cast<int>(std::ceil(box.top())));
    const QPoint end(static_cast<int>(std::floor(box.right())), static_cast<int>(std::floor(box.bottom())));
    return QRect(topLeft, end - QPoint(1, 1));
}

QString named(const QWidget& widget) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

// The first widget around `widget`, up to the window, that `counts` and whose area does not hold
// `box` (in the widget's coordinates, widened by `slack`); none past a scroll area's view, which
// clips on purpose.
const QWidget* cuttingParent(const QWidget& widget, QRectF box, const QWidget& window, double slack,
                             const std::function<bool(const QWidget&)>& counts) {
    const QWidget* child = &widget;
    for (const QWidget* parent = widget.parentWidget(); parent && child != &window; parent = parent->parentWidget()) {
        box.translate(child->pos());
        if (qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())) break;
        if (counts(*parent) && !QRectF(parent->rect()).adjusted(-slack, -slack, slack, slack).contains(box))
            return parent;
        child = parent;
    }
    return nullptr;
}

// Where a text inside a scroll area's view lies beyond what the area scrolls to: past the view's
// side where that side's scroll bar is off, or past the scroll bar's range. Empty where it can be
// seen. `ink` is in the widget's coordinates.
QString outOfReach(const QWidget& widget, const QRectF& ink) {
    for (const QWidget* view = widget.parentWidget(); view; view = view->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(view->parentWidget());
        if (!area || area->viewport() != view) continue;
        const QRectF inView = ink.translated(QPointF(widget.mapTo(view, QPoint())));
        // Its stretch of view coordinates that scrolling brings into view.
        const auto reaches = [](Qt::ScrollBarPolicy policy, const QScrollBar& bar, double low, double high,
                                int extent) {
            double first = 0, last = extent;
            if (policy != Qt::ScrollBarAlwaysOff) {
                first = bar.minimum() - bar.value();
                last = bar.maximum() - bar.value() + extent;
            }
            return low >= first - kUnseenCut && high <= last + kUnseenCut;
        };
        QStringList sides;
        if (!reaches(area->horizontalScrollBarPolicy(), *area->horizontalScrollBar(), inView.left(), inView.right(),
                     view->width()))
            sides << QStringLiteral("sideways");
        if (!reaches(area->verticalScrollBarPolicy(), *area->verticalScrollBar(), inView.top(), inView.bottom(),
                     view->height()))
            sides << QStringLiteral("up or down");
        if (sides.isEmpty()) return {};
        return QStringLiteral("out of reach in %1, which does not scroll to it %2")
            .arg(named(*area), sides.join(QStringLiteral(" or ")));
    }
    return {};
}

// A premultiplied pixel's largest difference to another in one channel.
int step(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// What a widget that paints texts draws itself without them (it leaves them out while its property
// "paintedTextsHidden" is true), and its ground: the colour it covers most, transparent for a
// chart drawn straight on its page.
class Drawing {
public:
    explicit Drawing(const QWidget& widget)
        : image_(std::make_shared<QImage>(widget.size(), QImage::Format_ARGB32_Premultiplied)) {
        QImage& image = *image_;
        image.fill(Qt::transparent);
        auto& w = const_cast<QWidget&>(widget);
        const QVariant listed = w.property("paintedTexts");
        w.setProperty("paintedTextsHidden", true);
        w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        w.setProperty("paintedTextsHidden", QVariant());
        w.setProperty("paintedTexts", listed);
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
        int most = 0;
        for (const auto& [colour, count] : counts) {
            if (count > most) {
                most = count;
                ground_ = colour;
            }
        }
    }

    // Whether the widget draws anything but its ground in these pixels (its coordinates).
    bool marksUnder(const QRect& pixels) const {
        const QRect inside = pixels & image_->rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (step(image_->pixel(x, y), ground_) > kEdgeStep) return true;
        return false;
    }

    std::shared_ptr<const QImage> image() const { return image_; }

private:
    std::shared_ptr<QImage> image_;
    QRgb ground_ = 0;
};

// A text as the window shows it, for the checks against what is painted around it.
struct ShownText {
    const QWidget* widget;
    QString what;
    std::vector<QRect> lines;  // the pixels inside each line's glyphs' box that show, in the window
    bool onBackground;         // a label's or a button's, drawn over what lies below its widget
    // A painted text's widget as it paints itself without its texts (its own coordinates); for a
    // label or a button, what it paints under its text stands in.
    std::shared_ptr<const QImage> withoutText;
    bool large;    // large enough to read at a lower contrast
    QString text;  // as laid out, its lines run together
};

// Text large enough to read at kLargeContrast: 18 pt, or 14 pt bold, in points of 4/3 px as style
// sheets count them.
bool largeText(const QFont& font, const QWidget& device) {
    const double pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * std::max(1, device.logicalDpiY()) / 72.0;
    const double points = pixels * 0.75;
    return points >= 18 || (points >= 14 && font.weight() >= QFont::Bold);
}

class Collector {
public:
    Collector(const QWidget& window, Language language) : window_(window), language_(language) {}

    void label(const QLabel& label) {
        const QString text = label.text();
        if (text.trimmed().isEmpty()) return;
        const QRect area = labelTextArea(label);
        const bool rich =
            label.textFormat() == Qt::RichText || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        const TextBox box =
            rich ? richText(text, label.font(), area.width(), label.wordWrap(), label.alignment())
                 : plainText(text, label.font(), &label, area.width(), label.wordWrap(), label.alignment());
        const QString shownText = rich ? joined(box) : text;
        const QString what = describe(label, shownText);
        const QPointF at = placed(box.size, area, label.alignment(), rich);
        check(label, what, box.ink.translated(at), area);
        glyphs(what, box, shownText, label.font(), label);
        held(what, shownText);
        inks[&label] = box.ink.translated(at + label.mapTo(&window_, QPoint()));
        show(label, what, box, at, area, true, label.font());
        const TextKind kind = label.property("bodyText").toBool() ? TextKind::Body : TextKind::Phrases;
        for (std::size_t i = 0; i < box.paragraphs.size(); ++i)
            for (const QString& fault :
                 lineBreakFaults(box.paragraphs[i], box.lineStarts[i], writingOf(language_), kind))
                faults << what + ": " + fault;
    }

    // A button's text in every state its user can put it in: a style sheet may make it bold or pad
    // it when hovered, pressed or (a checkable one, a tab) selected.
    void button(const QAbstractButton& button) {
        const QString text = button.text();
        if (text.trimmed().isEmpty()) return;
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        QStyle::ControlElement element = QStyle::CE_PushButton;
        if (qobject_cast<const QCheckBox*>(&button)) {
            contents = QStyle::SE_CheckBoxContents;
            element = QStyle::CE_CheckBox;
        } else if (qobject_cast<const QRadioButton*>(&button)) {
            contents = QStyle::SE_RadioButtonContents;
            element = QStyle::CE_RadioButton;
        }
        const bool tool = qobject_cast<const QToolButton*>(&button);
        const Qt::Alignment align =
            contents == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        const QString shownText = withoutMnemonic(text);
        const QString what = describe(button, text);
        std::vector<std::pair<QFont, QRect>> seen;
        for (const UserState& state : kUserStates) {
            const bool rests = *state.name == '\0';
            if (!rests && (!button.isEnabled() || tool || (state.chosen && !button.isCheckable()))) continue;
            QStyleOptionButton option;
            option.initFrom(&button);
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On);
            option.state |= state.flags | (state.flags & QStyle::State_On ? QStyle::State_None : QStyle::State_Off);
            option.text = text;
            option.icon = button.icon();
            option.iconSize = button.iconSize();
            if (const auto* push = qobject_cast<const QPushButton*>(&button); push && push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            QRect area = tool ? button.rect() : button.style()->subElementRect(contents, &option, &button);
            if (contents == QStyle::SE_PushButtonContents && !option.icon.isNull())
                area.setLeft(area.left() + option.iconSize.width() + kIconSpacing);
            const QFont font = rests || tool ? button.font() : drawnFont(button, element, option);
            if (std::find(seen.begin(), seen.end(), std::make_pair(font, area)) != seen.end()) continue;
            seen.emplace_back(font, area);
            const TextBox box = plainText(shownText, font, &button, area.width(), false, align);
            const QPointF at = placed(box.size, area, align, false);
            check(button, what + QLatin1String(state.name), box.ink.translated(at), area);
            if (!rests) continue;
            glyphs(what, box, shownText, font, button);
            held(what, shownText);
            show(button, what, box, at, area, true, font);
        }
    }

    // A tab bar's tabs, each in every state its user can put it in (hovered, pressed, selected),
    // inside the rectangle its style gives the tab's text.
    void tabBar(const QTabBar& bar) {
        for (int i = 0; i < bar.count(); ++i) {
            const QString text = bar.tabText(i);
            if (text.trimmed().isEmpty() || !bar.isTabVisible(i)) continue;
            const QString shownText = withoutMnemonic(text);
            const QString what = describe(bar, text);
            held(what, shownText);
            std::vector<std::pair<QFont, QRect>> seen;
            for (const UserState& state : kUserStates) {
                if (*state.name != '\0' && !(bar.isEnabled() && bar.isTabEnabled(i))) continue;
                QStyleOptionTab option;
                option.initFrom(&bar);
                option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_Selected);
                if (state.flags & QStyle::State_On) option.state |= QStyle::State_Selected;
                option.state |= state.flags & (QStyle::State_MouseOver | QStyle::State_Sunken);
                option.rect = bar.tabRect(i);
                option.text = text;
                option.shape = bar.shape();
                option.icon = bar.tabIcon(i);
                option.iconSize = bar.iconSize();
                option.documentMode = bar.documentMode();
                const QRect area = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar);
                const QFont font = drawnFont(bar, QStyle::CE_TabBarTabLabel, option);
                if (std::find(seen.begin(), seen.end(), std::make_pair(font, area)) != seen.end()) continue;
                seen.emplace_back(font, area);
                const TextBox box = plainText(shownText, font, &bar, area.width(), false, Qt::AlignCenter);
                check(bar, what + QLatin1String(state.name),
                      box.ink.translated(placed(box.size, area, Qt::AlignCenter, false)), area);
                if (*state.name == '\0') glyphs(what, box, shownText, font, bar);
            }
        }
    }

    // The texts the widget lists as painted by itself: each inside the box it is drawn in (QPainter
    // clips it there) and the widget, none over another, none over what the widget draws.
    void painted(const QWidget& widget) {
        const QVariant list = widget.property("paintedTexts");
        if (!list.isValid()) return;
        struct Drawn {
            QString what;
            std::vector<QRectF> lines;
        };
        std::vector<Drawn> drawn;
        std::unique_ptr<Drawing> drawing;
        for (const QVariant& item : list.toList()) {
            const QVariantMap entry = item.toMap();
            const QString text = entry.value(QStringLiteral("text")).toString();
            if (text.trimmed().isEmpty()) continue;
            const QRectF where = entry.value(QStringLiteral("box")).toRectF();
            const int flags = entry.value(QStringLiteral("flags")).toInt();
            const QFont font = qvariant_cast<QFont>(entry.value(QStringLiteral("font")));
            const Qt::Alignment align(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
            const TextBox box = plainText(text, font, &widget, where.width(), flags & Qt::TextWordWrap, align);
            const QString what = describe(widget, text);
            const QPointF at = placed(box.size, where, align, false);
            const bool clipped = !(flags & Qt::TextDontClip);
            const QRectF area = clipped ? where.intersected(QRectF(widget.rect())) : QRectF(widget.rect());
            check(widget, what, box.ink.translated(at), area, clipped ? " of its box" : "");
            glyphs(what, box, text, font, widget);
            held(what, text);
            if (!drawing) drawing = std::make_unique<Drawing>(widget);
            show(widget, what, box, at, area, false, font, drawing->image());
            Drawn current{what, {}};
            for (const QRectF& line : box.lineInks) current.lines.push_back(line.translated(at));
            for (const QRectF& line : current.lines) {
                if (drawing->marksUnder(innerPixels(line.intersected(area)))) {
                    faults << what + QStringLiteral(": over what %1 draws").arg(named(widget));
                    break;
                }
            }
            for (const Drawn& before : drawn) {
                if (overlap(current.lines, before.lines))
                    faults << what + QStringLiteral(": over %1").arg(before.what.mid(named(widget).size() + 1));
            }
            drawn.push_back(current);
        }
    }

    // Every item of a combo box as the box shows it when it is the current one, and as its open
    // list shows it.
    void combo(const QComboBox& combo) {
        const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.iconSize = combo.iconSize();
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            if (text.trimmed().isEmpty()) continue;
            const QString what = describe(combo, text);
            held(what, text);
            option.currentText = text;
            option.currentIcon = combo.itemIcon(i);
            QRect area =
                combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
            if (!option.currentIcon.isNull()) area.setLeft(area.left() + option.iconSize.width() + kIconSpacing);
            const TextBox box = plainText(text, combo.font(), &combo, area.width(), false, align);
            check(combo, what, box.ink.translated(placed(box.size, area, align, false)), area);
            glyphs(what, box, text, combo.font(), combo);
        }
        if (combo.isVisible()) list(const_cast<QComboBox&>(combo));
    }

    // A text the window shows or holds: in the window's language (or the one given), in its
    // direction, not cut short by its translator.
    void held(const QString& what, const QString& text, std::optional<Language> language = std::nullopt) {
        if (text.trimmed().isEmpty()) return;
        const QStringList found = heldTextFaults(text, language.value_or(language_));
        for (int i = 0; i < found.size() && i < kMostFaultsOfAText; ++i) faults << what + ": " + found[i];
        if (found.size() > kMostFaultsOfAText)
            faults << what + QStringLiteral(": and %1 more").arg(found.size() - kMostFaultsOfAText);
    }

    // A progress bar's text, as the style places it in the bar.
    void progressBar(const QProgressBar& bar) {
        const QString text = bar.text();
        if (!bar.isTextVisible() || text.trimmed().isEmpty()) return;
        QStyleOptionProgressBar option;
        option.initFrom(&bar);
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.progress = bar.value();
        option.text = text;
        option.textVisible = true;
        option.textAlignment = bar.alignment();
        // A style sheet's label rectangle follows the text, not the bar, which still clips it.
        const QRect area = bar.style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, &bar) & bar.rect();
        const Qt::Alignment align =
            bar.alignment() & Qt::AlignHorizontal_Mask ? bar.alignment() | Qt::AlignVCenter : Qt::AlignCenter;
        option.rect = area;
        const QFont font = drawnFont(bar, QStyle::CE_ProgressBarLabel, option);
        const TextBox box = plainText(text, font, &bar, area.width(), false, align);
        const QString what = describe(bar, text);
        check(bar, what, box.ink.translated(placed(box.size, area, align, false)), area);
        glyphs(what, box, text, font, bar);
        held(what, text);
    }

    // What a read-only text box holds: the program's text, in the window's language or, for a
    // document that exists in fewer languages than the program (the licence and privacy pages,
    // English but in Simplified Chinese), in the one the box's property "documentLanguage" names
    // (the page's BCP 47 tag).
    void readOnlyText(const QWidget& box, const QString& text, const QFont& font) {
        if (text.trimmed().isEmpty()) return;
        QString what = named(box) + QStringLiteral(" text \"%1\"").arg(oneLine(text.left(kQuotedLength)));
        std::optional<Language> language;
        const QString tag = box.property("documentLanguage").toString();
        if (!tag.isEmpty()) {
            language = languageTagged(tag);
            if (!language) {
                faults << what + QStringLiteral(": documentLanguage \"%1\" names no language the check knows").arg(tag);
                return;
            }
            what += QStringLiteral(" (a document in %1)").arg(languageName(*language));
        }
        held(what, text, language);
        glyphs(what, plainText(text, font, &box, 1e6, false, Qt::AlignLeft), text, font, box);
    }

    // A group box's title as the style draws it: centred in the title's box, which clips it.
    void groupBox(const QGroupBox& box) {
        const QString title = box.title();
        if (title.trimmed().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = title;
        option.lineWidth = 1;
        option.textAlignment = box.alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box.isFlat()) option.features |= QStyleOptionFrame::Flat;
        const QRect area = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const Qt::Alignment align = Qt::AlignCenter;
        const QString shownText = withoutMnemonic(title);
        const TextBox text = plainText(shownText, box.font(), &box, area.width(), false, align);
        const QString what = describe(box, title) + QStringLiteral(" title");
        const QPointF at = placed(text.size, area, align, false);
        check(box, what, text.ink.translated(at), QRectF(area).intersected(QRectF(box.rect())));
        glyphs(what, text, shownText, box.font(), box);
        held(what, shownText);
    }

    // A text shown whose characters some font has not: Qt draws a box for each.
    void glyphs(const QString& what, const TextBox& box, const QString& text, const QFont& font,
                const QWidget& device) {
        if (box.missing == 0) return;
        QStringList lacking;
        for (const uint c : text.toUcs4()) {
            const QString one = QString::fromUcs4(&c, 1);
            if (QChar::isSpace(c) || lacking.contains(one)) continue;
            if (plainText(one, font, &device, 1e6, false, Qt::AlignLeft).missing > 0)
                lacking << QStringLiteral("U+%1").arg(
                    QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')));
        }
        faults << what + QStringLiteral(": %1 glyph(s) no installed font has, shown as boxes (%2)")
                             .arg(box.missing)
                             .arg(lacking.join(QStringLiteral(", ")));
    }

    // A tool tip as QToolTip shows it.
    void toolTip(const QWidget& widget, const QString& tip) {
        if (tip.trimmed().isEmpty()) return;
        const QString what = named(widget) + QStringLiteral(" tool tip \"%1\"").arg(oneLine(tip));
        held(what, tip);
        const QString plain = plainTextOf(tip);
        glyphs(what, plainText(plain, QToolTip::font(), &widget, 1e6, false, Qt::AlignLeft), plain, QToolTip::font(),
               widget);
    }

    QStringList faults;
    std::vector<ShownText> shown;
    std::map<const QWidget*, QRectF> inks;  // each label's glyphs' box, in the window

private:
    // The open list of a combo box: each row as wide as its item needs. A list view's delegate says
    // what a row needs for its text and icon; a list drawn as a menu is made as wide as the box needs
    // for its widest item, in the list's font.
    void list(QComboBox& combo) {
        combo.showPopup();
        const QAbstractItemView& view = *combo.view();
        const bool menu = qstrcmp(view.itemDelegate()->metaObject()->className(), "QComboMenuDelegate") == 0;
        const QFontMetrics metrics(view.font(), const_cast<QAbstractItemView*>(&view));
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i);
            if (text.trimmed().isEmpty()) continue;
            const QModelIndex index = combo.model()->index(i, combo.modelColumn(), combo.rootModelIndex());
            int need = 0, room = 0;
            if (menu) {
                int width = metrics.horizontalAdvance(text);
                if (!combo.itemIcon(i).isNull()) width += combo.iconSize().width() + kIconSpacing;
                need = combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(width, 0), &combo).width();
                room = view.parentWidget()->width();
            } else {
                need = view.sizeHintForIndex(index).width();
                room = (view.visualRect(index) & view.viewport()->rect()).width();
            }
            if (need > room)
                faults << describe(combo, text) +
                              QStringLiteral(": cut in the open list (%1 px wide in %2 px)").arg(need).arg(room);
        }
        combo.hidePopup();
    }

    static QString joined(const TextBox& box) {
        QStringList parts;
        for (const QString& p : box.paragraphs) parts << p;
        return parts.join(QLatin1Char('\n'));
    }

    static QString describe(const QWidget& widget, const QString& text) {
        return QStringLiteral("%1 \"%2\"").arg(named(widget), oneLine(text));
    }

    // Whether glyph boxes of two texts share more than rounding.
    static bool overlap(const std::vector<QRectF>& a, const std::vector<QRectF>& b) {
        for (const QRectF& one : a)
            for (const QRectF& other : b) {
                const QRectF common = one.intersected(other);
                if (common.width() > kUnseenCut && common.height() > kUnseenCut) return true;
            }
        return false;
    }

    // Keeps where the lines show in the window, for the checks against the widgets around.
    void show(const QWidget& widget, const QString& what, const TextBox& box, QPointF at, const QRectF& area,
              bool onBackground, const QFont& font, std::shared_ptr<const QImage> withoutText = nullptr) {
        QString laid;
        for (const QString& paragraph : box.paragraphs) laid += paragraph;
        ShownText text{&widget, what, {}, onBackground, std::move(withoutText), largeText(font, widget), laid};
        const QRect visible = shownRect(widget, window_);
        const QPoint origin = widget.mapTo(&window_, QPoint());
        for (const QRectF& line : box.lineInks) {
            const QRect pixels = innerPixels(line.translated(at).intersected(area).translated(origin)) & visible;
            if (!pixels.isEmpty()) text.lines.push_back(pixels);
        }
        shown.push_back(text);
    }

    // The glyphs (`ink`, in the widget's coordinates) inside the area (QPainter clips text that
    // overflows its rectangle) and inside every widget around it up to the window (a scroll
    // area's view clips on purpose).
    void check(const QWidget& widget, const QString& what, const QRectF& ink, const QRectF& area, const char* of = "") {
        const double side = std::max(area.left() - ink.left(), ink.right() - area.right());
        if (side > kUnseenCut)
            faults << what + QStringLiteral(": cut by %1 px at a side%2 (%3 px wide in %4 px)")
                                 .arg(std::ceil(side))
                                 .arg(QLatin1String(of))
                                 .arg(std::ceil(ink.width()))
                                 .arg(area.width());
        const double end = std::max(area.top() - ink.top(), ink.bottom() - area.bottom());
        if (end > kUnseenCut)
            faults << what + QStringLiteral(": cut by %1 px at the top or bottom%2 (%3 px high in %4 px)")
                                 .arg(std::ceil(end))
                                 .arg(QLatin1String(of))
                                 .arg(std::ceil(ink.height()))
                                 .arg(area.height());
        const auto any = [](const QWidget&) { return true; };
        if (const QWidget* parent = cuttingParent(widget, ink.intersected(area), window_, kRounding, any))
            faults << what + QStringLiteral(": outside %1").arg(named(*parent));
        if (const QString reach = outOfReach(widget, ink.intersected(area)); !reach.isEmpty())
            faults << what + ": " + reach;
    }

    const QWidget& window_;
    Language language_;
};

// What each visible widget of a window paints itself (not its children), in painting order: a
// parent before its children, children bottom to top.
class Layers {
public:
    explicit Layers(const QWidget& window) : window_(window) { collect(window); }

    int count() const { return static_cast<int>(order_.size()); }
    const QWidget& widget(int index) const { return *order_[index]; }
    int indexOf(const QWidget* widget) const {
        const auto found = std::find(order_.begin(), order_.end(), widget);
        return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
    }
    QRect shown(int index) const { return shown_[index]; }
    // Whether the widget holds others (a page, a card, a banner): a backdrop for what lies on it.
    bool holdsOthers(int index) const { return holds_[index]; }

    // The widget's own painting over its shown rectangle (window coordinates), made when first
    // asked for.
    const QImage& image(int index) {
        auto found = images_.find(index);
        if (found != images_.end()) return found->second;
        const QRect rect = shown_[index];
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        auto& widget = const_cast<QWidget&>(*order_[index]);
        const QPoint origin = widget.mapTo(&window_, QPoint());
        // Only the window itself starts from the background the window system would give it.
        widget.render(&image, QPoint(), QRegion(rect.translated(-origin)),
                      &widget == &window_ ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        return images_.emplace(index, image).first->second;
    }

    // Whether the widget's own painting has a sharp edge between two neighbouring window pixels of
    // `pixels` that `covered` takes: a feature of what it draws (a ring's rim, a picture's outline,
    // another bubble's border), which a smooth gradient or an even fill is not.
    template <typename Covered>
    bool edgeIn(int index, const QRect& pixels, Covered covered) {
        const QRect common = pixels & shown_[index];
        if (common.isEmpty()) return false;
        const QImage& own = image(index);
        const QPoint origin = shown_[index].topLeft();
        const auto at = [&](int x, int y) { return own.pixel(x - origin.x(), y - origin.y()); };
        for (int y = common.top(); y <= common.bottom(); ++y) {
            for (int x = common.left(); x <= common.right(); ++x) {
                if (!covered(QPoint(x, y))) continue;
                if (x < common.right() && covered(QPoint(x + 1, y)) && step(at(x, y), at(x + 1, y)) > kEdgeStep)
                    return true;
                if (y < common.bottom() && covered(QPoint(x, y + 1)) && step(at(x, y), at(x, y + 1)) > kEdgeStep)
                    return true;
            }
        }
        return false;
    }

private:
    void collect(const QWidget& widget) {
        const std::size_t index = order_.size();
        order_.push_back(&widget);
        shown_.push_back(shownRect(widget, window_));
        holds_.push_back(false);
        for (const QObject* child : widget.children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (w && !w->isWindow() && !w->isHidden()) {
                holds_[index] = true;
                collect(*w);
            }
        }
    }

    const QWidget& window_;
    std::vector<const QWidget*> order_;
    std::vector<QRect> shown_;
    std::vector<bool> holds_;
    std::map<int, QImage> images_;
};

// What a label or a button paints under its own text: a label's style-sheet background or picture,
// a push button's face.
void paintOwnBackground(QPainter& painter, const QWidget& widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->isFlat()) option.features |= QStyleOptionButton::Flat;
        button->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    } else if (qobject_cast<const QLabel*>(&widget) && widget.testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption option;
        option.initFrom(&widget);
        widget.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &widget);
    }
}

// A premultiplied pixel as it shows on white (a part pictured alone has no ground of its own).
QRgb overWhite(QRgb pixel) {
    const int clear = 255 - qAlpha(pixel);
    return qRgb(qRed(pixel) + clear, qGreen(pixel) + clear, qBlue(pixel) + clear);
}

// Relative luminance of a colour on the sRGB screen.
double luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// The contrast ratio of two colours, 1 to 21.
double contrast(QRgb a, QRgb b) {
    const double one = luminance(overWhite(a)), other = luminance(overWhite(b));
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Text colours the design gives that read below the contrast the check asks for, each with why it
// stays. Any other colour that fails is ours to darken.
struct DesignedColour {
    QColor colour;
    const char* why;
};
const DesignedColour kDesignedColours[] = {
    {QColor(0, 180, 214), "the accent of a chosen or hovered tab, and the tour's highlighted tab"},
    {QColor(0, 145, 173), "the darker accent of links and of buttons under the mouse"},
    {QColor(52, 194, 221), "the posture guide's large tip"},
    {QColor(0, 179, 253), "the chosen day of the report's day buttons"},
    {QColor(255, 255, 255), "white on the accent and orange buttons and badges"},
    {QColor(116, 116, 116), "the grey of captions and notes, 4.6:1 on white, less on the pale blue pages"},
    {QColor(93, 96, 99), "the dark grey of the message boxes' buttons under the mouse"},
    {QColor(72, 77, 78), "the report banner's slogan on its picture"},
    {QColor(255, 99, 0), "the orange of low scores and of notes"},
    {QColor(255, 99, 0, 204), "the orange of the grades, four-fifths opaque"},
    {QColor(255, 130, 50), "the orange of warnings and of the too-close badge"},
    {QColor(228, 102, 0), "the child guide's orange of the coins won"},
    {QColor(0, 0, 0, 51), "the report's fine print (not medical advice)"},
    {QColor(0, 0, 0, 127), "the version and the change notes of the update window"},
    {QColor(34, 34, 34, 102), "the numbers of the report's day buttons not chosen"},
    {QColor(71, 71, 71, 127), "the child guide's second line"},
};

// The colours a widget gives the pen for the parts of `text` it draws (its own painting only).
std::vector<QColor> penColours(const QWidget& widget, const QString& text) {
    DrawnTexts device(widget);
    const_cast<QWidget&>(widget).render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    std::vector<QColor> colours;
    for (const DrawnTexts::Text& drawn : device.texts) {
        const QString part = drawn.text.trimmed();
        if (!part.isEmpty() && text.contains(part)) colours.push_back(drawn.colour);
    }
    return colours;
}

// Whether the text is drawn in colours the design gives it, all of them.
bool designedColours(const std::vector<QColor>& colours) {
    constexpr int kSlack = 1;  // a style sheet's alpha of 0.6 is 153 of 255
    const auto designed = [&](const QColor& colour) {
        return std::any_of(std::begin(kDesignedColours), std::end(kDesignedColours), [&](const DesignedColour& d) {
            return std::abs(d.colour.red() - colour.red()) <= kSlack &&
                   std::abs(d.colour.green() - colour.green()) <= kSlack &&
                   std::abs(d.colour.blue() - colour.blue()) <= kSlack &&
                   std::abs(d.colour.alpha() - colour.alpha()) <= kSlack;
        });
    };
    return !colours.empty() && std::all_of(colours.begin(), colours.end(), designed);
}

QString colourName(const QColor& colour) {
    return colour.alpha() == 255
               ? QStringLiteral("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue())
               : QStringLiteral("rgba(%1, %2, %3, %4)")
                     .arg(colour.red())
                     .arg(colour.green())
                     .arg(colour.blue())
                     .arg(colour.alpha());
}

// A label's or button's text; empty for other widgets.
QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    return {};
}

// Widgets that lie partly over or under a text's glyphs (half opaque or more), or wholly over them,
// and sharp edges in what is painted below it. A widget painted above all of a text's glyphs that
// also covers the whole widget the text lies in (its parent) veils a page on purpose (the child
// guide's start page under its cover until the camera runs): the text shows once the veil goes
// and is checked as it then shows, with the veil left out. One over the text alone covers it. A
// widget showing the same text over or under it is its shadow and belongs to it.
QStringList coverFaults(const QWidget& window, const std::vector<ShownText>& texts) {
    constexpr int kHalfOpaque = 128;
    QStringList faults;
    Layers layers(window);
    for (const ShownText& text : texts) {
        const int self = layers.indexOf(text.widget);
        if (self < 0 || text.lines.empty()) continue;
        const QString ownText = textOf(*text.widget);
        const auto related = [&](int j) {
            const QWidget& other = layers.widget(j);
            return j == self || text.widget->isAncestorOf(&other) || other.isAncestorOf(text.widget) ||
                   (!ownText.isEmpty() && textOf(other) == ownText && layers.shown(j).intersects(layers.shown(self)));
        };
        const QRect page = text.widget != &window && text.widget->parentWidget()
                               ? shownRect(*text.widget->parentWidget(), window)
                               : layers.shown(self);
        // A veil the window takes away says so; anything else over a text covers it.
        const auto veil = [&](int j) {
            return layers.widget(j).property("veil").toBool() && layers.shown(j).contains(page);
        };
        // The pixels of the lines' boxes a widget paints half opaque or more, of how many.
        const auto opaqueShare = [&](int j) {
            int opaque = 0, all = 0;
            const QImage* image = nullptr;
            const QPoint origin = layers.shown(j).topLeft();
            for (const QRect& line : text.lines) {
                all += line.width() * line.height();
                const QRect common = line & layers.shown(j);
                if (common.isEmpty()) continue;
                if (!image) image = &layers.image(j);
                for (int y = common.top(); y <= common.bottom(); ++y)
                    for (int x = common.left(); x <= common.right(); ++x)
                        opaque += qAlpha(image->pixel(x - origin.x(), y - origin.y())) >= kHalfOpaque;
            }
            return std::make_pair(opaque, all);
        };
        // A text on a background of its own (a bubble, a button's face) is not over what lies below.
        QImage own(text.widget->size(), QImage::Format_ARGB32_Premultiplied);
        own.fill(Qt::transparent);
        {
            QPainter ownPainter(&own);
            paintOwnBackground(ownPainter, *text.widget);
        }
        const QPoint ownOrigin = text.widget->mapTo(&window, QPoint());
        const auto ownGround = [&](QPoint at) { return qAlpha(own.pixel(at - ownOrigin)) >= kHalfOpaque; };
        bool ownBackground = true;
        for (const QRect& line : text.lines)
            for (int y = line.top(); y <= line.bottom() && ownBackground; ++y)
                for (int x = line.left(); x <= line.right() && ownBackground; ++x)
                    ownBackground = ownGround(QPoint(x, y));
        // The ground a label or button paints itself, and a painted text's glyphs, hide what another
        // widget draws below: a dial, a picture, a button, another bubble; not a widget that holds
        // others (a page, a card, a banner), a backdrop for what lies on it. A label's or button's
        // glyphs alone may lie on another widget's drawing (the work time on the gauge's disc) as
        // long as they cross no edge of it (below).
        QRect ownPixels;
        const QRect visible = shownRect(*text.widget, window);
        for (int y = visible.top(); y <= visible.bottom(); ++y)
            for (int x = visible.left(); x <= visible.right(); ++x)
                if (ownGround(QPoint(x, y))) ownPixels |= QRect(x, y, 1, 1);
        const auto overDrawing = [&](int j) {
            if (!text.onBackground)
                for (const QRect& line : text.lines)
                    if (layers.edgeIn(j, line, [](QPoint) { return true; })) return true;
            return layers.edgeIn(j, ownPixels, ownGround);
        };
        QStringList found;
        for (int j = 0; j < layers.count(); ++j) {
            if (related(j)) continue;
            const auto [opaque, all] = j < self && ownBackground ? std::make_pair(0, 0) : opaqueShare(j);
            if (j > self && opaque == 0) continue;
            if (j > self && opaque == all && veil(j)) continue;
            if (j > self)
                found << text.what + QStringLiteral(": covered by %1").arg(named(layers.widget(j)));
            else if (opaque > 0 && opaque < all)
                found << text.what + QStringLiteral(": partly over %1").arg(named(layers.widget(j)));
            else if (!layers.holdsOthers(j) && overDrawing(j))
                found << text.what + QStringLiteral(": over what %1 draws").arg(named(layers.widget(j)));
        }
        faults << found;
        // The text shows against what lies under it: with and without it, what the layers paint
        // differs somewhere by more than kFaintStep. A painted text is looked for under its glyphs'
        // boxes; a label's or button's anywhere in the widget, wherever its style puts it. A label
        // or button that paints nothing at all (its text and ground wholly transparent) and shows
        // the text of another widget is that text's measuring copy, no text of its own: the tour
        // keeps one of a tab's name to hold its place. One in its ground's colour paints its glyphs.
        const auto paintsNothing = [&] {
            const QImage& image = layers.image(self);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0) return false;
            return true;
        };
        const bool copy = !ownText.isEmpty() && std::any_of(texts.begin(), texts.end(), [&](const ShownText& other) {
            return other.widget != text.widget && textOf(*other.widget) == ownText;
        }) && paintsNothing();
        if (!copy && !text.lines.empty()) {
            const QImage& withoutText = text.withoutText ? *text.withoutText : own;
            const QImage& withText = layers.image(self);
            const QPoint withOrigin = layers.shown(self).topLeft();
            const std::vector<QRect> regions = text.withoutText ? text.lines : std::vector<QRect>{visible};
            int strongest = 0;
            double best = 1;  // the highest contrast between a pixel with the text and without it
            QRgb colour = 0;  // the text's colour there
            for (const QRect& region : regions) {
                const auto composed = [&](const QImage& top, QPoint topOrigin) {
                    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    for (int j = 0; j < self; ++j) {
                        const QRect common = region & layers.shown(j);
                        if (!common.isEmpty())
                            painter.drawImage(common.topLeft() - region.topLeft(), layers.image(j),
                                              common.translated(-layers.shown(j).topLeft()));
                    }
                    const QRect common = region & QRect(topOrigin, top.size());
                    if (!common.isEmpty())
                        painter.drawImage(common.topLeft() - region.topLeft(), top, common.translated(-topOrigin));
                    return image;
                };
                const QImage without = composed(withoutText, ownOrigin), with = composed(withText, withOrigin);
                for (int y = 0; y < region.height(); ++y)
                    for (int x = 0; x < region.width(); ++x) {
                        const QRgb ground = without.pixel(x, y), shown = with.pixel(x, y);
                        strongest = std::max(strongest, step(ground, shown));
                        const double ratio = contrast(ground, shown);
                        if (ratio > best) {
                            best = ratio;
                            colour = overWhite(shown);
                        }
                    }
            }
            const double needed = text.large ? kLargeContrast : kContrast;
            // A shadow lies under a widget showing the same text; the text over it is what is read.
            const bool shadow =
                !ownText.isEmpty() && std::any_of(texts.begin(), texts.end(), [&](const ShownText& other) {
                    const int above = layers.indexOf(other.widget);
                    return above > self && textOf(*other.widget) == ownText &&
                           layers.shown(above).intersects(layers.shown(self));
                });
            if (strongest <= kFaintStep)
                faults << text.what + QStringLiteral(
                                          ": painted in its ground's colour (its glyphs change what lies "
                                          "under them by %1 of 255 at most)")
                                          .arg(strongest);
            // A control the user cannot use, and a separator with no letter or digit, need no
            // contrast to be read.
            const bool exempt = !text.widget->isEnabled() || std::none_of(text.text.begin(), text.text.end(),
                                                                          [](QChar c) { return c.isLetterOrNumber(); });
            if (strongest > kFaintStep && best < needed && !shadow && !exempt) {
                const std::vector<QColor> colours = penColours(*text.widget, text.text);
                QStringList names;
                for (const QColor& c : colours)
                    if (!names.contains(colourName(c))) names << colourName(c);
                if (!designedColours(colours))
                    faults << text.what + QStringLiteral(
                                              ": too faint against its ground (contrast %1:1, needs %2:1; "
                                              "text %3)")
                                              .arg(std::floor(best * 10) / 10, 0, 'f', 1)
                                              .arg(needed, 0, 'f', 1)
                                              .arg(names.isEmpty() ? colourName(QColor(colour)) : names.join(", "));
            }
        }
        if (!text.onBackground || !found.isEmpty()) continue;
        bool crossed = false;
        for (std::size_t n = 0; n < text.lines.size() && !crossed; ++n) {
            const QRect line = text.lines[n];
            QImage below(line.size(), QImage::Format_ARGB32_Premultiplied);
            below.fill(Qt::transparent);
            QPainter painter(&below);
            struct Layer {
                const QImage* image;
                QPoint origin;
                int index;
            };
            std::vector<Layer> laid;
            const auto lay = [&](const QImage& image, QPoint origin, int index) {
                const QRect common = line & QRect(origin, image.size());
                if (common.isEmpty()) return;
                painter.drawImage(common.topLeft() - line.topLeft(), image, common.translated(-origin));
                laid.push_back({&image, origin, index});
            };
            for (int j = 0; j < self; ++j)
                if (!(line & layers.shown(j)).isEmpty() && (ownText.isEmpty() || textOf(layers.widget(j)) != ownText))
                    lay(layers.image(j), layers.shown(j).topLeft(), j);
            lay(own, ownOrigin, self);
            painter.end();
            // The edge is the highest layer's that has it, or that covers one side of it only.
            const auto pixelOf = [&](const Layer& layer, QPoint at) {
                const QPoint local = at - layer.origin;
                return layer.image->rect().contains(local) ? layer.image->pixel(local) : QRgb(0);
            };
            const auto edgeAt = [&](int x0, int y0, int x1, int y1) {
                if (step(below.pixel(x0, y0), below.pixel(x1, y1)) <= kEdgeStep) return false;
                const QPoint a = line.topLeft() + QPoint(x0, y0), b = line.topLeft() + QPoint(x1, y1);
                int index = laid.back().index;
                for (auto layer = laid.rbegin(); layer != laid.rend(); ++layer) {
                    if (step(pixelOf(*layer, a), pixelOf(*layer, b)) > kEdgeStep) {
                        index = layer->index;
                        break;
                    }
                }
                faults << text.what +
                              QStringLiteral(": line %1 lies across an edge of what %2 paints (at %3,%4 in the window)")
                                  .arg(n + 1)
                                  .arg(named(layers.widget(index)))
                                  .arg(b.x())
                                  .arg(b.y());
                return true;
            };
            for (int y = 0; y < line.height() && !crossed; ++y)
                for (int x = 0; x < line.width() && !crossed; ++x)
                    crossed = (x + 1 < line.width() && edgeAt(x, y, x + 1, y)) ||
                              (y + 1 < line.height() && edgeAt(x, y, x, y + 1));
        }
    }
    return faults;
}

}  // namespace

QStringList lineBreakFaults(const QString& text, const QVector<int>& lineStarts, Writing writing, TextKind kind) {
    QStringList faults;
    if (writing == Writing::Spaced || lineStarts.size() < 2) return faults;
    const bool cjk = writing == Writing::Chinese || writing == Writing::Japanese;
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
        // A break the layout made (not the text) inside a phrase of a text that is not body text.
        const bool soft = i + 1 < lineStarts.size() && !isHardBreak(text.at(end - 1));
        if (soft && kind == TextKind::Phrases && !phraseBoundary(text, end, writing)) {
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

static bool holds(const QLayout& layout, const QWidget& widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == &widget) return true;
        if (item->layout() && holds(*item->layout(), widget)) return true;
    }
    return false;
}

// Widgets that share the dynamic property "column" (a caption and the value it stands over or under)
// share their middle: a label's glyphs' (`inks`), another widget's own.
static QStringList columnFaults(const QWidget& window, const std::map<const QWidget*, QRectF>& inks) {
    struct Member {
        const QWidget* widget;
        double middle;
    };
    std::map<QString, std::vector<Member>> columns;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString column = widget->property("column").toString();
        if (column.isEmpty() || !widget->isVisibleTo(&window)) continue;
        const auto ink = inks.find(widget);
        const double middle =
            ink != inks.end() ? ink->second.center().x()
                              : QRectF(QPointF(widget->mapTo(&window, QPoint())), QSizeF(widget->size())).center().x();
        columns[column].push_back({widget, middle});
    }
    QStringList faults;
    for (const auto& [column, members] : columns) {
        const auto [low, high] = std::minmax_element(
            members.begin(), members.end(), [](const Member& a, const Member& b) { return a.middle < b.middle; });
        if (high->middle - low->middle > kColumnSlack)
            faults << QStringLiteral("column \"%1\": the middles of %2 and %3 lie %4 px apart (%5 px at most)")
                          .arg(column, named(*low->widget), named(*high->widget))
                          .arg(std::round(high->middle - low->middle))
                          .arg(kColumnSlack);
    }
    return faults;
}

// A picture a label shows is whole where a layout sized the widget that holds it: the layout
// knows nothing of pictures placed by hand inside it, and squeezes such a widget (a title row, by
// the taller lines of Chinese, Japanese and Korean below it) until it cuts them, with no text cut.
// A picture that a widget of a fixed place crops is the design's.
static QStringList pictureFaults(const QWidget& window) {
    QStringList faults;
    const auto laidOut = [](const QWidget& widget) {
        const QWidget* above = widget.parentWidget();
        return above && above->layout() && holds(*above->layout(), widget);
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (!label->isVisibleTo(&window) || pixmap.isNull()) continue;
        if (const QWidget* parent = cuttingParent(*label, label->rect(), window, 0, laidOut))
            faults << QStringLiteral("the picture of %1: outside %2").arg(named(*label), named(*parent));
        // The label itself squeezed below its picture by its layout shows only the middle of it.
        const QRect area =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QSize size = (QSizeF(pixmap.size()) / pixmap.devicePixelRatio()).toSize();
        if (!label->hasScaledContents() && laidOut(*label) &&
            (size.width() > area.width() || size.height() > area.height()))
            faults << QStringLiteral("the picture of %1: cut, %2 x %3 px shown in %4 x %5 px")
                          .arg(named(*label))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(area.width())
                          .arg(area.height());
    }
    return faults;
}

QStringList textFitFaults(const QWidget& window, Language language) {
    // Texts read by a translator that does not note them cannot be judged: several rules need the
    // source.
    if (const QString fault = readerFault(language); !fault.isEmpty()) return {fault};
    // A paint first: widgets list the texts they paint as they paint them.
    QImage painted(window.size(), QImage::Format_ARGB32_Premultiplied);
    const_cast<QWidget&>(window).render(&painted);
    Collector collector(window, language);
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window)) collector.label(*label);
    if (const auto* self = qobject_cast<const QLabel*>(&window)) collector.label(*self);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window)) collector.button(*button);
    for (const QTabBar* bar : window.findChildren<QTabBar*>())
        if (bar->isVisibleTo(&window)) collector.tabBar(*bar);
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&window)) collector.groupBox(*box);
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window)) collector.painted(*widget);
    collector.painted(window);
    for (const QComboBox* combo : window.findChildren<QComboBox*>())
        if (combo->isVisibleTo(&window)) collector.combo(*combo);
    const auto held = [&](const QWidget& widget, const QString& what, const QString& text, const QFont& font) {
        collector.held(what, text);
        if (!text.trimmed().isEmpty())
            collector.glyphs(what, plainText(text, font, &widget, 1e6, false, Qt::AlignLeft), text, font, widget);
    };
    const auto placeholder = [&](const QWidget& edit, const QString& text) {
        if (edit.isVisibleTo(&window))
            held(edit, named(edit) + QStringLiteral(" placeholder \"%1\"").arg(text), text, edit.font());
    };
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        placeholder(*edit, edit->placeholderText());
        if (edit->isVisibleTo(&window) && edit->isReadOnly()) collector.readOnlyText(*edit, edit->text(), edit->font());
    }
    for (const QTextEdit* edit : window.findChildren<QTextEdit*>()) {
        placeholder(*edit, edit->placeholderText());
        if (edit->isVisibleTo(&window) && edit->isReadOnly())
            collector.readOnlyText(*edit, edit->toPlainText(), edit->document()->defaultFont());
    }
    for (const QPlainTextEdit* edit : window.findChildren<QPlainTextEdit*>()) {
        placeholder(*edit, edit->placeholderText());
        if (edit->isVisibleTo(&window) && edit->isReadOnly())
            collector.readOnlyText(*edit, edit->toPlainText(), edit->document()->defaultFont());
    }
    for (const QProgressBar* bar : window.findChildren<QProgressBar*>())
        if (bar->isVisibleTo(&window)) collector.progressBar(*bar);
    // A part pictured alone (a chart, a ring) has no title a user sees. The window manager draws
    // the title in a font of its own; the program's stands in for it.
    if (window.isWindow() && !window.property(kPicturedPart).toBool())
        held(window, named(window) + QStringLiteral(" title \"%1\"").arg(window.windowTitle()), window.windowTitle(),
             QApplication::font());
    // What a widget holds for its user beyond what it shows: a tool tip, what a screen reader reads,
    // its actions' texts.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window)) widgets << widget;
    for (const QWidget* widget : widgets) {
        collector.toolTip(*widget, widget->toolTip());
        const auto heldAs = [&](const char* kind, const QString& text) {
            collector.held(named(*widget) + QStringLiteral(" %1 \"%2\"").arg(QLatin1String(kind), oneLine(text)), text);
        };
        heldAs("accessible name", widget->accessibleName());
        heldAs("accessible description", widget->accessibleDescription());
        heldAs("status tip", widget->statusTip());
        heldAs("what's this", widget->whatsThis());
        for (const QAction* action : widget->actions()) {
            heldAs("action", withoutMnemonic(action->text()));
            if (action->toolTip() != withoutMnemonic(action->text()).trimmed())
                collector.toolTip(*widget, action->toolTip());
        }
    }
    return collector.faults + coverFaults(window, collector.shown) + pictureFaults(window) +
           columnFaults(window, collector.inks);
}

}  // namespace senzo::testing
