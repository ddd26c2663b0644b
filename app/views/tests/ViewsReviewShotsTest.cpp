// Pictures of every window of the status views for a reviewer (build/review/views/), in the six
// languages; the status page also at scale 2 (a run with QT_SCALE_FACTOR=2 names its pictures
// "_x2").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QLayout>
#include <QTextDocument>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "ViewsTestSupport.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"
#include "views/DistanceDetailWgt.h"
#include "widgets/TileGrade.h"
#include "widgets/TimeBoard.h"
#include "views/FatigueBar.h"
#include "views/PastDayFatigueData.h"
#include "views/PostureDetailWgt.h"
#include "widgets/AppFonts.h"

namespace {

const std::vector<const char*> kLanguages = senzo::testing::uiLanguageFiles();

// Han ideographs: the untranslated form texts, in a language that does not write them.
bool hasHan(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    }
    return false;
}

QStringList shownTexts(const QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isVisibleTo(w)) texts << l->text();
    }
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->isVisibleTo(w)) texts << b->text();
    }
    return texts;
}

// A working day from 9:00 to 17:30, a little worse after lunch and towards the evening.
HalfHourSeries workingDay(bool fourGrades) {
    HalfHourSeries series = emptyHalfHourSeries();
    for (int i = 18; i <= 35; ++i) {
        const int tired = i < 24 ? 0 : i < 28 ? 2 : 4;
        HalfHourSlot& s = series[i];
        s.seconds = 1800;
        s.excellentCount = 1200 - tired * 150;
        s.goodCount = 400 + tired * 60;
        s.slightCount = fourGrades ? 100 + tired * 40 : 0;
        s.slackCount = 100 + tired * 50;
    }
    series[24] = HalfHourSlot{};  // lunch
    series[25] = HalfHourSlot{};
    return series;
}

void hoverColumn(QWidget* page, const char* chart, int column) {
    auto* bar = page->findChild<FatigueBar*>(chart);
    bar->grab();  // one paint: the hover areas
    ASSERT_GT(bar->areas().size(), column);
    const FatigueBarArea& area = bar->areas()[column];
    QMouseEvent move(QEvent::MouseMove,
                     QPointF((area.topLeft.x() + area.bottomRight.x()) / 2, area.bottomRight.y() - 4), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
}

class ViewsReview : public ViewsTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        language = GetParam();
        gLanguageIndex = languageIndexOf(language);
        translation.emplace(language);
        ASSERT_TRUE(translation->loaded());
        installFontSubstitutions();
        dir = senzo::testing::reviewDir() / "views";
        std::filesystem::create_directories(dir);
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(17, 40, 0));
    }
    void TearDown() override {
        translation.reset();
        ViewsTest::TearDown();
    }

    // Saves the window over a plain desktop colour, after checking its texts are translated.
    void save(QWidget* w, const std::string& name) {
        w->show();
        QApplication::processEvents();
        if (language == "en" || language == "es_ES" || language == "korean") {
            for (const QString& text : shownTexts(w)) EXPECT_FALSE(hasHan(text)) << name << ": " << text.toStdString();
        }
        senzo::testing::expectTextsFit(*w, language);
        if (w->isWindow()) senzo::testing::expectWindowTitle(*w, language);
        const QPixmap shot = w->grab();
        QImage image(shot.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(shot.devicePixelRatio());
        image.fill(QColor(214, 218, 222));
        QPainter(&image).drawPixmap(0, 0, shot);
        const std::string scale = qApp->devicePixelRatio() > 1.5 ? "_x2" : "";
        const auto file = dir / (name + scale + "_" + language + ".png");
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()))) << file;
    }

    // The status page as the main window sets it up, with today's statistics.
    void showStatusPages() {
        MainWindowPart main(clock);
        main.workTime.addRestoredTime(205, 0, 0);
        const auto switches = [&](bool on) {
            main.page.UpdateTimeEnableShow(on);
            main.page.UpdateDistanceEnableShow(on);
            main.page.UpdatePostureEnableShow(on);
            main.page.UpdateFatigueEnableShow(on);
            main.page.UpdateAttentionEnableShow(on);
        };
        switches(true);
        main.updateFrameResult(frameWith(32.0f, 5.0f, 82.0f), true);  // too close and exhausted
        main.page.updateWorkTime();
        main.page.updateSlogan(true);
        main.fatigue.hide();
        save(&main.page, "RealTimeStatusWgt_adult");

        settings().adultMode = false;
        settings().studentModelNum = 3;
        main.page.slotChangMode();
        main.updateFrameResult(frameWith(50.0f, 0.0f, 10.0f), true);
        save(&main.page, "RealTimeStatusWgt_child");

        settings().adultMode = true;
        main.page.slotChangMode();
        setAllFeatures(false);
        switches(false);
        main.updateFrameResult(nobody(), false);
        main.page.updateWorkTime();
        save(&main.page, "RealTimeStatusWgt_off");
        setAllFeatures(true);
    }

    static void setAllFeatures(bool on) {
        settings().activeSettings.restCalculateEnabled = on;
        settings().activeSettings.distanceCalculateEnabled = on;
        settings().activeSettings.postureCalculateEnabled = on;
        settings().activeSettings.attentionCalculateEnabled = on;
        settings().activeSettings.fatigueCalculateEnabled = on;
    }

    FakeClock clock;
    std::optional<senzo::testing::ScopedTranslation> translation;
    std::string language;
    std::filesystem::path dir;
};

TEST_P(ViewsReview, StatusPage) { showStatusPages(); }

// The banner's sentences run up to the pictures over the banner's right end (the figure, the
// child mode's stars), to 8 px short of where they draw in the rows the text takes: a sentence
// wraps only where one line of it does not fit there, and never runs into them or out of the
// banner's height.
TEST_P(ViewsReview, TheBannerWrapsOnlyASentenceThatDoesNotFitBesideThePictures) {
    constexpr int kGap = 8;
    const struct {
        const char* what;
        const char* picture;
        bool adult;
        int stars;
    } modes[] = {{"adult", "adult", true, 0},
                 {"child, one star", "child1", false, 1},
                 {"child, two stars", "child2", false, 2},
                 {"child, three stars", "child3", false, 3}};
    const auto showMode = [](MainWindowPart& main, bool adult, int stars) {
        settings().adultMode = adult;
        settings().studentModelNum = stars;
        main.page.slotChangMode();
    };
    const auto pictures = [](MainWindowPart& main) {
        std::vector<QLabel*> shown;
        for (const char* name : {"labelAdule", "labelStudent", "label_mode1", "label_mode2", "label_mode3"}) {
            auto* picture = main.page.findChild<QLabel*>(name);
            if (!picture->isHidden()) shown.push_back(picture);
        }
        return shown;
    };
    // Per row of the page, the leftmost and rightmost column where the grab changes when the
    // widgets are hidden (the page's width and -1 in a row without a change).
    const auto changed = [](QWidget& page, const std::vector<QLabel*>& widgets) {
        const QImage with = page.grab().toImage();
        for (QWidget* w : widgets) w->hide();
        const QImage without = page.grab().toImage();
        for (QWidget* w : widgets) w->show();
        const qreal ratio = with.devicePixelRatio();
        std::vector<std::pair<int, int>> rows(page.height(), {page.width(), -1});
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    auto& [left, right] = rows[int(y / ratio)];
                    left = std::min(left, int(x / ratio));
                    right = std::max(right, int(x / ratio));
                }
        return rows;
    };

    // Where the pictures draw in each mode, with no text.
    std::vector<std::vector<std::pair<int, int>>> pictureRows;
    {
        MainWindowPart main(clock);
        main.page.show();
        main.page.findChild<QLabel*>("labelSlogan")->clear();
        for (const auto& mode : modes) {
            showMode(main, mode.adult, mode.stars);
            pictureRows.push_back(changed(main.page, pictures(main)));
        }
    }

    // Each sentence as the page comes to show it.
    const auto someoneInView = [](MainWindowPart& main) { main.updateFrameResult(frameWith(50.0f), true); };
    const std::function<void(MainWindowPart&)> states[] = {
        [](MainWindowPart&) {
            setAllFeatures(false);
            settings().activeSettings.restCalculateEnabled = true;
        },
        [](MainWindowPart&) { setAllFeatures(false); },
        someoneInView,
        [](MainWindowPart& main) { main.updateFrameResult(frameWith(30.0f), true); },
        [&](MainWindowPart& main) {
            someoneInView(main);
            for (int i = 0; i < 5; ++i) {
                clock.advanceMs(200);
                main.posture.addSample(1, 1, true);
            }
        },
        [&](MainWindowPart& main) {
            someoneInView(main);
            settings().activeSettings.workTimeDuration = 60;
            for (int second = 0; second < 60 * 60; ++second) main.workTime.onWorkTimerOut();
        },
        [&](MainWindowPart& main) {
            someoneInView(main);
            main.attentionStats.addHeadYaw(60.0f);
        },
        [&](MainWindowPart& main) {
            someoneInView(main);
            main.fatigueStats.addScore(80.0f);
        },
        [](MainWindowPart& main) {
            main.updateFrameResult(frameWith(30.0f), true);
            main.fatigueStats.addScore(80.0f);
        },
    };
    ASSERT_EQ(std::size(states), bannerSentences().size());
    std::vector<double> widest(std::size(modes), 0.0);
    for (size_t sentence = 0; sentence < bannerSentences().size(); ++sentence) {
        const BannerSentence& source = bannerSentences()[sentence];
        const QString expected = QCoreApplication::translate(source.context, source.source.toUtf8().constData());
        SCOPED_TRACE(expected.toStdString());
        setAllFeatures(true);
        MainWindowPart main(clock);
        main.page.show();
        states[sentence](main);
        main.page.updateSlogan(true);
        auto* banner = main.page.findChild<QLabel*>("labelSlogan");
        ASSERT_EQ(banner->text(), expected);
        const QRect box(banner->mapTo(&main.page, QPoint(0, 0)), banner->size());
        for (size_t m = 0; m < std::size(modes); ++m) {
            SCOPED_TRACE(modes[m].what);
            showMode(main, modes[m].adult, modes[m].stars);
            const auto& picture = pictureRows[m];
            const std::vector<QLabel*> shown = pictures(main);
            for (QLabel* p : shown) p->hide();
            const auto text = changed(main.page, {banner});
            for (QLabel* p : shown) p->show();
            for (size_t y = 0; y < text.size(); ++y)
                EXPECT_LE(text[y].second + kGap, picture[y].first) << "the text runs into a picture in row " << y;

            // One line's rows, centred in the box, and the room the pictures leave there.
            const int oneLine = banner->heightForWidth(100000);
            const int top = box.top() + (box.height() - oneLine) / 2;
            int pictureEdge = main.page.width();
            for (int y = std::max(0, top); y < std::min(main.page.height(), top + oneLine); ++y)
                pictureEdge = std::min(pictureEdge, picture[y].first);
            if (banner->heightForWidth(pictureEdge - kGap - box.left()) == oneLine)
                EXPECT_EQ(banner->heightForWidth(banner->width()), oneLine) << "wrapped with room for one line";
            EXPECT_LE(banner->heightForWidth(banner->width()), banner->height()) << "cut off";

            QTextDocument document;
            document.setDefaultFont(banner->font());
            document.setHtml(expected);
            if (document.idealWidth() > widest[m]) {
                widest[m] = document.idealWidth();
                // The widest sentence beside the pictures, for the reviewer.
                save(&main.page, std::string("RealTimeStatusWgt_banner_") + modes[m].picture);
            }
        }
    }
    settings().adultMode = true;
    setAllFeatures(true);
}

// The work time, up to a whole day, stays inside the gauge's inner disc.
TEST_P(ViewsReview, WorkTimeStaysInsideTheGaugeDisc) {
    constexpr int kRim = 6;  // the disc picture's light rim
    for (const int minutes : {5, 205, 599, 610, 1438}) {
        MainWindowPart main(clock);
        main.workTime.addRestoredTime(minutes, 0, 0);
        main.page.updateWorkTime();
        main.page.show();
        auto* label = main.page.findChild<QLabel*>("labelTotalWorkTime");
        auto* gauge = main.page.findChild<TimeBoard*>("labelTimeProgress");
        QTextDocument text;
        text.setDefaultFont(label->font());
        text.setDocumentMargin(0);
        text.setHtml(label->text());
        const double half = text.idealWidth() / 2;
        const QPoint centre = gauge->mapFrom(&main.page, label->mapTo(&main.page, label->rect().center()));
        const double radius = TimeBoard::geometryFor(gauge->width()).innerRadius - kRim;
        const double lineHalf = text.size().height() / 4;  // the digits' middle half
        const double room =
            std::sqrt(radius * radius - lineHalf * lineHalf) - std::abs(centre.x() - gauge->width() / 2);
        EXPECT_LE(half, room) << minutes << " min: " << label->text().toStdString();
    }
}

// Each grade a tile can show keeps clear of the card's right edge (the card's picture has a shadow
// border of a few pixels inside the tile).
TEST_P(ViewsReview, TileGradesStayInsideTheirCards) {
    constexpr int kCardClearance = 10;
    MainWindowPart main(clock);
    main.page.show();
    const struct {
        const char* tile;
        const char* score;
        std::vector<const char*> grades;
    } tiles[] = {
        {"widgetDistance", "labelDistanceScore", {"Excellent", "Good", "Poor"}},
        {"widgetPosture", "labelPostureScore", {"Excellent", "Good", "Poor"}},
        {"widgetFatigue", "labelFatigueScore", {"Sober", "Mild", "Moderate", "Severe"}},
        {"widgetAttention", "labelAttentionScore", {"Focus", "Well", "Slack"}},
    };
    for (const auto& t : tiles) {
        auto* tile = main.page.findChild<QWidget*>(t.tile);
        auto* score = main.page.findChild<QLabel*>(t.score);
        ASSERT_TRUE(tile && score) << t.tile;
        for (const char* grade : t.grades) {
            showTileGrade(score, QCoreApplication::translate("RealTimeStatusWgt", grade), gTileNormalStyle);
            score->parentWidget()->layout()->activate();
            const int textRight =
                score->mapTo(tile, QPoint(0, 0)).x() + score->fontMetrics().horizontalAdvance(score->text());
            EXPECT_LE(textRight, tile->width() - kCardClearance) << t.tile << ": " << score->text().toStdString();
        }
    }
}

// Each grade has one name in every window of a language: the status tile, the detail page and its
// chart legend, the 7/30-day page, its chart, the tips over its bars and its period sentence (in
// lower case where the language has it), the day report and the first-run tour's sample tiles (a
// "Medium" tile once opened a page headed "Poor", an "Exhausted" verdict a sentence saying
// "severe", a "Fair" bar a tip saying "Mild fatigue").
TEST_P(ViewsReview, EachGradeHasOneNameInEveryWindow) {
    struct Place {
        const char* context;
        const char* source;
        const char* comment = nullptr;
        bool inSentence = false;
    };
    const std::vector<std::vector<Place>> grades = {
        // distance
        {{"RealTimeStatusWgt", "Excellent"},
         {"DistanceDetailWgt", "Excellent"},
         {"DistanceDetailWgt", "优秀"},
         {"PastDayDistanceWgt", "Excellent"},
         {"DayReport", "Excellent", "distance"},
         {"GradeBar", "Excellent"},
         {"NewGuideWgt", "优秀"}},
        {{"RealTimeStatusWgt", "Good"},
         {"DistanceDetailWgt", "Good"},
         {"PastDayDistanceWgt", "Good"},
         {"PastDayDistanceWgt", "良好"},
         {"DayReport", "Good", "distance"},
         {"GradeBar", "Good"},
         {"NewGuideWgt", "良好"}},
        {{"RealTimeStatusWgt", "Poor"},
         {"DistanceDetailWgt", "Poor"},
         {"PastDayDistanceWgt", "Poor"},
         {"DayReport", "Poor", "distance"},
         {"GradeBar", "Poor"}},
        // posture
        {{"RealTimeStatusWgt", "Excellent"},
         {"PostureDetailWgt", "Excellent"},
         {"PostureDetailWgt", "优秀"},
         {"PastDayPostureWgt", "Excellent"},
         {"DayReport", "Excellent", "posture"}},
        {{"RealTimeStatusWgt", "Good"},
         {"PostureDetailWgt", "Good"},
         {"PastDayPostureWgt", "Good"},
         {"DayReport", "Good", "posture"}},
        {{"RealTimeStatusWgt", "Poor"},
         {"PostureDetailWgt", "Poor"},
         {"PastDayPostureWgt", "Poor"},
         {"DayReport", "Poor", "posture"}},
        // attention: the tile's own sources name the same three grades
        {{"RealTimeStatusWgt", "Focus"},
         {"AttentionRealTimeMonitor", "Excellent"},
         {"PastDayAttentionWgt", "Excellent"},
         {"PastDayAttentionWgt", "excellent", nullptr, true},
         {"DayReport", "Excellent", "attention"}},
        {{"RealTimeStatusWgt", "Well"},
         {"AttentionRealTimeMonitor", "Good"},
         {"PastDayAttentionWgt", "Good"},
         {"PastDayAttentionWgt", "good", nullptr, true},
         {"DayReport", "Good", "attention"}},
        {{"RealTimeStatusWgt", "Slack"},
         {"AttentionRealTimeMonitor", "Poor"},
         {"PastDayAttentionWgt", "Poor"},
         {"PastDayAttentionWgt", "poor", nullptr, true},
         {"DayReport", "Poor", "attention"}},
        // fatigue: the tile's sources are the records' level names
        {{"RealTimeStatusWgt", "Sober"},
         {"FatigueRealTimeMonitor", "Good"},
         {"PastDayFatigueData", "Good"},
         {"PastDayFatigueData", "Good", "Upper"},
         {"PastDayFatigueData", "good", "Lower", true},
         {"DayReport", "Good", "fatigue"},
         {"NewGuideWgt", "清醒"}},
        {{"RealTimeStatusWgt", "Mild"},
         {"RealTimeStatusWgt", "轻度"},
         {"FatigueRealTimeMonitor", "Fair"},
         {"PastDayFatigueData", "Fair"},
         {"PastDayFatigueData", "Fair", "Upper"},
         {"PastDayFatigueData", "Mild Fatigue"},
         {"PastDayFatigueData", "fair", "Lower", true},
         {"DayReport", "Fair", "fatigue"}},
        {{"RealTimeStatusWgt", "Moderate"},
         {"FatigueRealTimeMonitor", "Poor"},
         {"PastDayFatigueData", "Poor"},
         {"PastDayFatigueData", "Poor", "Upper"},
         {"PastDayFatigueData", "Moderate Fatigue"},
         {"PastDayFatigueData", "poor", "Lower", true},
         {"DayReport", "Poor", "fatigue"}},
        {{"RealTimeStatusWgt", "Severe"},
         {"FatigueRealTimeMonitor", "Exhausted"},
         {"PastDayFatigueData", "Exhausted"},
         {"PastDayFatigueData", "Exhausted", "Upper"},
         {"PastDayFatigueData", "Severe Fatigue"},
         {"PastDayFatigueData", "exhausted", "Lower", true},
         {"DayReport", "Exhausted", "fatigue"}},
    };
    for (const auto& places : grades) {
        const QString name = QCoreApplication::translate(places[0].context, places[0].source, places[0].comment);
        EXPECT_FALSE(name.isEmpty());
        for (const Place& p : places) {
            EXPECT_EQ(QCoreApplication::translate(p.context, p.source, p.comment), p.inSentence ? name.toLower() : name)
                << p.context << " " << p.source << (p.comment ? std::string(" (") + p.comment + ")" : std::string());
        }
    }
}

// A thing has one name in every window of a language: attention on the tile, in the tour, the day
// report, the titles of its detail and report pages and the settings (Korean once said "주의력" on
// the tile and "집중력" on the reports), and the detail pages' status record heading.
TEST_P(ViewsReview, AThingHasOneNameInEveryWindow) {
    const auto tr = [](const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    };
    const QString attention = tr("RealTimeStatusWgt", "注意力");
    EXPECT_EQ(tr("DayReport", "注意力"), attention);
    EXPECT_EQ(tr("NewGuideWgt", "注意力"), attention);
    for (const auto& [context, source] :
         std::vector<std::pair<const char*, const char*>>{{"AttentionRealTimeMonitor", "AttentionRealTimeMonitor"},
                                                          {"AttentionRealTimeMonitor", "注意力分析"},
                                                          {"PastDayAttentionWgt", "注意力报告"},
                                                          {"SettingPage", "注意力提醒"},
                                                          {"SatisfySurveyPage", "注意力提醒"}})
        EXPECT_TRUE(tr(context, source).contains(attention, Qt::CaseInsensitive))
            << context << ": " << tr(context, source).toStdString();

    const QString record = tr("DistanceDetailWgt", "状态记录");
    EXPECT_EQ(tr("PostureDetailWgt", "状态记录"), record);
    EXPECT_EQ(tr("AttentionRealTimeMonitor", "状态记录："), record);
    EXPECT_EQ(tr("FatigueRealTimeMonitor", "状态记录："), record);
}

// The fatigue page's peak hours read as the language writes a range: Spanish "de 14:00 a 15:00".
TEST_P(ViewsReview, PeakHoursReadAsTheLanguageWritesARange) {
    EXPECT_EQ(PastDayFatigueData::peakText(14), language == "es_ES" ? "14:00 a 15:00" : "14:00-15:00");
}

// Every advice line of the detail pages fits its label and breaks between phrases, not only the
// lines the pictures show (Japanese once broke "すっき / り" and "いま / す").
TEST_P(ViewsReview, EveryAdviceOfTheDetailPagesFits) {
    FourDetailPages detail(clock);
    const struct {
        QWidget* page;
        const char* context;
        std::vector<const char*> advice;
    } pages[] = {
        {&detail.attention,
         "AttentionRealTimeMonitor",
         {"Very focused on your task! Keep it up.", "Keep your focus on your task. Keep it up.",
          "Please concentrate on your task and stay focused."}},
        {&detail.fatigue,
         "FatigueRealTimeMonitor",
         {"Energetic and alert! Keep it up.", "You look a little tired. Please get up and move around.",
          "You look weary. Please take a break.", "You look exhausted. Please take a break and rest."}},
        {&detail.distance,
         "DistanceDetailWgt",
         {"Great viewing distance! Keep it up.", "Adequate viewing distance. Keep it up.",
          "You are too close. Please move farther from the screen."}},
        {&detail.posture,
         "PostureDetailWgt",
         {"Great sitting posture! Keep it up.", "Good posture with occasional body slouching or slanting. Keep it up.",
          "Please adjust your posture and stand up straight."}},
    };
    for (const auto& p : pages) {
        p.page->show();
        auto* info = p.page->findChild<QLabel*>("labelInfo");
        for (const char* advice : p.advice) {
            SCOPED_TRACE(advice);
            const QString text = QCoreApplication::translate(p.context, advice);
            ASSERT_FALSE(text.isEmpty());
            info->setText(text);
            senzo::testing::expectTextsFit(*p.page, language);
        }
    }
}

TEST_P(ViewsReview, DetailPages) {
    AttentionStatistics attentionStats(clock);
    AttentionRealTimeMonitor attention(attentionStats, clock);
    attentionStats.setHalfHourSlots(workingDay(false));
    attention.setGradeText(2);
    attention.showPage();
    hoverColumn(&attention, "widgetAttentionBar", 5);
    save(&attention, "AttentionRealTimeMonitor");
    // A half hour without a focused sample: its tip shows 0 % there.
    HalfHourSeries distracted = workingDay(false);
    distracted[28] = distracted[29] = HalfHourSlot{1800, 900, 0, 600, 0};  // 14:00 to 15:00
    attentionStats.setHalfHourSlots(distracted);
    attention.showPage();
    hoverColumn(&attention, "widgetAttentionBar", 4);  // no area over the lunch hour
    save(&attention, "AttentionRealTimeMonitor_noFocus");

    FatigueStatistics fatigueStats(clock);
    FatigueRealTimeMonitor fatigue(fatigueStats, clock);
    fatigueStats.setHalfHourSlots(workingDay(true));
    fatigue.setLevelTexts(3);
    fatigue.showDetail();
    hoverColumn(&fatigue, "widgetFatigueBar", 6);
    save(&fatigue, "FatigueRealTimeMonitor");

    DistanceGradeStats distance(clock);
    distance.setHalfHourSlots(workingDay(false));
    distance.addSample(30.0f);
    DistanceDetailWgt distancePage(&distance, nullptr, clock);
    distancePage.showPage();
    hoverColumn(&distancePage, "widgetBar", 3);
    save(&distancePage, "DistanceDetailWgt");

    PostureGradeStats posture(clock, clock);
    posture.setHalfHourSlots(workingDay(false));
    posture.addSample(0, 0, false);
    clock.advanceSeconds(1);
    posture.addSample(1, 0, false);
    PostureDetailWgt posturePage(&posture, nullptr, clock);
    posturePage.showPage();
    hoverColumn(&posturePage, "widgetBar", 7);
    save(&posturePage, "PostureDetailWgt");
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewsReview, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
