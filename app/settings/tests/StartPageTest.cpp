// The first-run start page: mode buttons and agreement box, day counter, mode choice and open time,
// closing, the restart after a DPI change, tips, progress bar, placement and agreement viewers.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <map>
#include <type_traits>

#include "SettingsTestSupport.h"
#include "core/ProcessControl.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/Clocks.h"
#include "enginetesting/EngineFakes.h"
#include "platform/Displays.h"
#include "settings/SoftwareLicenseWgt.h"
#include "settings/StartPageWgt.h"
#include "testing/ReviewShots.h"
#include "widgets/MainWindowPresence.h"

namespace {

// The start page ends at once: an end as after the shutdown sequence would show in the record.
std::string endKind(processcontrol::ProcessEnd how) {
    // Any end other than AfterShutdown adds nothing, so an expected "exit 0" means the page ended
    // directly; an end through the shutdown sequence would read "exit 0 after shutdown" and fail
    // the comparison.
    return how == processcontrol::ProcessEnd::AfterShutdown ? " after shutdown" : "";
}

// Each test starts from a fixed clock, scale 1.0 and region 5, with one 1920x1080 display. Process
// exit and detached start are replaced by recorders that append to `ended` instead of acting, and
// TearDown removes these hooks again.
class StartPage : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        clock.ms = 5000;  // a while after the program started
        gScaleFactor = 1.0;
        gRegionFlag = 5;
        gStartModeChosen = false;
        // A recorded place for the main-window presence: the DPI test records another place and
        // reads it back from the restart arguments, and the viewer test records the page's own
        // position.
        mainWindowPresence().recordPlace(QPoint(100, 80));
        // The last rect is the free area the page is centred in (see the progress-bar cases): the
        // 40-pixel top band is left out, so the free height is 1040.
        screen.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 40, 1920, 1040)}};
        platform::setDisplaysForTesting(&screen);
        // Records "exit <code>" plus endKind instead of ending the test process; tests that need a
        // check at exit time install their own hook.
        processcontrol::setExitForTesting([this](int code, processcontrol::ProcessEnd how) {
            ended.push_back("exit " + std::to_string(code) + endKind(how));
        });
        processcontrol::setDetachedStartForTesting([this](const std::string& program, const QStringList& arguments) {
            ended.push_back("start " + program + " [" + arguments.join(' ').toStdString() + "]");
        });
    }
    // The hooks are cleared before the base TearDown runs, so nothing after this fixture reaches
    // the recorders, which capture `this`.
    void TearDown() override {
        processcontrol::setExitForTesting(nullptr);
        processcontrol::setDetachedStartForTesting(nullptr);
        platform::setDisplaysForTesting(nullptr);
        SettingsTest::TearDown();
    }
    // everLaunched is always written, but firstDay only when valid; after clearStore an invalid
    // date leaves the key absent, which is the "no first day" case.
    static void setLaunched(bool everLaunched, const QDate& firstDay = QDate()) {
        QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
        settings.setValue(SettingKeys::everLaunched, everLaunched);
        if (firstDay.isValid()) settings.setValue(SettingKeys::firstDay, firstDay);
    }
    // Looks up a child by object name; the result is null when the page has no such child, and
    // most callers dereference it at once.
    template <typename T>
    static T* child(QWidget& w, const char* name) {
        return w.findChild<T*>(name);
    }

    platform::FakeDisplays screen;
    FakeClock clock;
    std::vector<std::string> ended;  // the process end and restart, in order
};

TEST_F(StartPage, TheModeButtonsWaitForTheAgreementAndConsentStartsTicked) {
    QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication)
        .setValue(SettingKeys::experienceImproveEnabled, false);
    StartPageWgt page(nullptr, clock, clock);
    auto* agree = child<QCheckBox>(page, "checkBox_agree");
    auto* adult = child<QPushButton>(page, "btnAdult");
    auto* student = child<QPushButton>(page, "btnStudent");
    EXPECT_FALSE(agree->isChecked());
    // The consent box is ticked even though the store was set to false just before the page was
    // built.
    EXPECT_TRUE(child<QCheckBox>(page, "checkBox_ExperienceImprove")->isChecked()) << "whatever is stored";
    // Alternating twice checks both directions repeatedly, so the buttons must follow each change
    // rather than latch on the first tick.
    for (const bool ticked : {true, false, true, false}) {
        agree->setChecked(ticked);
        EXPECT_EQ(adult->isEnabled(), ticked);
        EXPECT_EQ(student->isEnabled(), ticked);
    }
    // Ticking the agreement records no event; only a mode choice or a close reports anything.
    EXPECT_TRUE(recordedEvents().empty());
}

// The label counts days since the stored first day plus one: 34 days back gives "Day 35". A first
// day after today falls back to Day 1. Region 1 with language 2 words day 1 differently from later
// days, while region 5 with the same translation uses the counting form even on day 1.
TEST_F(StartPage, DayCounter) {
    const QDate today = clock.local.date();
    struct Row {
        const char* what;
        bool everLaunched;
        QDate firstDay;  // stored before; invalid: none
        int region, language;
        const char* translation;  // installed for the row, or none
        QString text;
        QDate firstDayAfter;
    };
    const Row rows[] = {
        {"first launch: today becomes the first day", false, QDate(), 5, 0, nullptr, "Day 1 taking care of you", today},
        {"first launch of a file that kept its first day", false, today.addDays(-34), 5, 0, nullptr,
         "Day 35 taking care of you", today.addDays(-34)},
        {"a first day 34 days ago", true, today.addDays(-34), 5, 0, nullptr, "Day 35 taking care of you",
         today.addDays(-34)},
        {"a first day after today (clock set back)", true, today.addDays(3), 5, 0, nullptr, "Day 1 taking care of you",
         today.addDays(3)},
        {"no first day", true, QDate(), 5, 0, nullptr, "Day 1 taking care of you", QDate()},
        {"Hong Kong, traditional Chinese, day 1", true, today, 1, 2, "zh_HK",
         QStringLiteral("Torvex\u00A0Senzo 守護您的第一天"), today},
        {"Hong Kong, traditional Chinese, day 2", true, today.addDays(-1), 1, 2, "zh_HK",
         QStringLiteral("Torvex\u00A0Senzo 已守護您 2 天"), today.addDays(-1)},
        {"traditional Chinese elsewhere, day 1", true, today, 5, 2, "zh_HK",
         QStringLiteral("Torvex\u00A0Senzo 已守護您 1 天"), today},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from an empty store, so a first day stored by the previous row cannot
        // carry over.
        clearStore();
        setLaunched(r.everLaunched, r.firstDay);
        gRegionFlag = r.region;
        gLanguageIndex = r.language;
        // Holding the translation in a pointer scoped to the loop body removes it at the end of
        // each row, before the next page is built.
        std::unique_ptr<senzo::testing::ScopedTranslation> translation;
        if (r.translation) translation = std::make_unique<senzo::testing::ScopedTranslation>(r.translation);
        StartPageWgt page(nullptr, clock, clock);
        EXPECT_EQ(child<QLabel>(page, "labelDays")->text(), r.text);
        // Where no first day exists, a first launch stores today. A launched file without one
        // keeps none (an invalid date), yet still shows Day 1.
        EXPECT_EQ(storedValues().value("firstDay").toDate(), r.firstDayAfter);
        // The first-show block and the day label are exclusive: a first launch shows the block,
        // and a later one shows the counter.
        EXPECT_EQ(child<QWidget>(page, "widgetFirstShow")->isHidden(), r.everLaunched);
        EXPECT_EQ(child<QLabel>(page, "labelDays")->isHidden(), !r.everLaunched);
    }
}

// A file that lost only its launch flag: every choice the user saved, none of them a default.
void storeSavedChoices() {
    QSettings file(SettingKeys::kOrganisation, SettingKeys::kApplication);
    file.setValue(SettingKeys::everLaunched, "maybe");
    file.setValue(SettingKeys::cameraEnabled, true);
    file.setValue(SettingKeys::studentModelNum, 3);
    file.setValue(SettingKeys::autoStartEnabled, false);
// For each field and each of the adult and child keys, the stored value differs from that mode's
// default. `other` starts as 1 when the default is 0 (otherwise 0) and then takes the last listed
// choice that differs. For example, default 2 with choices {1,2,3} stores 3. Bool fields store
// `other != 0`.
#define SENZO_SAVED_CHOICE(type, name, adultValue, childValue, choices)                                            \
    for (const bool adult : {true, false}) {                                                                       \
        const int kept = adult ? int(adultValue) : int(childValue);                                                \
        int other = kept == 0;                                                                                     \
        for (int value : choices.of(adult))                                                                        \
            if (value != kept) other = value;                                                                      \
        const QString key = QStringLiteral(#name) + (adult ? SettingKeys::adultSuffix : SettingKeys::childSuffix); \
        if (std::is_same_v<type, int>)                                                                             \
            file.setValue(key, other);                                                                             \
        else                                                                                                       \
            file.setValue(key, other != 0);                                                                        \
    }
    // Expands the macro once for each field listed by SENZO_FEATURE_SETTINGS_FIELDS.
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_SAVED_CHOICE)
#undef SENZO_SAVED_CHOICE
}

// The choice reports how long the page was open, then stores the mode and nothing else: the file is
// not read yet on a first run, and what it holds (a file that lost only its launch flag) stays.
TEST_F(StartPage, TheModeChoiceReportsTheOpenTimeThenStoresTheModeAlone) {
    for (const bool adult : {true, false}) {
        SCOPED_TRACE(adult ? "adult" : "student");
        clearStore();
        clearRecordedEvents();
        storeSavedChoices();
        // The mode is preset to the opposite of the one clicked, so afterwards it can only hold
        // the clicked value if the click set it.
        settings().adultMode = !adult;
        gStartModeChosen = false;
        clock.local = QDateTime(QDate(2024, 3, 7), QTime(23, 59, 50));
        StartPageWgt page(nullptr, clock, clock);
        page.showPage();
        // The snapshot is taken after showPage, so anything showing the page stores is part of the
        // baseline rather than counted as a change.
        const QVariantMap saved = storedValues();
        // The open time is counted in elapsed seconds, so crossing midnight still reports 15
        // rather than a negative or day-wrapped value.
        clock.advanceSeconds(15);  // past midnight: 00:00:05
        std::vector<std::string> atSignal;
        // The handler captures the events and the stored mode at the moment of emission. It shows
        // that the time is reported and the mode stored before sigChangMode is emitted.
        QObject::connect(&page, &StartPageWgt::sigChangMode, [&] {
            atSignal = recordedEvents();
            atSignal.push_back("adultMode stored " + storedValues().value("adultMode").toString().toStdString());
        });
        child<QCheckBox>(page, "checkBox_agree")->setChecked(true);
        child<QPushButton>(page, adult ? "btnAdult" : "btnStudent")->click();

        EXPECT_EQ(atSignal, std::vector<std::string>({"ComboBox/Changed StartPageTime=15",
                                                      std::string("adultMode stored ") + (adult ? "true" : "false")}));
        EXPECT_EQ(settings().adultMode.load(), adult);
        EXPECT_TRUE(gStartModeChosen);
        const auto asText = [](const QVariantMap& values) {
            std::map<QString, QString> texts;
            for (auto it = values.begin(); it != values.end(); ++it) texts[it.key()] = it.value().toString();
            return texts;
        };
        // The values are compared as text so that variant types do not matter. The only permitted
        // difference from the snapshot is adultMode.
        std::map<QString, QString> expected = asText(saved);
        expected["adultMode"] = adult ? "true" : "false";
        EXPECT_EQ(asText(storedValues()), expected);
        // Choosing a mode neither hides the page nor ends or restarts the process.
        EXPECT_TRUE(page.isVisible());
        EXPECT_TRUE(ended.empty());
    }
}

TEST_F(StartPage, ClosingReportsTheOpenTimeAndEndsTheFirstRun) {
    struct Row {
        const char* what;
        bool firstRun;
        std::function<void(StartPageWgt&)> close;
        std::vector<std::string> ended;
    };
    auto button = [](StartPageWgt& p) { p.findChild<QPushButton*>("btnClose")->click(); };
    // A QCloseEvent sent to the native window handle, as the window system would send it, must end
    // the page the same way as the Close button.
    auto windowSystem = [](StartPageWgt& p) {
        QCloseEvent close;
        QApplication::sendEvent(p.windowHandle(), &close);
    };
    const Row rows[] = {
        {"Close, first run", true, button, {"exit 0"}},
        {"window-system close, first run", true, windowSystem, {"exit 0"}},
        {"Close, splash", false, button, {}},
        {"window-system close, splash", false, windowSystem, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearRecordedEvents();
        ended.clear();
        StartPageWgt page(nullptr, clock, clock);
        page.setFirstRunMode(r.firstRun);
        page.showPage();
        // 42 seconds of open time becomes "StartPageTime=42" in the single recorded event.
        clock.advanceSeconds(42);
        // Replacing the hook inside the loop checks, at the very moment of exit, that the time
        // event was already recorded; TearDown clears this hook too.
        processcontrol::setExitForTesting([this](int code, processcontrol::ProcessEnd how) {
            EXPECT_EQ(recordedEvents().size(), 1u) << "the open time is reported first";
            ended.push_back("exit " + std::to_string(code) + endKind(how));
        });
        r.close(page);
        EXPECT_EQ(recordedEvents(), std::vector<std::string>({"ComboBox/Changed StartPageTime=42"}));
        EXPECT_EQ(ended, r.ended);
        // Only the splash page (not a first run) stays in the process, so only there can its
        // visibility be checked after closing.
        if (!r.firstRun) {
            EXPECT_FALSE(page.isVisible());
        }
    }
}

// The new instance is started as this one was, and told where the user left the page.
TEST_F(StartPage, ADpiChangeHidesThePageAndRestartsTheProgram) {
    StartPageWgt page(nullptr, clock, clock);
    page.showPage();
    mainWindowPresence().recordPlace(QPoint(250, 140));  // as a drag of the page records it
    // The restart reuses these arguments and appends -place with the last recorded place, giving
    // "-s -place=250,140".
    processcontrol::setRestartArguments({"-s"});
    // The visibility is captured when the new instance starts, so "hidden" proves the page was
    // hidden before the restart.
    processcontrol::setDetachedStartForTesting([&](const std::string& program, const QStringList& arguments) {
        ended.push_back(std::string(page.isVisible() ? "visible" : "hidden") + ", start " + program + " [" +
                        arguments.join(' ').toStdString() + "]");
    });
    page.onLogicalDPIChanged(144.0);
    // The restart arguments are reset here so that later tests do not inherit "-s".
    processcontrol::setRestartArguments({});
    // The new instance is started before this one exits with code 0.
    EXPECT_EQ(ended,
              std::vector<std::string>(
                  {"hidden, start " + QCoreApplication::applicationFilePath().toStdString() + " [-s -place=250,140]",
                   "exit 0"}));
}

TEST_F(StartPage, HoverTipsSitCentredOverTheirButtons) {
    StartPageWgt page(nullptr, clock, clock);
    page.showPage();
    for (const char* name : {"btnAdult", "btnStudent"}) {
        SCOPED_TRACE(name);
        auto* button = child<QPushButton>(page, name);
        QWidget* tip = child<QWidget>(page, name == std::string("btnAdult") ? "widgetAdultTip" : "widgetStudentTip");
        QEvent enter(QEvent::Enter);
        // Enter and Leave are consumed by the button: sendEvent returns true.
        EXPECT_TRUE(QApplication::sendEvent(button, &enter)) << "consumed";
        ASSERT_TRUE(tip->isVisible());
        // A button an odd number of pixels wider than the tip: half the (negative) difference is
        // cut toward zero, so the tip lies half a pixel right of the middle, never left.
        int wider = tip->width() + 41;
        while (wider < button->minimumWidth()) wider += 2;
        // Starting 41 pixels wider and adding 2 at a time keeps the difference odd while meeting
        // the button's minimum width.
        button->resize(wider, button->height());
        QApplication::sendEvent(button, &enter);
        const QPoint buttonAt = button->mapTo(tip->parentWidget(), QPoint(0, 0));
        // For example, with a tip 100 wide and a button 141 wide, (141 - 100 - 1) / 2 = 20, so the
        // tip sits 20 pixels right of the button's left edge, not 21.
        const int halfOfOddGap = (wider - tip->width() - 1) / 2;
        // The tip's bottom overlaps the button's top by 5 pixels: y = button y - tip height + 5.
        EXPECT_EQ(tip->pos(), QPoint(buttonAt.x() + halfOfOddGap, buttonAt.y() - tip->height() + 5));
        QEvent leave(QEvent::Leave);
        EXPECT_TRUE(QApplication::sendEvent(button, &leave));
        EXPECT_FALSE(tip->isVisible());
    }
}

TEST_F(StartPage, TheCommaFollowsTheFirstLinkWithoutAGapAndTheOtherPartsKeepTheirs) {
    StartPageWgt page(nullptr, clock, clock);
    page.showPage();
    // Events are processed first so the layout has placed the row before geometries are read.
    QApplication::processEvents();
    const auto left = [&](const char* name) { return child<QWidget>(page, name)->geometry().left(); };
    const auto right = [&](const char* name) { return child<QWidget>(page, name)->geometry().right(); };
    // geometry().right() is the last pixel column, so left = right + 1 means touching, and right +
    // 3 leaves two empty pixels.
    EXPECT_EQ(left("label_2"), right("btnSoftwareLicense") + 1);
    EXPECT_EQ(left("btnElseLicense"), right("label_2") + 3);
    EXPECT_EQ(left("btnSoftwareLicense"), right("checkBox_agree") + 3);
    EXPECT_EQ(left("btnPrivacy"), right("label_3") + 3);
}

// In a language that spaces its words the comma is followed by a blank and the joining word stands
// a blank from both links: "License Agreement, Other Agreements and Privacy Policy", never
// "License Agreement,Other Agreements". A language that joins the last link with its ideographic
// comma (Japanese "、") sets it straight after the link before it and lets the comma's own room
// follow it, never "その他の契約 、 プライバシーポリシー".
TEST_F(StartPage, TheAgreementRowSpacesItsCommasAsTheLanguageWrites) {
    // Both sentinels are negative, so they can never be mistaken for a real gap, which is zero or
    // more.
    constexpr int kBlank = -1;    // the width of a blank in the comma's font
    constexpr int kFormGap = -2;  // the form's gap, as between the box and the first link
    const struct {
        const char* language;
        const char* joiner;
        int afterComma, beforeJoiner, afterJoiner;
    } cases[] = {
        {"en", "and", kBlank, kBlank, kBlank},
        {"korean", "및", kBlank, kBlank, kBlank},
        {"es_ES", "y la", kBlank, kBlank, kBlank},
        {"japanese", "、", kFormGap, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        senzo::testing::ScopedTranslation translation(c.language);
        ASSERT_TRUE(translation.loaded());
        StartPageWgt page(nullptr, clock, clock);
        page.showPage();
        QApplication::processEvents();
        // The number of empty pixels between two widgets: 0 when they touch.
        const auto gap = [&](const char* left, const char* right) {
            return child<QWidget>(page, right)->geometry().left() - child<QWidget>(page, left)->geometry().right() - 1;
        };
        const QLabel* comma = child<QLabel>(page, "label_2");
        // Checking the joiner's text proves the translation was actually applied before any
        // spacing is measured.
        ASSERT_EQ(child<QLabel>(page, "label_3")->text(), QString::fromUtf8(c.joiner));
        const int blank = comma->fontMetrics().horizontalAdvance(' ');
        const auto expected = [&](int g) {
            // kBlank resolves to the width of a space in the comma's font, and kFormGap to the
            // measured gap between the agreement box and the first link; any other value is used
            // as is.
            return g == kBlank ? blank : g == kFormGap ? gap("checkBox_agree", "btnSoftwareLicense") : g;
        };
        EXPECT_EQ(gap("btnSoftwareLicense", "label_2"), 0);
        EXPECT_EQ(gap("label_2", "btnElseLicense"), expected(c.afterComma));
        EXPECT_EQ(gap("btnElseLicense", "label_3"), expected(c.beforeJoiner));
        EXPECT_EQ(gap("label_3", "btnPrivacy"), expected(c.afterJoiner));
    }
}

TEST_F(StartPage, ProgressBarPlacementStartUseAndShowPage) {
    // Centred in the primary monitor's free area, from its origin too: a top panel, and a primary
    // monitor right of another one.
    struct Case {
        const char* what;
        QVector<platform::FakeDisplays::Screen> screens;
        QPoint expected;
    } cases[] = {
        {"a top panel",
         {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 40, 1920, 1040)}},
         QPoint((1920 - 884) / 2, 40 + (1040 - 582) / 2)},
        {"right of another monitor",
         {{QRect(1920, 0, 1920, 1080), 1.0, 96.0, QRect(1920, 0, 1920, 1040)}, {QRect(0, 0, 1920, 1080)}},
         QPoint(1920 + (1920 - 884) / 2, (1040 - 582) / 2)},
    };
    for (const Case& c : cases) {
        // The fake displays object was installed in SetUp, so replacing its list takes effect on
        // the next page built.
        screen.screens = c.screens;
        StartPageWgt placed(nullptr, clock, clock);
        EXPECT_EQ(placed.pos(), c.expected) << c.what;
    }
    StartPageWgt page(nullptr, clock, clock);

    // Looked up without a name: the first progress bar the page holds.
    auto* bar = page.findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(28, 549, 826, 10));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    page.setProgress(40);
    EXPECT_EQ(bar->value(), 40);

    QString storedAtSignal;
    // termsAgreed must already be stored as "true" when sigStartUse is emitted, so receivers can
    // read it.
    QObject::connect(&page, &StartPageWgt::sigStartUse,
                     [&] { storedAtSignal = storedValues().value("termsAgreed").toString(); });
    page.onBtnStartUse();
    EXPECT_EQ(storedAtSignal, "true");

    // Starting use hides the page; showPage brings back both the page and its inner widget.
    EXPECT_FALSE(page.isVisible());
    page.showPage();
    EXPECT_TRUE(page.isVisible());
    EXPECT_TRUE(child<QWidget>(page, "widgetInner")->isVisible());
}

TEST_F(StartPage, AgreementLinksOpenViewersThatGoAfterTheirSignal) {
    StartPageWgt page(nullptr, clock, clock);
    // The page is moved and that position recorded, so the viewer's expected position (300, 200)
    // traces back to it.
    page.move(300, 200);
    mainWindowPresence().recordPlace(page.pos());
    page.showPage();
    for (const auto& [link, title] : {std::pair{"btnSoftwareLicense", "Software License Agreement"},
                                      std::pair{"btnElseLicense", "Other Agreements"}}) {
        SCOPED_TRACE(link);
        child<QPushButton>(page, link)->click();
        // Viewers are children of the page, so findChildren counts each one opened.
        QList<SoftwareLicenseWgt*> viewers = page.findChildren<SoftwareLicenseWgt*>();
        ASSERT_EQ(viewers.size(), 1);
        QPointer<SoftwareLicenseWgt> first = viewers.first();
        EXPECT_EQ(first->findChild<QLabel*>("labelTitle")->text(), title);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->pos(), QPoint(300, 200)) << "over the page";

        // Used again, the link opens another viewer; the first one stays.
        child<QPushButton>(page, link)->click();
        EXPECT_EQ(page.findChildren<SoftwareLicenseWgt*>().size(), 2);
        QPointer<SoftwareLicenseWgt> second = page.findChildren<SoftwareLicenseWgt*>().last();

        // OK hides the second viewer, but its deletion is deferred: the QPointer stays set until
        // DeferredDelete events are processed.
        second->findChild<QPushButton*>("btnOK")->click();
        EXPECT_FALSE(second->isVisible());
        EXPECT_FALSE(second.isNull()) << "released after its own signal has returned";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(second.isNull());
        // The pointer was cleared: a second hide changes nothing.
        if (link == std::string("btnSoftwareLicense")) {
            // Calling the hide slot again after the pointer was cleared must not queue a deletion
            // of the first viewer, which the next deferred-delete pass confirms.
            page.onSoftwareLicenceWgtHide();
        } else {
            page.onElseLicenseWgtHide();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(first.isNull());
        // The first viewer is deleted by hand, so the next link starts with no viewers and its
        // count of 1 holds.
        delete first;
    }
    page.onPrivacyWgtHide();  // no privacy viewer: nothing happens
}

}  // namespace
