// The review pictures' text check: what it finds on small windows made to show each fault, and
// that it lets well-set texts pass.
#include "testing/TextFit.h"

#include <QComboBox>
#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using senzo::testing::Language;
using senzo::testing::languageFaults;
using senzo::testing::lineBreakFaults;
using senzo::testing::textFitFaults;
using senzo::testing::TextKind;
using senzo::testing::Writing;

// Expects no fault where `fault` is empty, else one that holds it.
void expectFault(const QString& faults, const char* fault) {
    // An empty fault asks for no fault at all from the window, not only for the absence of one; a
    // named fault passes as a substring of the joined list, so other faults beside it do not fail
    // the case.
    if (*fault == '\0')
        EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    else
        EXPECT_TRUE(faults.contains(fault)) << faults.toStdString();
}

// One label case: a text in a box of the given size inside a 400 x 300 window, wrapped or on one
// line, read as the given language.
struct LabelCase {
    const char* what;
    QString text;
    QSize size;
    bool wrap;
    Language language;
    const char* fault;  // a part of the one fault expected; empty: none
    bool body = false;  // a report paragraph
};

// The label is placed at (10, 10) with the case's size; the window is shown before the check so
// styles and geometry are applied, and the faults are joined with newlines for expectFault's
// substring test.
QString faultsOf(const LabelCase& c) {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(c.text, &window);
    label->setObjectName("label");
    // A pixel size rather than the system's default font fixes the text widths each case's box is
    // sized against.
    label->setStyleSheet("font-size:20px;");
    label->setWordWrap(c.wrap);
    label->setGeometry(QRect(QPoint(10, 10), c.size));
    // The case's body flag becomes the bodyText property: the same long Chinese note passes with
    // it and is named for a break inside a phrase without it.
    label->setProperty("bodyText", c.body);
    window.show();
    return textFitFaults(window, c.language).join("\n");
}

// Cases come in pairs where one change flips the verdict: the same Spanish text is cut at 120 x 30
// and fits at 120 x 80, and the same Chinese text fails when wrapped by width and passes when a
// newline breaks it between its phrases.
TEST(TextFit, Labels) {
    // clang-format off
    const LabelCase cases[] = {
        {"fits", "Camera on", {200, 40}, false, Language::English, ""},
        {"one line too wide", "Camera turned on", {80, 40}, false, Language::English, "at a side"},
        {"wrapped too high", "Cámara activa y lista", {120, 30}, true, Language::Spanish, "top or bottom"},
        {"lines that fit", "Cámara activa y lista", {120, 80}, true, Language::Spanish, ""},
        {"line of one character", QString::fromUtf8("当前坐姿良好，请继续保持。"), {220, 120}, true, Language::SimplifiedChinese,
         "holds one character"},
        {"break inside a word", QString::fromUtf8("屏幕前未识别到人，请检查摄像头状态"), {290, 120}, true,
         Language::SimplifiedChinese, "inside a phrase"},
        {"break between phrases", QString::fromUtf8("屏幕前未识别到人，\n请检查摄像头状态"), {290, 120}, true,
         Language::SimplifiedChinese, ""},
        {"kana cut", QString::fromUtf8("カメラを起動しています。"), {200, 120}, true, Language::Japanese, "inside a phrase"},
        {"body text may break anywhere",
         QString::fromUtf8("今天整体状态优秀。与屏幕的观看距离非常合适。你一直保持着优秀的坐姿。一直精力充沛。"), {300, 200},
         true, Language::SimplifiedChinese, "", true},
        {"a long note breaks between phrases",
         QString::fromUtf8("今天整体状态优秀。与屏幕的观看距离非常合适。你一直保持着优秀的坐姿。一直精力充沛。"), {300, 200},
         true, Language::SimplifiedChinese, "inside a phrase"},
        {"Korean breaks at blanks", QString::fromUtf8("카메라가 켜졌습니다 잠시만 기다려 주세요"), {200, 120}, true,
         Language::Korean, ""},
        {"a sentence left in English", "Please sit up straight.", {300, 40}, false, Language::SimplifiedChinese,
         "\"Please\" is left in Latin letters"},
        {"two words of a phrase left in English", "Got it", {200, 40}, false, Language::Korean,
         "\"Got\" is left in Latin letters"},
        {"the product's name, units, times and acronyms",
         QString::fromUtf8("Torvex Senzo：40 cm、16:00、PC"), {380, 40}, false, Language::Japanese, ""},
        {"an address", QString::fromUtf8("详见 https://torvex.example/help"), {360, 40}, false, Language::SimplifiedChinese, ""},
        {"font names in rich text are not shown",
         QString::fromUtf8("<span style=\"font-family:'Gotham Book';\">5</span><span>小时</span>"), {200, 40}, false,
         Language::SimplifiedChinese, ""},
        {"a Spanish window reads Latin letters", "Siéntate bien, por favor.", {300, 40}, false, Language::Spanish, ""},
    };
    // clang-format on
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString faults = faultsOf(c);
        expectFault(faults, c.fault);
    }
}

// A button and a label each too big for their place: the button's 14 px text has no padding or
// border to spare in 90 px, and the label placed at x 60 with width 120 ends at x 180 inside a box
// 100 px wide, 80 px past its edge.
TEST(TextFit, ButtonsAndWidgetsAround) {
    QWidget window;
    window.resize(300, 200);
    auto* narrow = new QPushButton("No more reminders today", &window);
    narrow->setStyleSheet("font-size:14px;padding:0;border:none;");
    narrow->setGeometry(10, 10, 90, 30);
    auto* box = new QWidget(&window);
    box->setGeometry(10, 100, 100, 40);
    auto* sticking = new QLabel("Posture", box);
    sticking->setStyleSheet("font-size:20px;");
    sticking->setGeometry(60, 0, 120, 40);
    window.show();
    const QString faults = textFitFaults(window, Language::English).join("\n");
    // Each fault names the class of the widget it is about, and a child running out of its parent
    // names the parent it leaves.
    EXPECT_TRUE(faults.contains("QPushButton")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("outside QWidget")) << faults.toStdString();
}

// A tab's name, as wide as its normal font needs, in every state its user can put it in: the
// style sheet of a state may make it bold or pad it.
TEST(TextFit, TabsCutInAStateTheirUserCanPutThemIn) {
    // The name's advance at 16 px plus 6 px is the room each tab gives its text, so the normal
    // state fits with 6 px to spare and only a state rule that makes the text bold or adds padding
    // cuts it.
    const QString name = "Current status";
    const struct {
        const char* what;
        const char* state;  // a style sheet's rule for one state
        bool tabBar;        // a QTabBar's tab, else a checkable push button
        const char* fault;
    } cases[] = {
        {"the same in every state", "", false, ""},
        {"bold when hovered", "QPushButton:hover{font-weight:bold;}", false,
         "QPushButton tab \"Current status\" (hovered): cut by"},
        {"bold when pressed", "QPushButton:pressed{font-weight:bold;}", false,
         "QPushButton tab \"Current status\" (pressed): cut by"},
        {"bold when selected", "QPushButton:checked{font-weight:bold;}", false,
         "QPushButton tab \"Current status\" (selected): cut by"},
        {"padded when selected", "QPushButton:checked{padding-left:24px;}", false, "(selected): cut by"},
        {"a tab bar's tab, the same in every state", "", true, ""},
        {"a tab bar's tab bold when selected", "QTabBar::tab:selected{font-weight:bold;}", true,
         "QTabBar tabs \"Current status\" (selected): cut by"},
        {"a tab bar's tab bold when hovered", "QTabBar::tab:hover{font-weight:bold;}", true,
         "QTabBar tabs \"Current status\" (hovered): cut by"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName("window");
        window.setStyleSheet("QWidget#window{background:white;}");
        window.resize(400, 120);
        QFont font;
        font.setPixelSize(16);
        const int need = QFontMetrics(font).horizontalAdvance(name) + 6;
        // A QTabBar's tab is styled through the ::tab subcontrol with its width set to need and no
        // padding; the push button below gets need plus its 3 px padding on each side, so both
        // leave the text the same room.
        if (c.tabBar) {
            auto* tabs = new QTabBar(&window);
            tabs->setObjectName("tabs");
            // The state's rule follows the base rule in the same sheet, so it changes the tab only
            // in that state.
            tabs->setStyleSheet(
                QString("QTabBar::tab{font-size:16px;padding:0;border:none;color:#444;width:%1px;height:30px;} ")
                    .arg(need) +
                c.state);
            tabs->addTab("Other");
            tabs->addTab(name);
            tabs->move(10, 10);
            // The bar takes its size hint, built from the two tabs' style-sheet widths, so the bar
            // is as wide as its tabs ask.
            tabs->resize(tabs->sizeHint());
        } else {
            auto* tab = new QPushButton(name, &window);
            tab->setObjectName("tab");
            // Checkable, so the :checked rule has a state to apply to; the fault calls that state
            // "selected", the same word it uses for a tab bar's :selected.
            tab->setCheckable(true);
            tab->setStyleSheet("QPushButton{font-size:16px;padding:0 3px;border:none;color:#444;} " + QString(c.state));
            tab->setGeometry(10, 10, need + 6, 30);
        }
        window.show();
        const QString faults = textFitFaults(window, Language::English).join("\n");
        expectFault(faults, c.fault);
    }
}

// lineBreakFaults takes the text with the index each line starts at, so breaks are chosen by hand
// rather than by a layout: {0, 5} in the first case puts the full stop alone at the head of the
// second line.
TEST(TextFit, LineStarts) {
    const struct {
        const char* text;
        QVector<int> starts;
        Writing writing;
        const char* fault;
        // Phrases is the default kind; the Body case passes with the same break {0, 2} that the
        // Phrases case before it names, and the Spaced case breaks "Posture" after three letters
        // with no fault expected.
        TextKind kind = TextKind::Phrases;
    } cases[] = {
        {"请继续保持。", {0, 5}, Writing::Chinese, "starts with a closing mark"},
        {"（40cm未満）。", {0, 6}, Writing::Japanese, "holds one character"},
        {"前かがみにならない", {0, 2}, Writing::Japanese, "inside a phrase"},
        {"前かがみにならない", {0, 2}, Writing::Japanese, "", TextKind::Body},
        {"背すじを伸ばし、前かがみにならない", {0, 8}, Writing::Japanese, ""},
        {"画面から50cm以上離れる", {0, 4}, Writing::Japanese, ""},
        {"Posture is good", {0, 3}, Writing::Spaced, ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QString faults = lineBreakFaults(text, c.starts, c.writing, c.kind).join("\n");
        expectFault(faults, c.fault);
    }
}

// A chart that draws its shapes, then paints its texts and lists them as the check expects
// (leaving them out while "paintedTextsHidden" is set).
class TextChart : public QWidget {
public:
    // One painted text: its box in the chart's coordinates, its string, and drawText flags that
    // default to left-aligned and vertically centred without wrapping.
    struct Text {
        QRectF box;
        QString text;
        int flags = Qt::AlignLeft | Qt::AlignVCenter;
    };
    using QWidget::QWidget;
    // Every text is drawn in colour with a 14 px font after shapes has painted, so texts lie on
    // top of the chart's own drawing.
    std::vector<Text> texts;
    QColor colour = QColor(80, 80, 80);
    // shapes starts as a no-op, so a chart without drawing paints only its texts.
    std::function<void(QPainter&)> shapes = [](QPainter&) {};

protected:
    // Each paint rebuilds the paintedTexts property with every text's string, box, flags and font;
    // the list is set even while paintedTextsHidden suppresses drawing, so the texts stay listed
    // when they are not drawn.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        shapes(painter);
        QFont font;
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(colour);
        QVariantList list;
        for (const Text& t : texts) {
            if (!property("paintedTextsHidden").toBool()) painter.drawText(t.box, t.flags, t.text);
            // The font stored is the one the painter draws with, so the list matches what was
            // drawn.
            list << QVariantMap{{"text", t.text}, {"box", t.box}, {"flags", t.flags}, {"font", font}};
        }
        setProperty("paintedTexts", list);
    }
};

// Two columns from x 20 to 40 and 60 to 80, and a pie of two slices in (120, 0, 60, 60).
void columnsAndPie(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(93, 213, 237));
    // The first column fills x 20 to 40 and y 10 to 60, the second x 60 to 80 and y 30 to 60, both
    // reaching the chart's bottom at 60.
    painter.drawRect(20, 10, 20, 50);
    painter.drawRect(60, 30, 20, 30);
    // Angles are in sixteenths of a degree: the blue slice starts at 90° and spans 250°, ending at
    // 340°, where the orange one starts and spans 110° back round to 90°, so the two close the
    // circle.
    painter.drawPie(QRect(120, 0, 60, 60), 90 * 16, 250 * 16);
    painter.setBrush(QColor(255, 142, 70));
    painter.drawPie(QRect(120, 0, 60, 60), 340 * 16, 110 * 16);
}

// A chart 200 x 60 in a 300-wide window; each case lists texts and the fault one of them must
// cause.
TEST(TextFit, PaintedTexts) {
    // Centred and wrapped at word boundaries: "Exhausted" is one word wider than a 40 px box, so
    // it is cut at the box's side unless TextDontClip lets it spill, while "Very good" wraps onto
    // two lines within 40 x 50.
    const int centredWrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Boxes may overlap, as the first case's do from x 80 to 110: overlapping boxes alone raise no
    // fault when their words do not meet.
    const struct {
        const char* what;
        std::vector<TextChart::Text> texts;
        const char* fault;
    } cases[] = {
        {"legend that fits", {{{10, 10, 100, 20}, "Good"}, {{80, 10, 100, 20}, "Poor"}}, ""},
        {"label off the chart", {{{150, 10, 100, 20}, "Moderate fatigue"}}, "at a side"},
        {"labels over each other", {{{10, 10, 150, 20}, "Mild fatigue"}, {{40, 10, 100, 20}, "Fatigue"}}, "over"},
        {"a word wider than its box, cut there",
         {{{60, 10, 40, 40}, "Exhausted", centredWrapped}},
         "at a side of its box"},
        {"a word let out of its box", {{{60, 10, 40, 40}, "Exhausted", centredWrapped | Qt::TextDontClip}}, ""},
        {"words wrapped in their box", {{{60, 5, 40, 50}, "Very good", centredWrapped}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 100);
        auto* chart = new TextChart(&window);
        chart->setObjectName("chart");
        // The chart ends at x 200 though the window is 300 wide, so the 50 px left for "Moderate
        // fatigue" at x 150 runs past the chart's side.
        chart->setGeometry(0, 0, 200, 60);
        chart->texts = c.texts;
        window.show();
        const QString faults = textFitFaults(window, Language::English).join("\n");
        // A fault must come from a text the chart paints: it names the chart followed by the
        // quoted text.
        if (*c.fault == '\0')
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        else
            EXPECT_TRUE(faults.contains(QString("chart \"")) && faults.contains(c.fault)) << faults.toStdString();
    }
}

// A chart's texts lie on its ground, not on its columns or its pie, whatever colour the chart's
// ground is.
TEST(TextFit, PaintedTextsOverTheChartsOwnDrawing) {
    // Each case moves one text against columnsAndPie: "Fair" at x 85 to 119 sits between the
    // second column's right edge at 80 and the pie's left edge at 120, "4" lies wholly in the
    // first column, and the other two reach the columns or the pie.
    const struct {
        const char* what;
        TextChart::Text text;
        bool over;
    } cases[] = {
        {"a legend beside the columns and the pie", {{85, 35, 34, 20}, "Fair"}, false},
        {"a legend moved onto the columns", {{22, 35, 80, 20}, "Exhausted"}, true},
        {"a word inside a column", {{20, 40, 20, 16}, "4", Qt::AlignCenter}, true},
        {"a legend moved onto the pie", {{130, 20, 50, 20}, "Good"}, true},
    };
    // Each case runs twice: on a transparent chart, where the window's default ground shows, and
    // on a chart filled white.
    for (const char* ground : {"", "white"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (*ground ? " on white" : ""));
            QWidget window;
            window.resize(300, 100);
            auto* chart = new TextChart(&window);
            chart->setObjectName("chart");
            chart->setGeometry(0, 0, 200, 60);
            if (*ground) {
                chart->setAutoFillBackground(true);
                // A palette built from one colour derives its other roles from it, the window role
                // included, and autoFillBackground paints the chart with that role.
                chart->setPalette(QPalette(QColor(ground)));
            }
            chart->shapes = columnsAndPie;
            chart->texts = {c.text};
            window.show();
            const QString faults = textFitFaults(window, Language::English).join("\n");
            // The expected fault names the chart, so it is the chart's own drawing, not its
            // ground, that the text is found over.
            if (c.over)
                EXPECT_TRUE(faults.contains("over what QWidget chart draws")) << faults.toStdString();
            else
                EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        }
    }
}

// A dial drawn by another widget, its ring's band 10 px wide inside (0, 0, 120, 120) and its ground
// transparent, and the label made a bubble "Go" that paints its own ground, at this height over the
// dial's middle.
void bubbleByDial(QWidget& window, QLabel& label, int top) {
    auto* dial = new TextChart(&window);
    dial->setObjectName("dial");
    dial->setGeometry(0, 0, 120, 120);
    // A 10 px pen centred on the circle (10, 10, 100, 100) paints a band from 5 to 15 px in from
    // each edge of the dial, leaving its middle, 15 to 105, unpainted.
    dial->shapes = [](QPainter& painter) {
        painter.setPen(QPen(QColor(93, 213, 237), 10));
        painter.drawEllipse(QRect(10, 10, 100, 100));
    };
    label.setText("Go");
    label.setStyleSheet("font-size:16px;background:#eee;border-radius:8px;");
    label.setAlignment(Qt::AlignCenter);
    // The bubble spans x 35 to 85 across the dial's middle at 60; top 4 puts it at y 4 to 28, over
    // the band's top at 5 to 15, and top 48 at y 48 to 72, inside the ring.
    label.setGeometry(35, top, 50, 24);
    // The label was made before the dial, so it is raised to lie above it.
    label.raise();
}

// An opaque picture laid over a part of the window, above everything in it.
QLabel* veilOver(QWidget& window, QRect where) {
    auto* veil = new QLabel(&window);
    // The veil property marks a cover as meant; the undeclared-cover cases clear it, and the same
    // picture then counts as covering the text.
    veil->setProperty("veil", true);
    veil->setStyleSheet("background:rgba(242,248,255,0.8);");
    veil->setGeometry(where);
    // raise puts it above every sibling made before it.
    veil->raise();
    return veil;
}

// A label "Back to the page" at (60, 30) in a window with a blue top half and a white bottom
// half (a sharp edge at y = 60), and what a case puts around it. A veil over the whole widget a
// text lies in hides a page on purpose until it goes: the text is checked as it then shows.
TEST(TextFit, WhatIsPaintedAroundATextAndBelowIt) {
    // The window's gradient holds #39d to its middle and turns white within a ten-thousandth of
    // its height, a sharp edge at y 60 of 120; the label spans y 30 to 54 above it, and moved to y
    // 50 it spans 50 to 74, across it.
    const struct {
        const char* what;
        std::function<void(QWidget& window, QLabel& label)> arrange;
        const char* fault;
    } cases[] = {
        {"on one colour", [](QWidget&, QLabel&) {}, ""},
        {"across the picture's edge", [](QWidget&, QLabel& label) { label.move(60, 50); },
         "lies across an edge of what QWidget window paints"},
        {"across an edge of its own picture",
         [](QWidget&, QLabel& label) {
             // A gradient in the label's own ground with a sharp step from white to black at 30 to
             // 31% of its width, under red text.
             label.setStyleSheet(
                 "font-size:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 white,"
                 "stop:0.3 white,stop:0.31 black,stop:1 black);color:red;");
         },
         "lies across an edge of what QLabel label paints"},
        {"on a smooth gradient",
         [](QWidget&, QLabel& label) {
             // Two close greens with no step between them: a smooth gradient raises no edge fault.
             label.setStyleSheet(
                 "font-size:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #8c8,"
                 "stop:1 #6a6);");
         },
         ""},
        {"a button over it",
         [](QWidget& window, QLabel&) {
             // A translucent button over x 90 to 170, y 35 to 65, which covers part of the label's
             // 60 to 260, 30 to 54.
             auto* next = new QPushButton("Next", &window);
             next->setObjectName("next");
             next->setStyleSheet("background:rgba(40,44,48,0.6);border:2px solid white;");
             next->setGeometry(90, 35, 80, 30);
         },
         "covered by QPushButton next"},
        {"a shade over it that lets it show",
         [](QWidget& window, QLabel&) {
             // A 40% black shade over the whole window passes, as the text still shows beneath it.
             auto* shade = new QWidget(&window);
             shade->setStyleSheet("background:rgba(0,0,0,0.4);");
             shade->setGeometry(0, 0, 300, 120);
         },
         ""},
        {"an empty panel over it",
         [](QWidget& window, QLabel&) { (new QWidget(&window))->setGeometry(0, 0, 300, 120); }, ""},
        {"a pill under its first letters",
         [](QWidget& window, QLabel& label) {
             // A pill at x 30 to 66, y 40 to 60, under the label's first 6 px from x 60; raising
             // the label keeps it above the pill, so the fault is "partly over" rather than
             // covered.
             auto* pill = new QPushButton(&window);
             pill->setObjectName("pill");
             pill->setStyleSheet("background:white;border:1px solid #888;border-radius:9px;");
             pill->setGeometry(30, 40, 36, 20);
             label.raise();
         },
         "partly over QPushButton pill"},
        {"a bubble of its own over the edge",
         [](QWidget&, QLabel& label) {
             // With a ground of its own, the label lies across the window's edge without a fault,
             // since its bubble is what the text is read against.
             label.setStyleSheet("font-size:16px;background:#eee;border-radius:8px;");
             label.move(60, 50);
         },
         ""},
        {"a bubble of its own over the pill",
         [](QWidget& window, QLabel& label) {
             // The same bubble moved to y 50 overlaps the pill at x 60 to 66, y 50 to 60: its
             // ground hides the window's edge, but the fault now says it lies over what the pill
             // draws.
             auto* pill = new QPushButton(&window);
             pill->setObjectName("pill");
             pill->setStyleSheet("background:white;border:1px solid #888;border-radius:9px;");
             pill->setGeometry(30, 40, 36, 20);
             label.setStyleSheet("font-size:16px;background:#eee;border-radius:8px;");
             label.move(60, 50);
             label.raise();
         },
         "over what QPushButton pill draws"},
        {"a bubble of its own over a dial's ring",
         [](QWidget& window, QLabel& label) { bubbleByDial(window, label, 4); }, "over what QWidget dial draws"},
        {"a bubble of its own inside a dial's ring",
         [](QWidget& window, QLabel& label) { bubbleByDial(window, label, 48); }, ""},
        {"a veil over the whole page", [](QWidget& window, QLabel&) { veilOver(window, QRect(0, 0, 300, 120)); }, ""},
        {"an undeclared cover over the whole page",
         [](QWidget& window, QLabel&) {
             // Setting an invalid QVariant removes the dynamic veil property, so the same 80%
             // picture now counts as a cover that hides the label.
             QLabel* cover = veilOver(window, QRect(0, 0, 300, 120));
             cover->setObjectName("cover");
             cover->setProperty("veil", QVariant());
         },
         "QLabel label \"Back to the page\": covered by QLabel cover"},
        {"an undeclared cover over a whole row",
         [](QWidget& window, QLabel& label) {
             // The label is moved into a row at (40, 20) and a white cover spans x 30 to 290, y 10
             // to 74, past the whole row; without the veil property it counts as covering the
             // label.
             auto* row = new QWidget(&window);
             row->setGeometry(40, 20, 240, 44);
             label.setParent(row);
             label.setGeometry(20, 10, 200, 24);
             auto* cover = new QWidget(&window);
             cover->setObjectName("cover");
             cover->setStyleSheet("background:white;");
             cover->setGeometry(30, 10, 260, 64);
         },
         "QLabel label \"Back to the page\": covered by QWidget cover"},
        {"a picture over the text alone",
         [](QWidget& window, QLabel&) { veilOver(window, QRect(40, 20, 240, 44))->setObjectName("cover"); },
         "QLabel label \"Back to the page\": covered by QLabel cover"},
        {"under a veil, in its ground's colour",
         [](QWidget& window, QLabel& label) {
             // The text takes the top half's own #39d: the veil does not excuse it, as the text is
             // checked as it shows once the veil goes.
             label.setStyleSheet("font-size:16px;color:#39d;");
             veilOver(window, QRect(0, 0, 300, 120));
         },
         "QLabel label \"Back to the page\": painted in its ground's colour"},
        {"under a veil, across the picture's edge",
         [](QWidget& window, QLabel& label) {
             // Likewise the edge under a veil is still reported, as the text will lie across it
             // when the veil goes.
             label.move(60, 50);
             veilOver(window, QRect(0, 0, 300, 120));
         },
         "lies across an edge of what QWidget window paints"},
        {"a page's text under a veil over the page",
         [](QWidget& window, QLabel& label) {
             // Unlike the veil over the row's area alone, whose label lies in the window and so is
             // not covered whole, this veil covers the entire page the label lies in, and the text
             // passes.
             auto* page = new QWidget(&window);
             page->setGeometry(40, 20, 240, 44);
             label.setParent(page);
             label.setGeometry(20, 10, 200, 24);
             veilOver(window, QRect(30, 10, 260, 64));
         },
         ""},
        {"its shadow",
         [](QWidget& window, QLabel& label) {
             // A grey copy 2 px down and to the right, stacked under the label, overlaps it as a
             // shadow and raises no fault.
             auto* shadow = new QLabel(label.text(), &window);
             shadow->setStyleSheet("font-size:16px;color:#ccc;");
             shadow->setGeometry(label.geometry().translated(2, 2));
             shadow->stackUnder(&label);
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName("window");
        window.setStyleSheet(
            "QWidget#window{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #39d,"
            "stop:0.5 #39d,stop:0.5001 white,stop:1 white);}");
        window.resize(300, 120);
        auto* label = new QLabel("Back to the page", &window);
        label->setObjectName("label");
        label->setStyleSheet("font-size:16px;");
        label->setGeometry(60, 30, 200, 24);
        // Each case rearranges after the label exists and before the window shows, so every change
        // is in place for the check.
        c.arrange(window, *label);
        window.show();
        const QString faults = textFitFaults(window, Language::English).join("\n");
        expectFault(faults, c.fault);
    }
}

// A widget of the window, named, in a row of its own.
template <typename Widget>
Widget* added(QWidget& window, const char* name, int top) {
    // Every widget gets a 200 x 28 box at x 0 and the given top.
    auto* widget = new Widget(&window);
    widget->setObjectName(name);
    widget->setGeometry(0, top, 200, 28);
    return widget;
}

// A word of another language is found wherever a Japanese window shows or holds it, and the same
// English words pass in an English window.
TEST(TextFit, WordsOfAnotherLanguageWhereverAWindowShowsOrHoldsThem) {
    // Each case puts one English word where a Japanese window holds text, and the expected fault
    // names where: the widget, the combo item, the placeholder, title, tool tip, accessible name,
    // group box's title or action text.
    const struct {
        const char* what;
        std::function<void(QWidget& window)> add;
        const char* fault;
    } cases[] = {
        {"a button", [](QWidget& w) { added<QPushButton>(w, "quit", 0)->setText("Quit"); },
         "QPushButton quit \"Quit\": \"Quit\" is left in Latin letters"},
        {"an item of a combo box",
         [](QWidget& w) {
             // "2 h" passes as a unit, so only "Hourly" is named.
             added<QComboBox>(w, "period", 40)->addItems({"2 h", "Hourly"});
         },
         "QComboBox period \"Hourly\""},
        {"a placeholder", [](QWidget& w) { added<QLineEdit>(w, "mail", 80)->setPlaceholderText("Mail"); },
         "QLineEdit mail placeholder"},
        {"a painted text",
         [](QWidget& w) {
             // Painted text counts as well: the fault names the chart and its word.
             added<TextChart>(w, "chart", 120)->texts = {{{0, 0, 150, 20}, "Tired"}};
         },
         "QWidget chart \"Tired\""},
        {"the window's title", [](QWidget& w) { w.setWindowTitle("Report"); }, "title \"Report\""},
        {"a tool tip",
         [](QWidget& w) {
             added<QPushButton>(w, "minimize", 0)->setToolTip("<span style=\"font-size:14px;\">Minimize</span>");
         },
         "QPushButton minimize tool tip"},
        {"an accessible name", [](QWidget& w) { added<QPushButton>(w, "close", 0)->setAccessibleName("Close"); },
         "QPushButton close accessible name \"Close\""},
        {"a group box's title", [](QWidget& w) { added<QGroupBox>(w, "age", 0)->setTitle("Age"); },
         "QGroupBox age \"Age\" title"},
        {"an action's text", [](QWidget& w) { added<QWidget>(w, "tray", 0)->addAction(new QAction("&Quit", &w)); },
         "QWidget tray action \"Quit\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName("window");
        window.resize(300, 200);
        c.add(window);
        // A window with no title of its own gets a Japanese one, so the title does not add a fault
        // of its own to the other cases.
        if (window.windowTitle().isEmpty()) window.setWindowTitle(QString::fromUtf8("設定"));
        window.show();
        const QString faults = textFitFaults(window, Language::Japanese).join("\n");
        // Beside the case's own fault text, the words "left in Latin letters" must show, the
        // Japanese reading's wording for English left in place.
        EXPECT_TRUE(faults.contains(c.fault) && faults.contains("left in Latin letters")) << faults.toStdString();
        // The default title is swapped for an English one before the English reading, where a
        // Japanese title would itself be foreign; the "Report" case keeps its own.
        if (window.windowTitle() == QString::fromUtf8("設定")) window.setWindowTitle("Settings");
        // Read as English, the same window must give no fault at all, so each word is named only
        // as foreign to Japanese.
        EXPECT_TRUE(textFitFaults(window, Language::English).isEmpty())
            << textFitFaults(window, Language::English).join("\n").toStdString();
    }
}

// What of a text a reader of the window's language would not read as theirs.
TEST(TextFit, TextsInTheWindowsLanguage) {
    // The cases run through languageFaults on bare strings, with no window: units, times,
    // versions, acronyms, names inside sentences and paths pass, while a word left in Latin
    // letters, a word of another Latin-script language, or a character of another writing is
    // named, the latter with its code point.
    const struct {
        const char* text;
        Language language;
        const char* fault;  // a part of the first fault; empty: none
    } cases[] = {
        // Words that stay in Latin letters in every language.
        {"Torvex Senzo：40 cm、10 s、16:00、PC、V1.0.2、https://torvex.example/help", Language::Japanese, ""},
        {"根据ISO 9241-306:2018(E)，最小安全距离为30厘米", Language::SimplifiedChinese, ""},
        {"PC 사용 시간 2 h 5 min", Language::Korean, ""},
        {"Según la ISO 9241, a 45 cm de la pantalla.", Language::Spanish, ""},
        {"I've kept my PCs 40 cm away.", Language::English, ""},
        // A word left in Latin letters, one is enough.
        {"Quit", Language::Japanese, "\"Quit\" is left in Latin letters"},
        {"Keep On", Language::Korean, "\"Keep\" is left in Latin letters"},
        {"退出 Senzo app", Language::SimplifiedChinese, "\"app\" is left in Latin letters"},
        {"cm 단위", Language::Korean, "\"cm\" is left in Latin letters"},
        // English left in Spanish, Spanish in English.
        {"Salir", Language::Spanish, ""},
        {"Quit", Language::Spanish, "\"Quit\" is English, not Spanish"},
        {"Mantén la postura. Keep it up!", Language::Spanish, "\"Keep\" is English"},
        {"Ayúdanos a mejorar la app", Language::Spanish, "\"app\" is English"},
        {"Ya no te inclinas, evitas el cansancio y usas bien la silla.", Language::Spanish, ""},
        {"Take a short descanso", Language::English, "\"descanso\" is Spanish, not English"},
        {"Pausa los Reminders", Language::Spanish, "\"Reminders\" is English"},
        // A name inside a sentence, a file's path.
        {"Built on Qt and the Ocumo network.", Language::English, ""},
        {"Se guarda en ~/.config/autostart/ al iniciar.", Language::Spanish, ""},
        {"保存在 ~/.config/Torvex/TorvexSenzo.conf 中", Language::SimplifiedChinese, ""},
        // Capitals: an acronym stays, a word in capitals does not.
        {"USB、ISO、PCs、HDR", Language::Japanese, ""},
        {"カメラ (CAMERA)", Language::Japanese, "\"CAMERA\" is left in Latin letters"},
        {"(CAMERA) 켜기", Language::Korean, "\"CAMERA\" is left in Latin letters"},
        {"请 STOP", Language::SimplifiedChinese, "\"STOP\" is left in Latin letters"},
        // French, which the program does not ship, read as itself.
        {"Faites une pause", Language::French, ""},
        {"Éloignez-vous un peu de l’écran.", Language::French, ""},
        {"Take a break", Language::French, "\"Take\" is English, not French"},
        {"Faites une pause", Language::English, "\"Faites\" is French, not English"},
        {"Faites una pausa", Language::Spanish, "\"Faites\" is French, not Spanish"},
        {"休憩 pause", Language::Japanese, "\"pause\" is left in Latin letters"},
        // Characters of another writing.
        {"휴식 시간", Language::Korean, ""},
        {"休息 시간", Language::Korean, "\"休\" (U+4F11) is a Chinese character"},
        {"おやすみ 시간", Language::Korean, "is Japanese kana"},
        {"请休息一下。", Language::SimplifiedChinese, ""},
        {"请休息一下。お疲れ様", Language::SimplifiedChinese, "is Japanese kana"},
        {"請休息一下", Language::SimplifiedChinese, "\"請\" (U+8ACB) is no Simplified Chinese character"},
        {"請休息一下，着重姿勢。", Language::TraditionalChinese, ""},
        {"请休息一下", Language::TraditionalChinese, "\"请\" (U+8BF7) is no Traditional Chinese character"},
        // Simplified forms Big5 or HKSCS holds: 运 (運), and 个, 会, 电 which HKSCS alone holds.
        {"後台運行", Language::TraditionalChinese, ""},
        {"后台运行", Language::TraditionalChinese, "\"运\" (U+8FD0) is a simplified form (of 運)"},
        {"东西", Language::TraditionalChinese, "\"东\" (U+4E1C) is a simplified form (of 東)"},
        {"每个人", Language::TraditionalChinese, "\"个\" (U+4E2A) is a simplified form (of 個)"},
        {"会议", Language::TraditionalChinese, "\"会\" (U+4F1A) is a simplified form (of 會)"},
        {"电脑", Language::TraditionalChinese, "\"电\" (U+7535) is a simplified form (of 電)"},
        {"只有台灣、里程、看着、限制、50厘米", Language::TraditionalChinese, ""},
        {"휴식 请", Language::TraditionalChinese, "is Korean"},
        {"休憩してください。", Language::Japanese, ""},
        {"这是休憩です", Language::Japanese, "\"这\" (U+8FD9) is no Japanese character"},
        {"휴식してください", Language::Japanese, "is Korean"},
        {"Take a break 休息", Language::English, "is a Chinese, Japanese or Korean character, not English"},
        {"Descanso 휴식", Language::Spanish, "is a Chinese, Japanese or Korean character, not Spanish"},
        // Letters of a writing none of the languages uses, and look-alikes of Latin ones.
        {"Take a break \u05d0", Language::English, "\"\u05d0\" (U+05D0) is a Hebrew letter, not English"},
        {"T\u0430ke a break", Language::English, "(U+0430) is a Cyrillic letter, not English"},
        {"Siéntate bi\u0435n", Language::Spanish, "(U+0435) is a Cyrillic letter, not Spanish"},
        {"Faites une p\u03b1use", Language::French, "(U+03B1) is a Greek letter, not French"},
        {"休憩 \u0430", Language::Japanese, "(U+0430) is a Cyrillic letter, not Japanese"},
        {"Keep it 40 cm away \u2014 5 \u00d7 2 \u00b7 \u00b0", Language::English, ""},
    };
    // Traditional Chinese rejects simplified forms even where a legacy set holds them, while
    // characters both forms share, such as 台, 里 and 着, pass.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QString faults = languageFaults(text, c.language).join("\n");
        expectFault(faults, c.fault);
    }
}

// An English word that is also a form of a Spanish one is English in a Spanish window where the
// translation kept it from its source; a word Spanish holds as its own, or one the source lacks,
// passes.
TEST(TextFit, EnglishWordsASpanishTranslationKeptFromItsSource) {
    // Of two translations equal to their source, "Pause" is named and "Error" passes; the last
    // case's source is Chinese, so no English word can be kept from it.
    const struct {
        const char* source;
        const char* translation;
        const char* fault;
    } cases[] = {
        {"Pause", "Pause", "\"Pause\" is English, kept from its source \"Pause\""},
        {"Ignore all reminders", "Ignore todos los avisos", "\"Ignore\" is English, kept from its source"},
        {"Pause", "Pausar", ""},
        {"Error", "Error", ""},
        {"\u786e\u4fdd\u6ca1\u6709\u5176\u4ed6\u7a0b\u5e8f\u4f7f\u7528\u6444\u50cf\u5934",
         "que ninguna otra aplicaci\u00f3n use la c\u00e1mara", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        const QString translation = QString::fromUtf8(c.translation);
        // Before its translation is noted, each text passes as Spanish, so the fault after it
        // comes from the note alone.
        EXPECT_TRUE(languageFaults(translation, Language::Spanish).isEmpty()) << "before it is noted";
        senzo::testing::noteTranslation(QString::fromUtf8(c.source), translation, Language::Spanish);
        expectFault(languageFaults(translation, Language::Spanish).join("\n"), c.fault);
        // Read as English, no text gets a "kept from" fault, whatever was noted for Spanish.
        EXPECT_TRUE(languageFaults(translation, Language::English).filter("kept from").isEmpty());
    }
}

// Chinese left in a Japanese window whose characters Japanese also writes: a Chinese source shown
// where the program translates it, and a translation that keeps a Chinese phrase (its English says
// it is one) character for character. Words Chinese and Japanese share pass. Each case notes its
// translation as the review's translator would, then shows a text on a button and as a window's
// accessible name.
TEST(TextFit, ChineseLeftInAJapaneseWindow) {
    // A translation shown passes where its source is named, as 了解 against 知道了; a translation equal
    // to its source passes for 良好, 最小化 and 10秒 and is named for 好的，知道了 and 休息提醒.
    const struct {
        const char* source;
        const char* translation;
        const char* english;
        const char* shown;
        const char* fault;
    } cases[] = {
        {"知道了", "了解", "Got it", "知道了",
         "\"知道了\" is the program's Chinese source of \"了解\", left untranslated"},
        {"知道了", "了解", "Got it", "了解", ""},
        {"注意力提醒", "集中力", "Attention reminder", "注意力提醒",
         "\"注意力提醒\" is the program's Chinese source of \"集中力\""},
        {"好的，知道了", "好的，知道了", "OK, got it", "好的，知道了",
         "\"好的，知道了\" keeps its Chinese source character for character, a phrase (\"OK, got it\")"},
        {"休息提醒", "休息提醒", "Rest reminder", "休息提醒", "keeps its Chinese source character for character"},
        {"良好", "良好", "Good", "良好", ""},
        {"最小化", "最小化", "Minimize", "最小化", ""},
        {"10秒", "10秒", "10 s", "10秒", ""},
        {"开始休息", "休憩を始める", "Start the break", "休憩を始める", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case notes its Chinese source, Japanese translation and English gloss; the gloss is
        // what the fault quotes when a kept source is a phrase, as "OK, got it".
        senzo::testing::noteTranslation(QString::fromUtf8(c.source), QString::fromUtf8(c.translation),
                                        Language::Japanese, QString::fromUtf8(c.english));
        // Each text is shown twice, on the button and as the window's accessible name, and must
        // give the same verdict both ways.
        for (const bool asName : {false, true}) {
            QWidget window;
            // The Japanese title keeps the title itself from raising a fault.
            window.setWindowTitle(QString::fromUtf8("設定"));
            window.resize(300, 100);
            auto* button = new QPushButton(&window);
            button->setObjectName("ok");
            button->setGeometry(10, 10, 200, 30);
            if (asName)
                window.setAccessibleName(QString::fromUtf8(c.shown));
            else
                button->setText(QString::fromUtf8(c.shown));
            window.show();
            const QString faults = textFitFaults(window, Language::Japanese).join("\n");
            expectFault(faults, c.fault);
            if (*c.fault) {
                // A fault must name the place the text was shown: the accessible name, or the
                // button by its object name ok.
                EXPECT_TRUE(faults.contains(asName ? "accessible name" : "QPushButton ok")) << faults.toStdString();
            }
        }
    }
}

// A translation's name gives the language the check reads it in; a name it does not know is an
// error, never English.
TEST(TextFit, ALanguageTheCheckDoesNotKnowIsAnError) {
    // languageOf reads translation names such as zh_CN, japanese and es_ES, and throws
    // std::invalid_argument for any other, "english" and the empty name included; languageTagged
    // reads tags like zh-CN and en-GB and returns nullopt for an unknown one instead of throwing.
    const struct {
        const char* name;
        std::optional<Language> language;
    } cases[] = {
        {"en", Language::English},
        {"zh_CN", Language::SimplifiedChinese},
        {"zh_HK", Language::TraditionalChinese},
        {"japanese", Language::Japanese},
        {"korean", Language::Korean},
        {"es_ES", Language::Spanish},
        {"fr", Language::French},
        {"de", std::nullopt},
        {"", std::nullopt},
        {"english", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.language) {
            EXPECT_EQ(senzo::testing::languageOf(c.name), *c.language);
        } else {
            EXPECT_THROW(senzo::testing::languageOf(c.name), std::invalid_argument);
        }
    }
    EXPECT_EQ(senzo::testing::languageTagged("zh-CN"), Language::SimplifiedChinese);
    EXPECT_EQ(senzo::testing::languageTagged("en"), Language::English);
    EXPECT_EQ(senzo::testing::languageTagged("en-GB"), Language::English);
    EXPECT_EQ(senzo::testing::languageTagged("de"), std::nullopt);
}

// A label "Postura" at (60, 30) in a white window: text nobody can see, though its box fits.
TEST(TextFit, TextNobodyCanSee) {
    // Contrast is measured against the white ground: #747474 gives about 4.7:1 and passes the
    // 4.5:1 the faults ask for, #999 gives 2.8:1 and fails; rgb(0, 180, 214), the design's accent,
    // passes below the ratio while rgb(0, 190, 224) near it fails at 2.2:1.
    const struct {
        const char* what;
        std::function<void(QWidget& window, QLabel& label)> arrange;
        // #8a8a8a gives about 3.4:1: it fails at 19 px, but the 24 px and bold 19 px cases expect
        // nothing, so text counted as large is held to a lower ratio.
        const char* fault;
    } cases[] = {
        {"grey on white", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:16px;color:#999;"); },
         "QLabel label \"Postura\": too faint against its ground (contrast 2.8:1, needs 4.5:1"},
        {"dark grey on white", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:16px;color:#747474;"); },
         ""},
        {"yellow on white", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:16px;color:#ffd400;"); },
         "QLabel label \"Postura\": too faint against its ground (contrast 1.4:1, needs 4.5:1"},
        {"a settings label at rgb 200",
         [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:14px;color:rgb(200,200,200);"); },
         "QLabel label \"Postura\": too faint against its ground (contrast 1.6:1, needs 4.5:1"},
        {"rich text two-thirds invisible",
         [](QWidget&, QLabel& label) { label.setText("<span style=\"color:rgba(0,0,0,85);\">Postura</span>"); },
         "QLabel label \"Postura\": too faint against its ground"},
        {"mid grey, large", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:24px;color:#8a8a8a;"); }, ""},
        {"mid grey, large by being bold",
         [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:19px;font-weight:bold;color:#8a8a8a;"); }, ""},
        {"mid grey, normal size", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:19px;color:#8a8a8a;"); },
         "QLabel label \"Postura\": too faint against its ground (contrast 3.4:1, needs 4.5:1"},
        {"the design's accent, below the ratio",
         [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:14px;color:rgb(0,180,214);"); }, ""},
        {"a near accent the design does not give",
         [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:14px;color:rgb(0,190,224);"); },
         "QLabel label \"Postura\": too faint against its ground (contrast 2.2:1, needs 4.5:1; text rgb(0, 190, 224))"},
        {"a disabled label in pale grey",
         [](QWidget&, QLabel& label) {
             // A disabled label is exempt, so the same rgb(200, 200, 200) that fails enabled at
             // 1.6:1 passes here.
             label.setStyleSheet("font-size:14px;color:rgb(200,200,200);");
             label.setEnabled(false);
         },
         ""},
        {"a separator in pale grey",
         [](QWidget&, QLabel& label) {
             label.setStyleSheet("font-size:14px;color:rgb(170,170,170);");
             // Text made only of blanks and a bar passes at rgb(170, 170, 170) as a separator.
             label.setText("  |  ");
         },
         ""},
        {"a chart's word in light grey",
         [](QWidget& window, QLabel& label) {
             // The label is hidden so only the chart's painted word is read, against the white
             // window behind the chart.
             label.hide();
             auto* chart = new TextChart(&window);
             chart->setObjectName("chart");
             chart->setGeometry(0, 0, 200, 60);
             // Light grey as the chart's colour makes its painted word too faint, the same rule
             // applied to texts a widget draws itself.
             chart->colour = QColor(170, 170, 170);
             chart->texts = {{{10, 10, 100, 20}, "Bien"}};
         },
         "QWidget chart \"Bien\": too faint against its ground"},
        {"white on white", [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:16px;color:white;"); },
         "QLabel label \"Postura\": painted in its ground's colour"},
        {"a button whose style puts its text at the left",
         [](QWidget& window, QLabel& label) {
             // The button's text sits at the left by its style sheet's text-align, and #747474 on
             // a transparent ground over white passes, so its text is read where that style puts
             // it.
             label.hide();
             auto* back = new QPushButton("Volver", &window);
             back->setStyleSheet("font-size:14px;color:#747474;text-align:left;border:none;background:transparent;");
             back->setGeometry(10, 10, 160, 30);
         },
         ""},
        {"a see-through copy of a shown text, keeping its place",
         [](QWidget& window, QLabel& label) {
             // A fully transparent text passes when another widget shows the same words, here the
             // button below it, as a copy that keeps its place.
             label.setStyleSheet("font-size:16px;color:rgba(0,180,214,0);");
             (new QPushButton("Postura", &window))->setGeometry(60, 70, 120, 30);
         },
         ""},
        {"white on white, the same text shown by another widget",
         [](QWidget& window, QLabel& label) {
             // Opaque white is still named even with the copy beside it, unlike the see-through
             // one above.
             label.setStyleSheet("font-size:16px;color:white;");
             (new QPushButton("Postura", &window))->setGeometry(60, 70, 120, 30);
         },
         "QLabel label \"Postura\": painted in its ground's colour"},
        {"a see-through text no other widget shows",
         [](QWidget&, QLabel& label) { label.setStyleSheet("font-size:16px;color:rgba(0,180,214,0);"); },
         "QLabel label \"Postura\": painted in its ground's colour"},
        {"a chart's word in its ground's colour",
         [](QWidget& window, QLabel& label) {
             label.hide();
             auto* chart = new TextChart(&window);
             chart->setObjectName("chart");
             chart->setGeometry(0, 0, 200, 60);
             // In white on the white ground, the chart's word is named as painted in its ground's
             // colour.
             chart->colour = Qt::white;
             chart->texts = {{{10, 10, 100, 20}, "Good"}};
         },
         "QWidget chart \"Good\": painted in its ground's colour"},
        {"a glyph no font has",
         [](QWidget&, QLabel& label) { label.setText(QString::fromUtf8("Postura \xf3\xb0\x80\x80")); },
         "glyph(s) no installed font has, shown as boxes (U+F0000)"},
        {"a glyph no font has in the window's title",
         [](QWidget& window, QLabel&) { window.setWindowTitle(QString::fromUtf8("Ajustes \xf3\xb0\x80\x80")); },
         "title \"Ajustes \xf3\xb0\x80\x80\": 1 glyph(s) no installed font has, shown as boxes (U+F0000)"},
        {"a glyph no font has in a placeholder",
         [](QWidget& window, QLabel&) {
             // The placeholder counts as shown text too: U+F0000, a private-use code point, is
             // named with a count of 1 glyph no installed font has.
             auto* mail = new QLineEdit(&window);
             mail->setObjectName("mail");
             mail->setPlaceholderText(QString::fromUtf8("Correo \xf3\xb0\x80\x80"));
             mail->setGeometry(10, 70, 200, 28);
         },
         "QLineEdit mail placeholder \"Correo \xf3\xb0\x80\x80\": 1 glyph(s) no installed font has"},
        {"a right-to-left override",
         [](QWidget&, QLabel& label) { label.setText(QString::fromUtf8("\u202eSi\u00e9ntate bien")); },
         "holds the direction mark U+202E"},
        {"a translation cut short",
         [](QWidget&, QLabel& label) {
             // The translation ends in U+2026, and its noted English source has no ellipsis, so it
             // reads as cut short.
             const QString cut = QString::fromUtf8("\u00bfRecomendar\u00edas Torvex Senzo a tus\u2026");
             senzo::testing::noteTranslation("Would you recommend Torvex Senzo to your friends?", cut,
                                             Language::Spanish);
             label.setText(cut);
             label.setGeometry(10, 30, 340, 24);
         },
         "ends in an ellipsis its source \"Would you recommend Torvex Senzo to your friends?\" does not have"},
        {"a translation cut short with a midline ellipsis",
         [](QWidget&, QLabel& label) {
             // U+22EF, the midline ellipsis, counts the same.
             const QString cut = QString::fromUtf8("Pausa los avisos\u22ef");
             senzo::testing::noteTranslation("Pause the reminders for an hour", cut, Language::Spanish);
             label.setText(cut);
         },
         "ends in an ellipsis its source \"Pause the reminders for an hour\" does not have"},
        {"a translation cut short with a two-dot leader",
         [](QWidget&, QLabel& label) {
             // So does U+2025, the two-dot leader.
             const QString cut = QString::fromUtf8("Deja de avisar\u2025");
             senzo::testing::noteTranslation("Stop reminding me today", cut, Language::Spanish);
             label.setText(cut);
         },
         "ends in an ellipsis its source \"Stop reminding me today\" does not have"},
        {"an ellipsis of its source",
         [](QWidget&, QLabel& label) {
             const QString going = QString::fromUtf8("Encendiendo c\u00e1mara\u2026");
             // A source ending in three full stops has an ellipsis of its own, so the
             // translation's U+2026 passes.
             senzo::testing::noteTranslation(QString::fromUtf8("Camera starting..."), going, Language::Spanish);
             label.setText(going);
         },
         ""},
        {"a progress bar's text in English",
         [](QWidget& window, QLabel&) {
             auto* bar = new QProgressBar(&window);
             bar->setObjectName("loading");
             // The format is read as the bar shows it: %p at value 40 gives "40%", and "Loading"
             // is named as English.
             bar->setFormat("Loading %p%");
             bar->setValue(40);
             bar->setGeometry(10, 70, 300, 24);
         },
         "QProgressBar loading \"Loading 40%\": \"Loading\" is English, not Spanish"},
        {"a progress bar's text cut by its bar",
         [](QWidget& window, QLabel&) {
             auto* bar = new QProgressBar(&window);
             bar->setObjectName("loading");
             bar->setFormat(QString::fromUtf8("Cargando la c\u00e1mara %p%"));
             bar->setValue(40);
             // 70 px cannot hold the text, so the bar's own box cuts it.
             bar->setGeometry(10, 70, 70, 24);
         },
         "QProgressBar loading \"Cargando la c\u00e1mara 40%\": cut by"},
        {"a thin styled bar's text, cut by the bar",
         [](QWidget& window, QLabel&) {
             auto* bar = new QProgressBar(&window);
             bar->setObjectName("loading");
             bar->setStyleSheet("QProgressBar{font-size:14px;border:none;} QProgressBar::chunk{background:#4bd1eb;}");
             bar->setFormat(QString::fromUtf8("Cargando %p%"));
             bar->setValue(40);
             // At 10 px high, the bar is shorter than its 14 px text, so its text is cut.
             bar->setGeometry(10, 70, 240, 10);
         },
         "QProgressBar loading \"Cargando 40%\": cut by"},
        {"a progress bar's text that fits",
         [](QWidget& window, QLabel&) {
             auto* bar = new QProgressBar(&window);
             bar->setFormat(QString::fromUtf8("Cargando %p%"));
             bar->setValue(40);
             bar->setGeometry(10, 70, 300, 24);
         },
         ""},
        {"a read-only text box in English",
         [](QWidget& window, QLabel&) {
             auto* box = new QTextEdit(&window);
             box->setObjectName("notes");
             box->setReadOnly(true);
             // A read-only text box is read in the window's language; the same English text in an
             // editable one, the user's own, raises nothing.
             box->setText("Please wait");
             box->setGeometry(10, 70, 300, 40);
         },
         "QTextEdit notes text \"Please wait\": \"Please\" is English, not Spanish"},
        {"a text box the user writes in, in English",
         [](QWidget& window, QLabel&) { (new QTextEdit("Please wait", &window))->setGeometry(10, 70, 300, 40); }, ""},
        {"the licence page, a document in English",
         [](QWidget& window, QLabel&) {
             auto* page = new QTextEdit(&window);
             page->setReadOnly(true);
             // documentLanguage "en" makes the page read as English whatever the window's
             // language, so its English passes in a Spanish window.
             page->setProperty("documentLanguage", "en");
             page->setHtml("<h3>2. License</h3><p>Torvex grants you a personal license to use the Software.</p>");
             page->setGeometry(10, 70, 300, 40);
         },
         ""},
        {"a word of another language in the English licence page",
         [](QWidget& window, QLabel&) {
             auto* page = new QTextEdit(&window);
             page->setObjectName("licence");
             page->setReadOnly(true);
             page->setProperty("documentLanguage", "en");
             // Read as English, the page still has its Spanish word named, and the fault tells the
             // document's language.
             page->setHtml("<p>Take a descanso from the Software.</p>");
             page->setGeometry(10, 70, 300, 40);
         },
         "QTextEdit licence text \"Take a descanso from the Software.\" (a document in English): \"descanso\" is "
         "Spanish, not English"},
        {"a document in a language the check does not know",
         [](QWidget& window, QLabel&) {
             auto* page = new QPlainTextEdit("Lizenz", &window);
             page->setObjectName("licence");
             page->setReadOnly(true);
             // "de" names no language the check knows, and that itself is reported on the text.
             page->setProperty("documentLanguage", "de");
             page->setGeometry(10, 70, 300, 40);
         },
         "QPlainTextEdit licence text \"Lizenz\": documentLanguage \"de\" names no language the check knows"},
        {"a group box's title cut",
         [](QWidget& window, QLabel& label) {
             label.hide();
             auto* box = new QGroupBox(QString::fromUtf8("Tu edad y tu ocupaci\u00f3n"), &window);
             box->setObjectName("age");
             // A group box's title is checked against the box's width; at 90 px the Spanish title
             // is cut.
             box->setGeometry(10, 10, 90, 80);
         },
         "QGroupBox age \"Tu edad y tu ocupaci\u00f3n\" title: cut by"},
        {"a group box's title that fits",
         [](QWidget& window, QLabel& label) {
             label.hide();
             (new QGroupBox(QString::fromUtf8("Tu edad"), &window))->setGeometry(10, 10, 200, 80);
         },
         ""},
    };
    // Every case starts from a white window with "Postura" in 16 px at (60, 30), read as Spanish,
    // so Spanish words pass and English ones are named.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName("window");
        window.setStyleSheet("QWidget#window{background:white;}");
        window.resize(360, 120);
        auto* label = new QLabel("Postura", &window);
        label->setObjectName("label");
        label->setStyleSheet("font-size:16px;");
        label->setGeometry(60, 30, 200, 24);
        c.arrange(window, *label);
        window.show();
        const QString faults = textFitFaults(window, Language::Spanish).join("\n");
        expectFault(faults, c.fault);
    }
}

// Rows of a scroll area (a survey's answers, 400 px wide in a view of 200) are seen where the area
// scrolls to them.
TEST(TextFit, RowsAScrollAreaCannotScrollTo) {
    // The survey's answers are 400 x 400 in an area 200 wide and 150 high: an answer at x 220 to
    // 390 lies past the view's side, and one at y 300 below its bottom.
    const struct {
        const char* what;
        Qt::ScrollBarPolicy sideways;
        int answerLeft;
        int answerTop;
        const char* fault;
    } cases[] = {
        {"an answer in view", Qt::ScrollBarAlwaysOff, 20, 10, ""},
        {"an answer past the side with the horizontal bar off", Qt::ScrollBarAlwaysOff, 220, 10,
         "QRadioButton answer \"55 a\u00f1os o m\u00e1s\": out of reach in QScrollArea survey, which does not "
         "scroll to it sideways"},
        {"an answer past the side with the horizontal bar on", Qt::ScrollBarAsNeeded, 220, 10, ""},
        {"an answer further down, scrolled to", Qt::ScrollBarAlwaysOff, 20, 300, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 200);
        auto* area = new QScrollArea(&window);
        area->setObjectName("survey");
        area->setGeometry(0, 0, 200, 150);
        // With the horizontal bar always off, nothing scrolls sideways, so the answer at 220 is
        // out of reach; as needed, a bar appears and reaches it, and the vertical bar, left as it
        // is, reaches y 300.
        area->setHorizontalScrollBarPolicy(c.sideways);
        // The answers widget has no parent; setWidget makes it the area's child, so it goes with
        // the window.
        auto* answers = new QWidget;
        answers->resize(400, 400);
        auto* answer = new QRadioButton(QString::fromUtf8("55 a\u00f1os o m\u00e1s"), answers);
        answer->setObjectName("answer");
        answer->setGeometry(c.answerLeft, c.answerTop, 170, 24);
        area->setWidget(answers);
        window.show();
        const QString faults = textFitFaults(window, Language::Spanish).join("\n");
        expectFault(faults, c.fault);
    }
}

// Each item of a combo box shows whole as the box's current one, and in the box's open list.
TEST(TextFit, ComboBoxItems) {
    // The window's style sheet gives the box 14 px and its open list, reached as QComboBox
    // QAbstractItemView, the case's size, so at 22 px the list is named though the box fits.
    const struct {
        const char* what;
        int width;
        const char* listFont;  // the open list's, in the window's style sheet
        bool listView;         // a list view of its own, as the settings page gives its boxes
        const char* fault;
    } cases[] = {
        {"items that fit", 170, "14px", false, ""},
        {"items that fit a list view", 170, "14px", true, ""},
        {"a box too narrow for an item", 80, "14px", false, "QComboBox hours \"Cada 45 minutos\": cut by"},
        {"a list view in a larger font than the box", 170, "22px", true,
         "QComboBox hours \"Cada 45 minutos\": cut in the open list"},
        {"a menu list in a larger font than the box", 170, "22px", false,
         "QComboBox hours \"Cada 45 minutos\": cut in the open list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(300, 100);
        window.setStyleSheet(
            QString("QComboBox{font-size:14px;} QComboBox QAbstractItemView{font-size:%1;}").arg(c.listFont));
        auto* combo = new QComboBox(&window);
        combo->setObjectName("hours");
        // A list view of its own, else the box's default view; both are styled by the same sheet
        // rule and named alike when the list font cuts an item.
        if (c.listView) combo->setView(new QListView(combo));
        combo->addItems({"1 hora", "Cada 45 minutos", "2 horas"});
        // At 80 px wide, "Cada 45 minutos" does not fit the box as its current item.
        combo->setGeometry(10, 10, c.width, 28);
        window.show();
        const QString faults = textFitFaults(window, Language::Spanish).join("\n");
        expectFault(faults, c.fault);
    }
}

// A picture a label shows is cut where a layout squeezes the widget that cuts it: a title row that
// holds the label placed by hand, or the label itself shown at its picture's size. One that a widget
// of a fixed place crops, or one scaled to its label, is the design's.
TEST(TextFit, PicturesInWidgetsALayoutSizes) {
    const struct {
        const char* what;
        bool inTitle;  // the label placed by hand in a title row, else the row itself
        bool laidOut;  // the row over a body in a layout, else both placed by hand
        bool scaled;
        int height;  // of the window
        const char* fault;
    } cases[] = {
        {"in a title row a layout squeezes", true, true, false, 60,
         "the picture of QLabel picture: outside QWidget title"},
        {"in a title row placed by hand", true, false, false, 60, ""},
        {"its own label squeezed by a layout", false, true, false, 60,
         "the picture of QLabel picture: cut, 40 x 40 px shown in 300 x 30 px"},
        {"its own label with room in a layout", false, true, false, 120, ""},
        {"scaled to its squeezed label", false, true, true, 60, ""},
        {"cropped by its label placed by hand", false, false, false, 60, ""},
    };
    // A 40 x 40 picture, larger than the 15 px a title row gets when placed by hand.
    QPixmap square(40, 40);
    square.fill(Qt::blue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setFixedSize(300, c.height);
        // With inTitle the row is a separate widget and the picture sits in it at (10, 6); else
        // the row is the picture's label itself.
        QWidget* row = c.inTitle ? new QWidget(&window) : nullptr;
        auto* picture = new QLabel(c.inTitle ? row : &window);
        picture->setObjectName("picture");
        picture->setPixmap(square);
        picture->setScaledContents(c.scaled);
        if (c.inTitle) {
            row->setObjectName("title");
            picture->setGeometry(10, 6, 40, 40);
        } else {
            row = picture;
        }
        auto* body = new QLabel(QStringLiteral("Body"), &window);
        // The body asks for at least 45 px, so in the 60 px window the layout leaves the row less
        // than the picture's 40.
        body->setMinimumHeight(45);
        if (c.laidOut) {
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            layout->addWidget(row);
            layout->addWidget(body);
        } else {
            // Placed by hand, the row gets 15 px and the body the remaining 45, the same split
            // with no layout involved.
            row->setGeometry(0, 0, 300, 15);
            body->setGeometry(0, 15, 300, 45);
        }
        window.show();
        const QString faults = textFitFaults(window, Language::English).join('\n');
        if (*c.fault == '\0') {
            // A passing case may hold other faults; only one naming the picture fails it.
            EXPECT_FALSE(faults.contains("picture")) << faults.toStdString();
        } else {
            // Guards the case: if the layout stopped squeezing the row below 40 px, the expected
            // fault would have no cause.
            EXPECT_LT(row->height(), 40) << "the layout no longer squeezes the row";
            EXPECT_TRUE(faults.contains(c.fault)) << faults.toStdString();
        }
    }
}

// A caption and the value of its column share their middle, each centred between two spacers in a
// box as wide as the column, as the day report sets them; "column" names the column they share.
TEST(TextFit, CaptionsOverTheirColumns) {
    // Caption and value boxes of a column are equally wide, so their middles differ only by
    // captionShift: shift 40 puts the caption's middle at 170 + 40 + 60 = 270 against the value's
    // 230, 40 px apart, and the fault names the left one first.
    const struct {
        const char* what;
        int captionShift;  // of the fatigue caption's box
        const char* fault;
    } cases[] = {
        {"every caption over its value", 0, ""},
        {"a caption a few pixels beside its value", 3, ""},
        {"a caption moved off its column", 40,
         "column \"fatigue\": the middles of QLabel fatigueValue and QLabel fatigueCaption lie 40 px apart"},
        {"a caption moved the other way", -30,
         "column \"fatigue\": the middles of QLabel fatigueCaption and QLabel fatigueValue lie 30 px apart"},
    };
    // Each label sits between two stretches in a horizontal layout filling its box, which centres
    // it; the label has no parent until addWidget puts it in the holder.
    const auto centred = [](QWidget& window, const char* name, const char* text, const char* column, QRect box) {
        auto* holder = new QWidget(&window);
        holder->setGeometry(box);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(text);
        label->setObjectName(name);
        // The column property pairs each caption with the value of the same name.
        label->setProperty("column", column);
        layout->addStretch();
        layout->addWidget(label);
        layout->addStretch();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 100);
        centred(window, "distanceCaption", "Distance", "distance", {20, 10, 140, 22});
        centred(window, "distanceValue", "Excellent", "distance", {20, 40, 140, 39});
        // captionShift moves only the fatigue caption's box; the distance pair stays aligned in
        // every case.
        centred(window, "fatigueCaption", "Fatigue", "fatigue", {170 + c.captionShift, 10, 120, 22});
        centred(window, "fatigueValue", "Fair", "fatigue", {170, 40, 120, 39});
        window.show();
        const QString faults = textFitFaults(window, Language::English).join('\n');
        expectFault(faults, c.fault);
    }
}

}  // namespace
