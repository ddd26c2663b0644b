// The review pictures' text check: what it finds on small windows made to show each fault, and
// that it lets well-set texts pass.
#include "testing/TextFit.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using senzo::testing::lineBreakFaults;
using senzo::testing::textFitFaults;
using senzo::testing::TextKind;
using senzo::testing::Writing;

// Expects no fault where `fault` is empty, else one that holds it.
void expectFault(const QString& faults, const char* fault) {
    if (*fault == '\0')
        EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
    else
        EXPECT_TRUE(faults.contains(fault)) << faults.toStdString();
}

struct LabelCase {
    const char* what;
    QString text;
    QSize size;
    bool wrap;
    Writing writing;
    const char* fault;  // a part of the one fault expected; empty: none
    bool body = false;  // a report paragraph
};

QString faultsOf(const LabelCase& c) {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(c.text, &window);
    label->setObjectName("label");
    label->setStyleSheet("font-size:20px;");
    label->setWordWrap(c.wrap);
    label->setGeometry(QRect(QPoint(10, 10), c.size));
    label->setProperty("bodyText", c.body);
    window.show();
    return textFitFaults(window, c.writing).join("\n");
}

TEST(TextFit, Labels) {
    // clang-format off
    const LabelCase cases[] = {
        {"fits", "Camera on", {200, 40}, false, Writing::Spaced, ""},
        {"one line too wide", "Camera turned on", {80, 40}, false, Writing::Spaced, "at a side"},
        {"wrapped too high", "Cámara activa y lista", {120, 30}, true, Writing::Spaced, "top or bottom"},
        {"lines that fit", "Cámara activa y lista", {120, 80}, true, Writing::Spaced, ""},
        {"line of one character", QString::fromUtf8("当前坐姿良好，请继续保持。"), {220, 120}, true, Writing::Chinese,
         "holds one character"},
        {"break inside a word", QString::fromUtf8("屏幕前未识别到人，请检查摄像头状态"), {290, 120}, true,
         Writing::Chinese, "inside a phrase"},
        {"break between phrases", QString::fromUtf8("屏幕前未识别到人，\n请检查摄像头状态"), {290, 120}, true,
         Writing::Chinese, ""},
        {"kana cut", QString::fromUtf8("カメラを起動しています。"), {200, 120}, true, Writing::Japanese, "inside a phrase"},
        {"body text may break anywhere",
         QString::fromUtf8("今天整体状态优秀。与屏幕的观看距离非常合适。你一直保持着优秀的坐姿。一直精力充沛。"), {300, 200},
         true, Writing::Chinese, "", true},
        {"a long note breaks between phrases",
         QString::fromUtf8("今天整体状态优秀。与屏幕的观看距离非常合适。你一直保持着优秀的坐姿。一直精力充沛。"), {300, 200},
         true, Writing::Chinese, "inside a phrase"},
        {"Korean breaks at blanks", QString::fromUtf8("카메라가 켜졌습니다 잠시만 기다려 주세요"), {200, 120}, true,
         Writing::Korean, ""},
        {"a sentence left in English", "Please sit up straight.", {300, 40}, false, Writing::Chinese,
         "\"Please sit up straight\" is left in Latin letters"},
        {"two words of a phrase left in English", "Got it", {200, 40}, false, Writing::Korean,
         "\"Got it\" is left in Latin letters"},
        {"the product's name, units, times and acronyms",
         QString::fromUtf8("Torvex Senzo：40 cm、16:00、PC"), {380, 40}, false, Writing::Japanese, ""},
        {"an address", QString::fromUtf8("详见 https://torvex.example/help"), {360, 40}, false, Writing::Chinese, ""},
        {"font names in rich text are not shown",
         QString::fromUtf8("<span style=\"font-family:'Gotham Book';\">5</span><span>小时</span>"), {200, 40}, false,
         Writing::Chinese, ""},
        {"a Spanish window reads Latin letters", "Siéntate bien, por favor.", {300, 40}, false, Writing::Spaced, ""},
    };
    // clang-format on
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString faults = faultsOf(c);
        expectFault(faults, c.fault);
    }
}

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
    const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
    EXPECT_TRUE(faults.contains("QPushButton")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("outside QWidget")) << faults.toStdString();
}

TEST(TextFit, LineStarts) {
    const struct {
        const char* text;
        QVector<int> starts;
        Writing writing;
        const char* fault;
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
    struct Text {
        QRectF box;
        QString text;
        int flags = Qt::AlignLeft | Qt::AlignVCenter;
    };
    using QWidget::QWidget;
    std::vector<Text> texts;
    std::function<void(QPainter&)> shapes = [](QPainter&) {};

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        shapes(painter);
        QFont font;
        font.setPixelSize(14);
        painter.setFont(font);
        painter.setPen(Qt::darkGray);
        QVariantList list;
        for (const Text& t : texts) {
            if (!property("paintedTextsHidden").toBool()) painter.drawText(t.box, t.flags, t.text);
            list << QVariantMap{{"text", t.text}, {"box", t.box}, {"flags", t.flags}, {"font", font}};
        }
        setProperty("paintedTexts", list);
    }
};

// Two columns from x 20 to 40 and 60 to 80, and a pie of two slices in (120, 0, 60, 60).
void columnsAndPie(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(93, 213, 237));
    painter.drawRect(20, 10, 20, 50);
    painter.drawRect(60, 30, 20, 30);
    painter.drawPie(QRect(120, 0, 60, 60), 90 * 16, 250 * 16);
    painter.setBrush(QColor(255, 142, 70));
    painter.drawPie(QRect(120, 0, 60, 60), 340 * 16, 110 * 16);
}

TEST(TextFit, PaintedTexts) {
    const int centredWrapped = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const struct {
        const char* what;
        std::vector<TextChart::Text> texts;
        const char* fault;
    } cases[] = {
        {"legend that fits", {{{10, 10, 100, 20}, "Good"}, {{80, 10, 100, 20}, "Poor"}}, ""},
        {"label off the chart", {{{150, 10, 100, 20}, "Cansancio moderado"}}, "at a side"},
        {"labels over each other", {{{10, 10, 150, 20}, "Cansancio leve"}, {{40, 10, 100, 20}, "Fatiga"}}, "over"},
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
        chart->setGeometry(0, 0, 200, 60);
        chart->texts = c.texts;
        window.show();
        const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
        if (*c.fault == '\0')
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        else
            EXPECT_TRUE(faults.contains(QString("chart \"")) && faults.contains(c.fault)) << faults.toStdString();
    }
}

// A chart's texts lie on its ground, not on its columns or its pie, whatever colour the chart's
// ground is.
TEST(TextFit, PaintedTextsOverTheChartsOwnDrawing) {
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
                chart->setPalette(QPalette(QColor(ground)));
            }
            chart->shapes = columnsAndPie;
            chart->texts = {c.text};
            window.show();
            const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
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
    dial->shapes = [](QPainter& painter) {
        painter.setPen(QPen(QColor(93, 213, 237), 10));
        painter.drawEllipse(QRect(10, 10, 100, 100));
    };
    label.setText("Go");
    label.setStyleSheet("font-size:16px;background:#eee;border-radius:8px;");
    label.setAlignment(Qt::AlignCenter);
    label.setGeometry(35, top, 50, 24);
    label.raise();
}

// A label "Back to the page" at (60, 40) in a window with a blue top half and a white bottom
// half (a sharp edge at y = 60), and what a case puts around it.
TEST(TextFit, WhatIsPaintedAroundATextAndBelowIt) {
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
             label.setStyleSheet(
                 "font-size:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 white,"
                 "stop:0.3 white,stop:0.31 black,stop:1 black);color:red;");
         },
         "lies across an edge of what QLabel label paints"},
        {"on a smooth gradient",
         [](QWidget&, QLabel& label) {
             label.setStyleSheet(
                 "font-size:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:0,stop:0 #8c8,"
                 "stop:1 #6a6);");
         },
         ""},
        {"a button over it",
         [](QWidget& window, QLabel&) {
             auto* next = new QPushButton("Next", &window);
             next->setObjectName("next");
             next->setStyleSheet("background:rgba(40,44,48,0.6);border:2px solid white;");
             next->setGeometry(90, 35, 80, 30);
         },
         "covered by QPushButton next"},
        {"a shade over it that lets it show",
         [](QWidget& window, QLabel&) {
             auto* shade = new QWidget(&window);
             shade->setStyleSheet("background:rgba(0,0,0,0.4);");
             shade->setGeometry(0, 0, 300, 120);
         },
         ""},
        {"an empty panel over it",
         [](QWidget& window, QLabel&) { (new QWidget(&window))->setGeometry(0, 0, 300, 120); }, ""},
        {"a pill under its first letters",
         [](QWidget& window, QLabel& label) {
             auto* pill = new QPushButton(&window);
             pill->setObjectName("pill");
             pill->setStyleSheet("background:white;border:1px solid #888;border-radius:9px;");
             pill->setGeometry(30, 40, 36, 20);
             label.raise();
         },
         "partly over QPushButton pill"},
        {"a bubble of its own over the edge",
         [](QWidget&, QLabel& label) {
             label.setStyleSheet("font-size:16px;background:#eee;border-radius:8px;");
             label.move(60, 50);
         },
         ""},
        {"a bubble of its own over the pill",
         [](QWidget& window, QLabel& label) {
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
        {"a veil over the whole page",
         [](QWidget& window, QLabel&) {
             auto* veil = new QLabel(&window);
             veil->setStyleSheet("background:rgba(242,248,255,0.8);");
             veil->setGeometry(0, 0, 300, 120);
         },
         ""},
        {"its shadow",
         [](QWidget& window, QLabel& label) {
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
        c.arrange(window, *label);
        window.show();
        const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
        expectFault(faults, c.fault);
    }
}

// A widget of the window, named, in a row of its own.
template <typename Widget>
Widget* added(QWidget& window, const char* name, int top) {
    auto* widget = new Widget(&window);
    widget->setObjectName(name);
    widget->setGeometry(0, top, 200, 28);
    return widget;
}

// A phrase left in Latin letters in a Japanese window is found wherever the window shows it.
TEST(TextFit, PhrasesLeftInLatinLettersWhereverAWindowShowsThem) {
    const struct {
        const char* what;
        std::function<void(QWidget& window)> add;
        const char* fault;
    } cases[] = {
        {"a button", [](QWidget& w) { added<QPushButton>(w, "retry", 0)->setText("Try again"); },
         "QPushButton retry \"Try again\""},
        {"an item of a combo box",
         [](QWidget& w) {
             added<QComboBox>(w, "period", 40)->addItems({QString::fromUtf8("1時間"), "every two hours"});
         },
         "QComboBox period \"every two hours\""},
        {"a placeholder", [](QWidget& w) { added<QLineEdit>(w, "mail", 80)->setPlaceholderText("Your mail address"); },
         "QLineEdit mail placeholder"},
        {"a painted text",
         [](QWidget& w) {
             added<TextChart>(w, "chart", 120)->texts = {{{0, 0, 150, 20}, "Very tired"}};
         },
         "QWidget chart \"Very tired\""},
        {"the window's title", [](QWidget& w) { w.setWindowTitle("Day report"); }, "title \"Day report\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setObjectName("window");
        window.setWindowTitle(QString::fromUtf8("設定"));
        window.resize(300, 200);
        c.add(window);
        window.show();
        const QString faults = textFitFaults(window, Writing::Japanese).join("\n");
        EXPECT_TRUE(faults.contains(c.fault) && faults.contains("left in Latin letters")) << faults.toStdString();
        EXPECT_TRUE(textFitFaults(window, Writing::Spaced).isEmpty());
    }
}

// Each item of a combo box shows whole as the box's current one, and in the box's open list.
TEST(TextFit, ComboBoxItems) {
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
        if (c.listView) combo->setView(new QListView(combo));
        combo->addItems({"1 hora", "Cada 45 minutos", "2 horas"});
        combo->setGeometry(10, 10, c.width, 28);
        window.show();
        const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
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
    QPixmap square(40, 40);
    square.fill(Qt::blue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.setFixedSize(300, c.height);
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
        body->setMinimumHeight(45);
        if (c.laidOut) {
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
            layout->addWidget(row);
            layout->addWidget(body);
        } else {
            row->setGeometry(0, 0, 300, 15);
            body->setGeometry(0, 15, 300, 45);
        }
        window.show();
        const QString faults = textFitFaults(window, Writing::Spaced).join('\n');
        if (*c.fault == '\0') {
            EXPECT_FALSE(faults.contains("picture")) << faults.toStdString();
        } else {
            EXPECT_LT(row->height(), 40) << "the layout no longer squeezes the row";
            EXPECT_TRUE(faults.contains(c.fault)) << faults.toStdString();
        }
    }
}

// A caption and the value of its column share their middle, each centred between two spacers in a
// box as wide as the column, as the day report sets them; "column" names the column they share.
TEST(TextFit, CaptionsOverTheirColumns) {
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
    const auto centred = [](QWidget& window, const char* name, const char* text, const char* column, QRect box) {
        auto* holder = new QWidget(&window);
        holder->setGeometry(box);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(text);
        label->setObjectName(name);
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
        centred(window, "fatigueCaption", "Fatigue", "fatigue", {170 + c.captionShift, 10, 120, 22});
        centred(window, "fatigueValue", "Fair", "fatigue", {170, 40, 120, 39});
        window.show();
        const QString faults = textFitFaults(window, Writing::Spaced).join('\n');
        expectFault(faults, c.fault);
    }
}

}  // namespace
