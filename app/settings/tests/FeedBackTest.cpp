// The feedback entry and the suggestion page: opening pages, handing back, the suggestion rules,
// the length cap, the input-method placeholder, the drag and the window system's close.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <functional>

#include "SettingsTestSupport.h"
#include "settings/FeedBackWgt.h"
#include "settings/SatisfySurveyPage.h"
#include "testing/QtMessageLog.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Each test starts with the main window allowed forward and its place at (200, 150), so a click
// that holds the main window back shows up as mayComeForward() turning false.
class FeedBack : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        mainWindowPresence().letForward();
        mainWindowPresence().recordPlace(QPoint(200, 150));
    }
    // The box and the cap note are found by object name, so these helpers return null if the page
    // names them differently.
    static CommentTextEdit* edit(BackSuggestPage* page) { return page->findChild<CommentTextEdit*>("editInput"); }
    static QLabel* capNote(BackSuggestPage* page) { return page->findChild<QLabel*>("labelCapNote"); }
    // Each character is its own KeyPress, carrying the character as the event's text while the key
    // code stays Key_A, so every character goes through the box's per-keystroke handling and cap,
    // one at a time.
    static void type(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    // The text goes through the clipboard and the box's own paste(), so it takes the paste path
    // and its cap rather than setPlainText, which the cap does not limit.
    static void paste(CommentTextEdit* target, const QString& text) {
        QApplication::clipboard()->setText(text);
        target->paste();
    }
    // An input-method event with only a commit string and no preedit is what an input method sends
    // when a composition ends; an empty string ends one without adding text.
    static void commit(QWidget* target, const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
    }
    // The exact recorded event for a sent suggestion, with the text appended unchanged: "a" gives
    // "Survey/SurveyInfo backsuggestion=a".
    static std::string suggestionEvent(const QString& text) {
        return "Survey/SurveyInfo backsuggestion=" + text.toStdString();
    }
};

// The window system's close (Alt+F4): a close event delivered to the native window.
void closeFromWindowSystem(QWidget& w) {
    // The event goes to the QWindow, not the widget, so it takes the path a native close takes;
    // windowHandle() is null until the widget has a native window, so the page must already be
    // shown.
    QCloseEvent close;
    QApplication::sendEvent(w.windowHandle(), &close);
}

// The entry is a 147×79 always-on-top window, and each of its two buttons emits sigHideMainWindow
// once and holds the main window back.
TEST_F(FeedBack, EachButtonOpensAFreshPageOfItsKind) {
    FeedBackWgt entry;
    EXPECT_TRUE(entry.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(entry.size(), QSize(147, 79));
    QSignalSpy hide(&entry, &FeedBackWgt::sigHideMainWindow);
    entry.findChild<QPushButton*>("btnSurvey")->click();
    QPointer<SatisfySurveyPage> survey = entry.surveyPage();
    ASSERT_TRUE(survey);
    EXPECT_TRUE(survey->isVisible());
    EXPECT_FALSE(mainWindowPresence().mayComeForward());
    EXPECT_EQ(hide.count(), 1);

    // Allowed forward again so the suggestion button's own hold-back can be seen.
    mainWindowPresence().letForward();
    entry.findChild<QPushButton*>("btnSuggest")->click();
    QPointer<BackSuggestPage> first = entry.suggestionPage();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(mainWindowPresence().mayComeForward());
    EXPECT_EQ(hide.count(), 2);
    // A draft followed by Cancel: the next click must still give an empty box, which shows that a
    // new page replaces the earlier one and the earlier one is deleted, not reused.
    edit(first)->setPlainText("draft");
    first->findChild<QPushButton*>("btnCancle")->click();

    entry.findChild<QPushButton*>("btnSuggest")->click();
    EXPECT_FALSE(first) << "the earlier page is deleted";
    ASSERT_TRUE(entry.suggestionPage());
    EXPECT_TRUE(edit(entry.suggestionPage())->toPlainText().isEmpty());
    EXPECT_TRUE(survey) << "a page of the other kind stays";
}

// Opening either page, and using its buttons, prints nothing: handlers named like the form's
// bindings by name ("on_ageGroup_clicked") that match no object of the form each printed
// "QMetaObject::connectSlotsByName: No matching signal for ...".
TEST_F(FeedBack, OpeningAndUsingEachPagePrintsNoQtWarning) {
    // Each case names the entry button that opens a page and the steps that use that page's
    // buttons.
    const struct {
        const char* button;
        std::function<void(FeedBackWgt&)> use;
    } cases[] = {
        {"btnSurvey",
         [](FeedBackWgt& entry) {
             // Every survey button except close and Back is clicked while the page is open, then
             // Back last, so each handler runs at least once.
             SatisfySurveyPage* page = entry.surveyPage();
             for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
                 if (b->objectName() != "btn_close" && b->objectName() != "btnBack") b->click();
             }
             page->findChild<QPushButton*>("btnBack")->click();
         }},
        {"btnSuggest",
         [](FeedBackWgt& entry) {
             // On the suggestion page "btnSurvey" is the send button: it is the one that records
             // an event in OkAndCancelHandBackOnce.
             edit(entry.suggestionPage())->setPlainText("please add a dark theme");
             entry.suggestionPage()->findChild<QPushButton*>("btnSurvey")->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The log starts before the entry is built, so warnings from construction and from
        // connecting handlers are caught too, per case.
        const senzo::testing::QtMessageLog log;
        FeedBackWgt entry;
        entry.show();
        entry.findChild<QPushButton*>(c.button)->click();
        // Delivers whatever the click posted, so any warning it leads to lands in the log before
        // the check.
        QApplication::processEvents();
        c.use(entry);
        QApplication::processEvents();
        EXPECT_EQ(log.warnings(), QStringList());
    }
}

// The entry stays while it is the active window and hides on the same ActivationChange once
// another window is active.
TEST_F(FeedBack, EntryHidesWhenAnotherWindowBecomesActive) {
    FeedBackWgt entry;
    QWidget other;
    entry.show();
    other.show();
    // The one event object is sent twice; only the active window differs between the sends.
    QEvent change(QEvent::ActivationChange);
    QApplication::setActiveWindow(&entry);
    QApplication::sendEvent(&entry, &change);
    EXPECT_TRUE(entry.isVisible());
    QApplication::setActiveWindow(&other);
    QApplication::sendEvent(&entry, &change);
    EXPECT_FALSE(entry.isVisible());
}

// "btnSurvey" (send) and "btnCancle" (cancel) each emit sigBackFromSurvey once with true, let the
// main window forward and hide the page; only sending records an event.
TEST_F(FeedBack, OkAndCancelHandBackOnce) {
    for (const char* button : {"btnSurvey", "btnCancle"}) {
        SCOPED_TRACE(button);
        // Cleared per case so the count covers only this button's click.
        clearRecordedEvents();
        FeedBackWgt entry;
        QSignalSpy back(&entry, &FeedBackWgt::sigBackFromSurvey);
        entry.findChild<QPushButton*>("btnSuggest")->click();
        BackSuggestPage* page = entry.suggestionPage();
        edit(page)->setPlainText("please add a dark theme");
        page->findChild<QPushButton*>(button)->click();
        ASSERT_EQ(back.count(), 1);
        // The first argument of the first emission.
        EXPECT_TRUE(back.first().first().toBool());
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_FALSE(page->isVisible());
        const bool sent = std::string(button) == "btnSurvey";
        EXPECT_EQ(recordedEvents().size(), sent ? 1u : 0u);
    }
}

// An empty text is not sent and a whitespace-only text is; 999 characters are sent and 1000 are
// not. In every row the main window is let forward, sent or not.
TEST_F(FeedBack, WhatTheSuggestionPageSends) {
    const std::pair<QString, bool> rows[] = {
        {"", false},
        {"a", true},
        {" \n \t", true},  // not empty: sent unchanged
        {QString(999, 'x'), true},
        {QString(1000, 'x'), false},  // only a text set by code can be this long
    };
    for (const auto& [text, sent] : rows) {
        SCOPED_TRACE(text.size());
        clearRecordedEvents();
        BackSuggestPage page;
        edit(&page)->setPlainText(text);
        // The send handler is called directly, on a page that is never shown.
        page.on_btnBack_clicked();
        EXPECT_EQ(recordedEvents(),
                  sent ? std::vector<std::string>{suggestionEvent(text)} : std::vector<std::string>{});
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
    }
}

// The cap counts UTF-16 code units (QString::size), so the emoji counts as two. Worked row "no
// half pair": 997 typed plus "c" reaches 998, the emoji needs two units where one is left, so it
// and the "d" after it are both dropped, leaving 998 and no lone high surrogate. Row "input method
// commit cut": 990 plus 20 committed keeps only 9, giving 999.
TEST_F(FeedBack, TheBoxKeepsAtMost999Characters) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two code units
    struct Row {
        const char* what;
        std::function<void(CommentTextEdit*)> input;
        int kept;
        bool note;
    };
    const Row rows[] = {
        {"999 typed", [](CommentTextEdit* e) { type(e, QString(999, 'a')); }, 999, false},
        {"1000 typed", [](CommentTextEdit* e) { type(e, QString(1000, 'a')); }, 999, true},
        {"1200 pasted", [](CommentTextEdit* e) { paste(e, QString(1200, 'b')); }, 999, true},
        {"a line break at the cap",
         [](CommentTextEdit* e) {
             type(e, QString(999, 'a'));
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
             QApplication::sendEvent(e, &enter);
         },
         999, true},
        {"input method commit cut",
         [](CommentTextEdit* e) {
             type(e, QString(990, 'a'));
             commit(e, QString(20, QChar(0x4E2D)));
         },
         999, true},
        {"no half pair",
         [emoji](CommentTextEdit* e) {
             type(e, QString(997, 'a'));
             paste(e, "c" + emoji + "d");
         },
         998, true},
        {"a selection makes room",
         [](CommentTextEdit* e) {
             type(e, QString(999, 'a'));
             e->selectAll();
             paste(e, QString(10, 'z'));
         },
         10, false},
    };
    // Each row gets a new shown page and an empty event record.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearRecordedEvents();
        BackSuggestPage page;
        page.show();
        r.input(edit(&page));
        const QString text = edit(&page)->toPlainText();
        EXPECT_EQ(text.size(), r.kept);
        // Every row keeps at least one character, so the last index is valid; the kept text never
        // ends in the first half of a pair.
        EXPECT_FALSE(text.at(text.size() - 1).isHighSurrogate());
        EXPECT_EQ(capNote(&page)->isVisible(), r.note);
        page.on_btnBack_clicked();
        // Whatever the box kept is sent as it stands.
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{suggestionEvent(text)});
    }

    // The note goes once the text is shorter again.
    BackSuggestPage page;
    page.show();
    // 1000 keystrokes leave 999 characters with the note up.
    type(edit(&page), QString(1000, 'a'));
    ASSERT_TRUE(capNote(&page)->isVisible());
    EXPECT_EQ(capNote(&page)->text(), "Up to 999 characters");
    // Backspace carries no text. The first press goes 999 → 998 and the second 998 → 997, leaving
    // room for two units.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit(&page), &backspace);
    EXPECT_TRUE(capNote(&page)->isVisible()) << "998: a pair still would not fit";
    QApplication::sendEvent(edit(&page), &backspace);
    EXPECT_FALSE(capNote(&page)->isVisible());
}

TEST_F(FeedBack, PlaceholderHidesWhileAnInputMethodComposes) {
    BackSuggestPage page;
    CommentTextEdit* e = edit(&page);
    const QString placeholder = "Please give your comments or suggestions.";
    EXPECT_EQ(e->placeholderText(), placeholder);
    // "zh" is preedit, not text: toPlainText() stays empty, so the box hides its placeholder
    // itself and switches to opaque text colour (alpha 255) while composing.
    QInputMethodEvent composing(QStringLiteral("zh"), {});
    QApplication::sendEvent(e, &composing);
    EXPECT_TRUE(e->placeholderText().isEmpty());
    EXPECT_TRUE(e->styleSheet().contains("color:rgba(0, 0, 0,255);"));
    // The commit restores the placeholder and the alpha-76 text colour, and the committed
    // character becomes the box's text.
    commit(e, QString::fromUtf8("中"));
    EXPECT_EQ(e->placeholderText(), placeholder);
    EXPECT_TRUE(e->styleSheet().contains("color:rgba(0, 0, 0,76);"));
    EXPECT_EQ(e->toPlainText(), QString::fromUtf8("中"));
}

// The darkest pixel inside the empty box's border: the placeholder's ink.
int placeholderInk(CommentTextEdit* e) {
    // grab() renders the box; a two-pixel band on each side is skipped so the border is not read.
    // qGray gives 0 for black and 255 for white, and the start value 255 is what an empty white
    // box returns.
    const QImage image = e->grab().toImage();
    int darkest = 255;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

TEST_F(FeedBack, PlaceholderIsDrawnInPlaceholderGrey) {
    BackSuggestPage page;
    page.show();
    CommentTextEdit* e = edit(&page);
    // Black at half strength on white, not the opaque black of typed text; also once the box's
    // style has changed for a commit (here a cancelled composition, which leaves it empty).
    const int grey = 127;
    // About 127 means the placeholder is not drawn in the alpha-76 text colour, which over white
    // would read about 255 − 76 = 179.
    EXPECT_NEAR(placeholderInk(e), grey, 12) << "as built";
    // An empty commit changes the box's style without adding text.
    commit(e, QString());
    ASSERT_TRUE(e->styleSheet().contains("color:rgba(0, 0, 0,76);"));
    ASSERT_TRUE(e->toPlainText().isEmpty());
    EXPECT_NEAR(placeholderInk(e), grey, 12) << "after a commit";
    // A composition followed by an empty commit: the style goes to alpha 255 and back before the
    // placeholder is read again.
    QInputMethodEvent composing(QStringLiteral("zh"), {});
    QApplication::sendEvent(e, &composing);
    commit(e, QString());
    EXPECT_NEAR(placeholderInk(e), grey, 12) << "after a composition";
}

// A left press inside the top band starts a drag. A press below the band (y 150) or with the right
// button moves nothing; the press at y 99 is inside. The move of (+30, +20) takes the page from
// (300, 200) to (330, 220), which becomes the main window's place and stays after Cancel.
TEST_F(FeedBack, TheTopBandDragsThePage) {
    FeedBackWgt entry;
    QSignalSpy back(&entry, &FeedBackWgt::sigBackFromSurvey);
    entry.findChild<QPushButton*>("btnSuggest")->click();
    BackSuggestPage* page = entry.suggestionPage();
    page->move(300, 200);
    // Moves carry the held button: a move without one is dropped before the page sees it.
    auto send = [page](QEvent::Type type, QPoint pos, Qt::MouseButton button) {
        // A press holds its own button, a move holds the left button and a release holds none, so
        // even after a right press the move looks like a left-button drag; the page must go by the
        // button that was pressed.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                      : type == QEvent::MouseMove        ? Qt::LeftButton
                                                                         : Qt::MouseButtons(button);
        // Moves carry NoButton as their own button.
        QMouseEvent e(type, pos, type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(page, &e);
    };
    send(QEvent::MouseButtonPress, {100, 150}, Qt::LeftButton);  // below the band
    send(QEvent::MouseMove, {140, 170}, Qt::NoButton);
    EXPECT_EQ(page->pos(), QPoint(300, 200));
    // A right press in the band: the next move still leaves the page where it was.
    send(QEvent::MouseButtonPress, {100, 50}, Qt::RightButton);
    send(QEvent::MouseMove, {140, 70}, Qt::NoButton);
    EXPECT_EQ(page->pos(), QPoint(300, 200));
    send(QEvent::MouseButtonPress, {100, 99}, Qt::LeftButton);
    send(QEvent::MouseMove, {130, 119}, Qt::NoButton);
    send(QEvent::MouseButtonRelease, {130, 119}, Qt::LeftButton);
    // 130 − 100 = 30 and 119 − 99 = 20 added to (300, 200).
    EXPECT_EQ(page->pos(), QPoint(330, 220));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(330, 220));
    page->findChild<QPushButton*>("btnCancle")->click();
    EXPECT_EQ(back.count(), 1);
    EXPECT_EQ(mainWindowPresence().place(), QPoint(330, 220)) << "where the main window comes back";
}

// A window-system close hides either page and lets the main window forward. On the suggestion page
// it also emits sigBackFromSurvey; on the survey page it emits nothing, so the count stays at 1.
TEST_F(FeedBack, AWindowSystemCloseHandsBack) {
    FeedBackWgt entry;
    QSignalSpy back(&entry, &FeedBackWgt::sigBackFromSurvey);
    entry.findChild<QPushButton*>("btnSuggest")->click();
    closeFromWindowSystem(*entry.suggestionPage());
    EXPECT_FALSE(entry.suggestionPage()->isVisible());
    EXPECT_TRUE(mainWindowPresence().mayComeForward());
    EXPECT_EQ(back.count(), 1);

    entry.findChild<QPushButton*>("btnSurvey")->click();
    ASSERT_FALSE(mainWindowPresence().mayComeForward());
    closeFromWindowSystem(*entry.surveyPage());
    EXPECT_FALSE(entry.surveyPage()->isVisible());
    EXPECT_TRUE(mainWindowPresence().mayComeForward());
    EXPECT_EQ(back.count(), 1) << "the survey's close button hands back nothing";

    // A close by the program itself is no window-system close.
    mainWindowPresence().holdBack();
    entry.findChild<QPushButton*>("btnSurvey")->click();
    entry.surveyPage()->close();
    EXPECT_FALSE(mainWindowPresence().mayComeForward());
}

}  // namespace
