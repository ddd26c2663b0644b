// The satisfaction survey: required questions, the survey event, the ways back, widths by
// language, the hover cards and the title drag.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QWindow>
#include <functional>

#include "SettingsTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "platform/Displays.h"
#include "enginetesting/EngineFakes.h"
#include "popups/RemindPics.h"
#include "settings/SatisfySurveyPage.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Each test starts with the main window held back at (40, 30), so a page that lets it forward, or
// opens at its place, can be seen.
class Survey : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        mainWindowPresence().holdBack();
        mainWindowPresence().recordPlace(QPoint(40, 30));
    }
    // Room for the page at the main window's place (it is kept inside the free area, and the
    // offscreen screen is narrower than the page).
    void useFullHdScreen() {
        // One 1920×1080 screen at scale 1.0 and 96 dpi, with a 1920×1040 second rectangle; the
        // 863×556 page at (40, 30) fits inside both.
        screen.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
        platform::setDisplaysForTesting(&screen);
    }
    // The displays point at this fixture's own member, so they are reset before it is destroyed.
    void TearDown() override {
        platform::setDisplaysForTesting(nullptr);
        SettingsTest::TearDown();
    }
    template <typename T = QAbstractButton>
    static T* child(SatisfySurveyPage& page, const QString& name) {
        return page.findChild<T*>(name);
    }
    static void click(SatisfySurveyPage& page, const QString& name) { child(page, name)->click(); }
    // Every required question answered: one age, "so-so" in each of the five rows and yes to the
    // recommendation.
    static void answerAll(SatisfySurveyPage& page) {
        click(page, "radioButton_age1");
        for (const char* row : {"rest", "distance", "posture", "attention", "fatigue"})
            click(page, QString("btn_soso_") + row);
        click(page, "btn_recommend_yes");
    }
    platform::FakeDisplays screen;
    // Pages take this clock, so their back timer runs only when the test advances it.
    FakeClock clock;

    // The thanks page is the stack's "page_done" page.
    static bool onThanksPage(SatisfySurveyPage& page) {
        auto* stack = child<QStackedWidget>(page, "stackedWidget");
        return stack->currentWidget() == child<QWidget>(page, "page_done");
    }
};

// A new page opens at the recorded main-window place, frameless and translucent, with nothing
// checked, no marks or tip shown and its back timer idle.
TEST_F(Survey, OpensUnansweredAtTheSharedPosition) {
    useFullHdScreen();
    SatisfySurveyPage page(nullptr, clock);
    EXPECT_EQ(page.pos(), QPoint(40, 30));
    EXPECT_EQ(page.size(), QSize(863, 556));
    EXPECT_TRUE(page.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(page.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(page.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(onThanksPage(page));
    EXPECT_TRUE(child<QLabel>(page, "label_unfinishedTip")->isHidden());
    for (const char* mark :
         {"label_restMark", "label_distanceMark", "label_postureMark", "label_attentionMark", "label_fatigueMark"})
        EXPECT_TRUE(child<QLabel>(page, mark)->isHidden()) << mark;
    for (QAbstractButton* b : page.findChildren<QAbstractButton*>())
        EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(page.backTimer()->isActive());
}

// Each submit marks the first group with an unanswered question in #FF6300, puts the tip at x 210
// and 5 pixels below that group's top, and scrolls to it. Four of five satisfaction rows answered
// still marks that group; nothing is recorded and the thanks page is not reached until the last
// answer.
TEST_F(Survey, SubmitMarksTheFirstUnansweredQuestion) {
    SatisfySurveyPage page(nullptr, clock);
    page.show();
    struct Row {
        QStringList clicks;  // before this submit
        const char* group;
        int scroll;
    };
    const Row rows[] = {
        {{}, "groupBox_age", 0},
        {{"radioButton_age3"}, "groupBox_satisfy", 90},
        {{"btn_satisfied_rest", "btn_soso_distance", "btn_dissatisfied_posture", "btn_verySatisfied_attention"},
         "groupBox_satisfy",
         90},
        {{"btn_veryDissatisfied_fatigue"}, "groupBox_sort", 324},
    };
    auto* tip = child<QLabel>(page, "label_unfinishedTip");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.group);
        for (const QString& name : r.clicks) click(page, name);
        // Scrolled to 200 before each submit, so the value read afterwards is the one the submit
        // set.
        child<QScrollArea>(page, "scrollArea")->verticalScrollBar()->setValue(200);
        click(page, "btnOK");
        EXPECT_TRUE(tip->isVisible());
        auto* group = child<QGroupBox>(page, r.group);
        EXPECT_EQ(tip->y(), group->y() + 5);
        EXPECT_EQ(tip->x(), 210);
        EXPECT_EQ(child<QScrollArea>(page, "scrollArea")->verticalScrollBar()->value(), r.scroll);
        for (const char* name : {"groupBox_age", "groupBox_satisfy", "groupBox_sort"})
            EXPECT_EQ(child<QGroupBox>(page, name)->styleSheet().contains("#FF6300"), std::string(name) == r.group)
                << name;
        EXPECT_FALSE(onThanksPage(page));
    }
    EXPECT_TRUE(recordedEvents().empty());
    // The last answer: the next submit clears the tip and the mark and goes on to the thanks page.
    click(page, "btn_recommend_no");
    click(page, "btnOK");
    EXPECT_FALSE(tip->isVisible());
    EXPECT_FALSE(child<QGroupBox>(page, "groupBox_sort")->styleSheet().contains("#FF6300"));
    EXPECT_TRUE(onThanksPage(page));
}

TEST_F(Survey, SendsEveryAnswerInOneEvent) {
    SatisfySurveyPage page(nullptr, clock);
    page.show();
    for (const char* name : {"radioButton_age1", "btn_satisfied_rest", "btn_verySatisfied_distance", "btn_soso_posture",
                             "btn_satisfied_attention", "btn_veryDissatisfied_fatigue", "btn_recommend_yes"})
        click(page, name);
    child<QPlainTextEdit>(page, "text_suggestion")->setPlainText("  more charts  ");
    click(page, "btnOK");
    // Answers go out as codes: age1 → 2, verySatisfied → 1, satisfied → 2, so-so → 3,
    // veryDissatisfied → 5, yes → 1; the suggestion keeps its spaces.
    EXPECT_EQ(recordedEvents(),
              std::vector<std::string>({"Survey/SurveyInfo age=2;satisfyScore=rest:2,distance:1,posture:3,attention:2,"
                                        "fatigue:5;recommend=1;suggestion=  more charts  "}));
    EXPECT_TRUE(onThanksPage(page));
    EXPECT_FALSE(child<QLabel>(page, "label_info")->isVisible());
    EXPECT_TRUE(page.backTimer()->isActive());
    // A single-shot timer of kBackDelayMs starts with the thanks page.
    EXPECT_EQ(page.backTimer()->interval(), SatisfySurveyPage::kBackDelayMs);
    EXPECT_TRUE(page.backTimer()->isSingleShot());
}

TEST_F(Survey, WithoutConsentTheThanksPageStillShows) {
    clearRecordedEvents();
    // Without consent nothing is recorded, but the thanks page and the timer still follow.
    settings().experienceImproveEnabled = false;
    SatisfySurveyPage page(nullptr, clock);
    answerAll(page);
    click(page, "btnOK");
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(onThanksPage(page));
    EXPECT_TRUE(page.backTimer()->isActive());

    // An empty suggestion is sent as an empty value.
    settings().experienceImproveEnabled = true;
    SatisfySurveyPage second(nullptr, clock);
    answerAll(second);
    click(second, "btnOK");
    ASSERT_EQ(recordedEvents().size(), 1u);
    // "suggestion=" is 11 characters, so the event ends with the key and nothing after it.
    EXPECT_EQ(recordedEvents()[0].substr(recordedEvents()[0].size() - 11), "suggestion=");
}

// The close button hides the page and lets the main window forward without a signal; Back does the
// same and emits sigBackFromSurvey once with true; the minimise button minimises.
TEST_F(Survey, WaysBack) {
    {
        SatisfySurveyPage page(nullptr, clock);
        QSignalSpy back(&page, &SatisfySurveyPage::sigBackFromSurvey);
        page.show();
        click(page, "btn_close");
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_FALSE(page.isVisible());
        EXPECT_EQ(back.count(), 0);
    }
    {
        mainWindowPresence().holdBack();
        SatisfySurveyPage page(nullptr, clock);
        QSignalSpy back(&page, &SatisfySurveyPage::sigBackFromSurvey);
        page.show();
        click(page, "btnBack");
        EXPECT_TRUE(mainWindowPresence().mayComeForward());
        EXPECT_FALSE(page.isVisible());
        ASSERT_EQ(back.count(), 1);
        EXPECT_TRUE(back.first().first().toBool());
    }
    {
        SatisfySurveyPage page(nullptr, clock);
        page.show();
        click(page, "btn_mini");
        EXPECT_TRUE(page.windowState() & Qt::WindowMinimized);
    }
}

// The delayed return runs only when the page is left alone after submitting. The hold-back after
// leaving makes a late return show up as mayComeForward(). At kBackDelayMs − 1 nothing happens;
// exactly at kBackDelayMs it fires once.
TEST_F(Survey, TheDelayedReturnRunsOnlyWhileThePageIsLeftAlone) {
    struct Row {
        const char* meanwhile;
        std::function<void(SatisfySurveyPage&)> leave;
        bool delayedReturn;
    };
    const Row rows[] = {
        {"nothing", [](SatisfySurveyPage&) {}, true},
        {"Back", [](SatisfySurveyPage& page) { click(page, "btnBack"); }, false},
        {"close button", [](SatisfySurveyPage& page) { click(page, "btn_close"); }, false},
        {"window-system close",
         [](SatisfySurveyPage& page) {
             QCloseEvent close;
             QApplication::sendEvent(page.windowHandle(), &close);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.meanwhile);
        mainWindowPresence().holdBack();
        SatisfySurveyPage page(nullptr, clock);
        QSignalSpy back(&page, &SatisfySurveyPage::sigBackFromSurvey);
        page.show();
        answerAll(page);
        click(page, "btnOK");
        row.leave(page);
        const int before = back.count();
        mainWindowPresence().holdBack();  // the user went on to a posture guide, say
        EXPECT_EQ(page.backTimer()->isActive(), row.delayedReturn);
        clock.advanceMs(SatisfySurveyPage::kBackDelayMs - 1);
        EXPECT_EQ(back.count(), before);
        clock.advanceMs(1);
        EXPECT_EQ(back.count(), before + (row.delayedReturn ? 1 : 0));
        EXPECT_EQ(mainWindowPresence().mayComeForward(), row.delayedReturn);
        EXPECT_FALSE(page.isVisible());
        EXPECT_FALSE(page.backTimer()->isActive());
    }
    // A page deleted before its return takes its timer with it.
    auto* page = new SatisfySurveyPage(nullptr, clock);
    answerAll(*page);
    click(*page, "btnOK");
    // The one pending due time is the back timer.
    EXPECT_EQ(clock.pendingDueMs().size(), 1u);
    delete page;
    EXPECT_TRUE(clock.pendingDueMs().empty());
    // Advancing past the old due time after the delete runs nothing on the freed page.
    clock.advanceMs(SatisfySurveyPage::kBackDelayMs);
}

TEST_F(Survey, WidthsByLanguage) {
    struct Row {
        int language;
        const char* widget;
        int minimum, maximum;
    };
    // QWIDGETSIZE_MAX is Qt's "no maximum", and a minimum of 0 means none is set.
    const int any = QWIDGETSIZE_MAX;
    // clang-format off
    const Row rows[] = {
        {0, "btn_dissatisfied_attention", 108, any}, {0, "btn_verySatisfied_attention", 100, any},
        {0, "label_attention", 128, any},            {0, "btn_soso_rest", 0, 80},
        {0, "btn_soso_attention", 0, 80},             {0, "btn_soso_fatigue", 0, any},
        {3, "label_distance", 134, any},             {3, "btn_satisfied_posture", 0, 80},
        {3, "btn_satisfied_fatigue", 0, any},         {4, "label_rest", 114, any},
        {4, "btn_veryDissatisfied_rest", 114, any},  {4, "btn_verySatisfied_rest", 100, any},
        {1, "label_attention", 0, any},               {5, "btn_soso_rest", 0, any},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The index is set before the page is built, since each row expects that language's widths
        // on a new page.
        gLanguageIndex = r.language;
        SatisfySurveyPage page(nullptr, clock);
        auto* w = child<QWidget>(page, r.widget);
        EXPECT_EQ(w->minimumWidth(), r.minimum) << r.language << " " << r.widget;
        EXPECT_EQ(w->maximumWidth(), r.maximum) << r.language << " " << r.widget;
    }
}

// The card is made on first hover. When there is room it sits to the right of the mark, centred on
// it vertically; otherwise it sits above, centred, with a 5-pixel gap. In every case it stays
// inside the available area and hides on Leave.
TEST_F(Survey, HoverCardsBesideOrAboveTheirMark) {
    SatisfySurveyPage page(nullptr, clock);
    page.show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int screenWidth = available.width();
    auto* mark = child<QLabel>(page, "label_restMark");
    auto findCard = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* card = qobject_cast<RestRemindPic*>(w)) return static_cast<QWidget*>(card);
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_EQ(findCard(), nullptr) << "made on first use";
    enum Place { Beside, Above, AtTheEdge };
    for (const Place place : {Beside, Above, AtTheEdge}) {
        SCOPED_TRACE(place);
        // Move the page so that the mark has (or lacks) room for the card on its right.
        page.move(0, 200);
        // The mark's global position with the page at x 0. Moving the page by wanted − atZero.x()
        // puts the mark's left edge at x = wanted.
        const QPoint atZero = mark->parentWidget()->mapToGlobal(mark->pos());
        // The mark is 50 pixels from the left, 200 from the right, or touching the right edge.
        const int wanted = place == Beside ? 50 : place == Above ? screenWidth - 200 : screenWidth - mark->width();
        page.move(wanted - atZero.x(), 200);
        const QPoint p = mark->parentWidget()->mapToGlobal(mark->pos());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(mark, &enter);
        QWidget* card = findCard();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isVisible());
        if (place == Beside) {
            EXPECT_EQ(card->pos(), QPoint(p.x() + mark->width(), p.y() - card->height() / 2));
        } else if (place == Above) {
            EXPECT_EQ(card->pos(), QPoint(p.x() - card->width() / 2, p.y() - card->height() - 5));
        }
        // Never past the screen's edge, however close to it the mark is.
        EXPECT_TRUE(available.contains(card->geometry()));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mark, &leave);
        EXPECT_FALSE(card->isVisible());
    }
}

TEST_F(Survey, TheTitleStripDragsThePage) {
    useFullHdScreen();
    SatisfySurveyPage page(nullptr, clock);
    page.show();
    auto* title = child<QLabel>(page, "label_title");
    auto send = [title](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        // Each event carries both the global position and the local one mapped from it.
        QMouseEvent e(type, title->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(title, &e);
    };
    send(QEvent::MouseButtonPress, {100, 60}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {130, 80}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {130, 80}, Qt::LeftButton, Qt::NoButton);
    // The press at (100, 60) and the move to (130, 80) add (30, 20) to (40, 30); the full-size
    // screen keeps the page from being pushed back inside a smaller one.
    EXPECT_EQ(page.pos(), QPoint(70, 50));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(70, 50));
}

}  // namespace
