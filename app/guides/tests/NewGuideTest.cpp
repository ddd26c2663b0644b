// The first-run tour: pages, sample values, Next and Done, other ways out, and the callouts that
// follow the length of their texts.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QWindow>
#include <functional>

#include "GuidesTestSupport.h"
#include "core/StartupValues.h"
#include "guides/NewGuideWgt.h"
#include "testing/ReviewShots.h"
#include "widgets/TimeBoard.h"

namespace {

// Parts that must be visible only on page one.
const char* const kFirstPage[] = {"labelStaticInfo",   "labelCircleStatic", "labelLineStatic",   "labelRemindInfo",
                                  "labelCircleRemind", "labelLineRemind",   "labelPostureGuide", "widget",
                                  "labGuide",          "btnNext",           "labStatistic",      "labRemindSetting"};
// Parts that must be visible only on page two.
const char* const kSecondPage[] = {"labelCardInfo", "labelCircleCard", "labelLineCard",
                                   "btnDone",       "btnStatistic",    "btnRemindSetting"};

QWidget* part(NewGuideWgt& tour, const char* name) { return tour.findChild<QWidget*>(name); }

// isHidden reads each part's own hidden flag and ignores its ancestors, so this check also works
// on a tour that has never been shown. labRealTimeStatus must stay visible on both pages.
void expectPage(NewGuideWgt& tour, bool first) {
    for (const char* name : kFirstPage) EXPECT_EQ(!part(tour, name)->isHidden(), first) << name;
    for (const char* name : kSecondPage) EXPECT_EQ(!part(tour, name)->isHidden(), !first) << name;
    EXPECT_FALSE(part(tour, "labRealTimeStatus")->isHidden());
}

class Tour : public GuidesTest {};

TEST_F(Tour, OpensOnPageOneWithTheSampleValues) {
    senzo::testing::ScopedTranslation chinese("zh_CN");
    ASSERT_TRUE(chinese.loaded());
    NewGuideWgt tour;
    // Matches the main window place recorded in GuidesTest::SetUp.
    EXPECT_EQ(tour.pos(), QPoint(90, 60));
    EXPECT_TRUE(tour.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(tour.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(part(tour, "labelCurTime")->isHidden());
    expectPage(tour, true);

    // 351 minutes: 5 and 51, the short unit after the minutes; the Chinese units make the text too
    // wide for the gauge's disc at 38 px, so its digits are drawn smaller.
    const QString text = tour.findChild<QLabel*>("labelTotalWorkTime")->text();
    // The sample is 351 minutes, which is 5 hours and 51 minutes.
    EXPECT_TRUE(text.contains(QStringLiteral(">5</font>")) && text.contains(QStringLiteral(">51</font>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(">小时</font>")) && text.endsWith(QStringLiteral(">分</font>")));
    EXPECT_FALSE(text.contains(QStringLiteral("font-size:38px")));
    // 702 / 1440 is 48.75, shown as 48.
    EXPECT_EQ(tour.findChild<TimeBoard*>("labelTimeProgress")->percent(), 48) << "702 of 1440";
    // Building the tour sends no telemetry event.
    EXPECT_TRUE(recordedEvents().empty());
}

// The sample window shows the real window's words: the main window's tabs, the status page's tile
// titles and work-time caption, in every language.
TEST_F(Tour, TheSampleWindowShowsTheRealWindowsWords) {
    // Each part must show its source text translated in the real window's context, so the tour and
    // the real window cannot show different words.
    const struct {
        const char* part;
        const char* context;
        const char* source;
    } words[] = {
        {"labRealTimeStatus", "TorvexSenzo", "实时状态"}, {"btnRealTimeStatus", "TorvexSenzo", "实时状态"},
        {"labStatistic", "TorvexSenzo", "数据统计"},      {"btnStatistic", "TorvexSenzo", "数据统计"},
        {"labRemindSetting", "TorvexSenzo", "提醒偏好"},  {"btnRemindSetting", "TorvexSenzo", "提醒偏好"},
        {"label_6", "RealTimeStatusWgt", "健康距离"},     {"label_9", "RealTimeStatusWgt", "疲劳程度"},
        {"label_7", "RealTimeStatusWgt", "健康坐姿"},     {"label_10", "RealTimeStatusWgt", "注意力"},
        {"label", "RealTimeStatusWgt", "电脑使用时长"},
    };
    for (const auto& language : senzo::testing::kUiLanguages) {
        SCOPED_TRACE(language.file);
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded());
        NewGuideWgt tour;
        for (const auto& w : words) {
            QWidget* shown = part(tour, w.part);
            ASSERT_NE(shown, nullptr) << w.part;
            const auto* label = qobject_cast<QLabel*>(shown);
            // Any part that is not a label is treated as a button.
            const QString text = label ? label->text() : static_cast<QAbstractButton*>(shown)->text();
            EXPECT_EQ(text, QCoreApplication::translate(w.context, w.source)) << w.part;
        }
    }
}

TEST_F(Tour, WorkTimeTextRule) {
    senzo::testing::ScopedTranslation chinese("zh_CN");
    struct Row {
        int minutes;
        const char* size;
        bool hours;
        QString unit;
    };
    // The rows cover the edges of the rule. Below 60 minutes there is no hour part and the unit is
    // 分钟. From 60 minutes the text has hours and the short unit 分. From 609 to 610 the digits drop
    // from 38px to 30px.
    const Row rows[] = {
        {0, "38px;", false, QStringLiteral("分钟")}, {59, "38px;", false, QStringLiteral("分钟")},
        {60, "38px;", true, QStringLiteral("分")},   {600, "38px;", true, QStringLiteral("分")},
        {609, "38px;", true, QStringLiteral("分")},  {610, "30px;", true, QStringLiteral("分")},
        {1439, "30px;", true, QStringLiteral("分")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.minutes);
        const QString text = NewGuideWgt::workTimeText(r.minutes);
        // The hours form has two sized runs (hours and minutes) and the minutes-only form has one.
        EXPECT_EQ(text.count(QStringLiteral("font-size:") + r.size), r.hours ? 2 : 1);
        EXPECT_EQ(text.contains(QStringLiteral("小时")), r.hours);
        EXPECT_TRUE(text.endsWith(QStringLiteral(">") + r.unit + QStringLiteral("</font>")));
        // Only the minutes left after whole hours are shown; for example, 609 shows 9.
        EXPECT_TRUE(text.contains(QStringLiteral(">%1</font>").arg(r.minutes % 60)));
    }
}

TEST_F(Tour, NextShowsPageTwoAndDoneEndsTheTour) {
    NewGuideWgt tour;
    tour.show();
    QSignalSpy finished(&tour, &NewGuideWgt::sigNewGuidePageFinished);
    static_cast<QPushButton*>(part(tour, "btnNext"))->click();
    expectPage(tour, false);
    // On page two both tabs have this grey style.
    const QString grey = "border:1px rgba(149,149,149,0);font-size:14px;font-weight:normal;color:rgb(116,116,116);";
    EXPECT_EQ(part(tour, "btnStatistic")->styleSheet(), grey);
    EXPECT_EQ(part(tour, "btnRemindSetting")->styleSheet(), grey);
    EXPECT_EQ(finished.count(), 0);

    static_cast<QPushButton*>(part(tour, "btnDone"))->click();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(tour.isVisible());
    // Only Next and Done are recorded, each once and in that order.
    EXPECT_EQ(recordedEvents(),
              std::vector<std::string>({"Switch/Clicked NewGuideWgtNext=On", "Switch/Clicked NewGuideWgtDone=On"}));
    // A close request afterwards finds the tour already ended.
    tour.close();
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(Tour, EscapeAndACloseRequestEndTheWaitWithoutTheDoneEvent) {
    const std::pair<const char*, std::function<void(NewGuideWgt&)>> ways[] = {
        {"Escape",
         [](NewGuideWgt& t) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&t, &escape);
         }},
        {"window-system close",
         [](NewGuideWgt& t) {
             QCloseEvent close;
             QApplication::sendEvent(t.windowHandle(), &close);
         }},
    };
    for (const auto& [what, dismiss] : ways) {
        for (const bool secondPage : {false, true}) {
            SCOPED_TRACE(std::string(what) + (secondPage ? ", page 2" : ", page 1"));
            NewGuideWgt tour;
            tour.show();
            if (secondPage) tour.onBtnNext();
            // The spy is attached after any page change, so it counts only the dismissal.
            QSignalSpy finished(&tour, &NewGuideWgt::sigNewGuidePageFinished);
            dismiss(tour);
            EXPECT_EQ(finished.count(), 1);
            EXPECT_FALSE(tour.isVisible());
        }
    }
    // Checked over every way out and both pages: none of them records the Done event.
    for (const std::string& event : recordedEvents()) EXPECT_EQ(event.find("NewGuideWgtDone"), std::string::npos);
}

TEST_F(Tour, TheSampleWindowIgnoresClicksOutsideNextAndDone) {
    NewGuideWgt tour;
    tour.show();
    QSignalSpy finished(&tour, &NewGuideWgt::sigNewGuidePageFinished);
    // Clicks every button except Next and Done, including the sample window's tabs. None of these
    // clicks may change the page, end the tour or record an event.
    for (QPushButton* button : tour.findChildren<QPushButton*>()) {
        if (button->objectName() == "btnNext" || button->objectName() == "btnDone") continue;
        button->click();
    }
    expectPage(tour, true);
    EXPECT_TRUE(tour.isVisible());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(recordedEvents().empty());
}

// Texts of the tour made longer, as a long translation would be.
class LongTexts : public QTranslator {
public:
    // Acts only on the NewGuideWgt context, and leaves alone any text that starts with '<' or is
    // longer than 12 characters. It returns an empty string for texts it leaves alone and triples
    // the rest; for example, "Next" becomes "NextNextNext".
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (QByteArray(context) != "NewGuideWgt") return {};
        const QString text = QString::fromUtf8(source);
        if (text.startsWith('<') || text.size() > 12) return {};
        return text + text + text;
    }
    // Makes the translator report that it holds texts, although nothing is loaded into it.
    bool isEmpty() const override { return false; }
};

TEST_F(Tour, CalloutsFollowTheirTexts) {
    for (const bool longTexts : {false, true}) {
        SCOPED_TRACE(longTexts ? "long texts" : "source texts");
        LongTexts translator;
        // Installed only while the tour is built and laid out. It is removed before the checks,
        // and before it goes out of scope at the end of the pass.
        if (longTexts) QApplication::installTranslator(&translator);
        NewGuideWgt tour;
        tour.show();
        QApplication::processEvents();
        if (longTexts) QApplication::removeTranslator(&translator);
        auto geometry = [&](const char* name) { return part(tour, name)->geometry(); };

        // The posture guide's bubble, centred 5 px under the highlight disc.
        const QRect disc = geometry("widget");
        const QRect posture = geometry("labelPostureGuide");
        EXPECT_LE(std::abs(posture.center().x() - disc.center().x()), 1);
        // bottom() + 1 is the first row below the disc, and the bubble starts 5 px lower.
        EXPECT_EQ(posture.top(), disc.bottom() + 1 + 5);

        // Each vertical line one pixel right of the middle of its highlighted tab, as the form's row
        // lays the tabs out (while they fit in it).
        if (!longTexts) {
            // The tabs are positioned inside layoutWidget1, so their rectangles are shifted by
            // that row's position into the coordinates the lines use. For example, a tab at x 100
            // with width 61 puts its line at 100 + 30 + 1 = 131.
            const QPoint row = geometry("layoutWidget1").topLeft();
            const QRect statistic = geometry("labStatistic").translated(row);
            const QRect remind = geometry("labRemindSetting").translated(row);
            EXPECT_EQ(geometry("labelLineStatic").x(), statistic.x() + statistic.width() / 2 + 1);
            EXPECT_EQ(geometry("labelLineRemind").x(), remind.x() + remind.width() / 2 + 1);
        }
        // Both lines start at the same height, whatever the length of the texts.
        EXPECT_EQ(geometry("labelLineRemind").y(), geometry("labelLineStatic").y());

        const QRect statisticBubble = geometry("labelStaticInfo");
        // A fixed height and y position, whatever the length of the texts.
        EXPECT_EQ(statisticBubble.height(), 38);
        EXPECT_EQ(statisticBubble.y(), 196);
        const QRect remindBubble = geometry("labelRemindInfo");
        // In proportion to its width, never below the form's minimum height.
        EXPECT_EQ(remindBubble.height(), std::max(38, 38 * remindBubble.width() / 155));
        // The card bubble over the distance card, its line dropping from the bubble's middle to the
        // dot on the card's top edge.
        const QRect cardBubble = geometry("labelCardInfo");
        const QRect cardLine = geometry("labelLineCard");
        const QRect cardDot = geometry("labelCircleCard");
        const QWidget* distance = part(tour, "widgetDistance");
        // The distance tile's rectangle, mapped into widgetShade's coordinates so it can be
        // compared with the card's line and dot.
        const QRect tile(part(tour, "widgetShade")->mapFrom(&tour, distance->mapTo(&tour, QPoint())), distance->size());
        EXPECT_EQ(cardLine.width(), 1);
        EXPECT_EQ(cardLine.x(), tile.center().x());
        EXPECT_LE(std::abs(cardBubble.center().x() - cardLine.x()), 1);
        EXPECT_EQ(cardBubble.bottom() + 1, cardLine.top());
        const QPoint dotMiddle = cardDot.topLeft() + QPoint(cardDot.width() / 2, cardDot.height() / 2);
        // The dot's middle sits on the tile's centre line, 4 px below the tile's top.
        EXPECT_EQ(dotMiddle, QPoint(cardLine.x(), tile.top() + 4));
        EXPECT_EQ(cardLine.bottom() + 1, dotMiddle.y());
        if (longTexts) {
            // With tripled texts, the bubbles must grow beyond these limits.
            EXPECT_GT(statisticBubble.width(), 114);
            EXPECT_GT(remindBubble.height(), 38);
            EXPECT_GT(cardBubble.width(), 167);
        }
    }
}

}  // namespace

namespace {

// No bubble or button of either page lies over a status tile (the cards the tour points at) or the
// work-time gauge, in any language, and every sample grade keeps clear of its card's edge.
TEST_F(Tour, BubblesAndButtonsCoverNoTileAndNoGauge) {
    // The tiles and the gauge must stay uncovered.
    const char* const covered[] = {"widgetDistance", "widgetFatigue", "widgetPosture", "widgetAttention",
                                   "labelTimeProgress"};
    // The bubbles and buttons that must not overlap any covered part.
    const char* const overlays[] = {"labelStaticInfo", "labelRemindInfo", "labelPostureGuide",
                                    "labelCardInfo",   "btnNext",         "btnDone"};
    for (const auto& language : senzo::testing::kUiLanguages) {
        SCOPED_TRACE(language.file);
        gLanguageIndex = language.index;
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded());
        NewGuideWgt tour;
        tour.show();
        QApplication::processEvents();
        auto inWindow = [&](const char* name) {
            QWidget* w = part(tour, name);
            return QRect(w->mapTo(&tour, QPoint(0, 0)), w->size());
        };
        for (const bool first : {true, false}) {
            if (!first) static_cast<QPushButton*>(part(tour, "btnNext"))->click();
            QApplication::processEvents();
            for (const char* overlay : overlays) {
                // Only overlays visible on the current page are checked.
                if (!part(tour, overlay)->isVisible()) continue;
                for (const char* target : covered) {
                    // Both rectangles are mapped into the tour's own coordinates, since the parts
                    // have different parents.
                    EXPECT_FALSE(inWindow(overlay).intersects(inWindow(target)))
                        << (first ? "page 1: " : "page 2: ") << overlay << " over " << target;
                }
            }
        }
        for (const char* score :
             {"labelDistanceScore", "labelFatigueScore", "labelPostureScore", "labelAttentionScore"}) {
            auto* label = tour.findChild<QLabel*>(score);
            // The right end of the text is the label's left edge plus the text's advance, which
            // holds for text drawn from the left edge.
            const int textRight =
                label->mapTo(&tour, QPoint(0, 0)).x() + label->fontMetrics().horizontalAdvance(label->text());
            // The tile is four parents above the grade label.
            const QWidget* tile = label->parentWidget()->parentWidget()->parentWidget()->parentWidget();
            // The grade text must end at least 10 px inside the tile's right edge.
            EXPECT_LE(textRight, tile->mapTo(&tour, QPoint(tile->width(), 0)).x() - 10)
                << score << ": " << label->text().toStdString();
        }
    }
}

}  // namespace
