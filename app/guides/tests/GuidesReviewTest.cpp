// Pictures of the notice, the tour, the first-run guide forms and the countdown ring in the six
// languages, for a reviewer to open (build/review/guides/).
#include <QApplication>
#include <QLabel>
#include <QVariant>

#include "GuidesTestSupport.h"
#include "core/StartupValues.h"
#include "guides/CountdownRing.h"
#include "guides/FirstGuideForms.h"
#include "guides/NewGuideWgt.h"
#include "guides/SwivoxModeWgt.h"
#include "testing/ReviewShots.h"
#include "testing/TextFit.h"
#include "widgets/AppFonts.h"

namespace {

QWidget* ring(int count) {
    auto* w = new CountdownRing;
    w->setProperty(senzo::testing::kPicturedPart, true);
    w->resize(120, 120);
    w->setValue(count);
    return w;
}

class GuidesReviewShots : public GuidesTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

TEST_P(GuidesReviewShots, EveryWindow) {
    installFontSubstitutions();
    const std::vector<senzo::testing::WindowShot> shots = {
        {"SwivoxModeWgt",
         [] {
             auto* notice = new SwivoxModeWgt;
             notice->showRemind();
             return notice;
         }},
        {"NewGuideWgt_page1", [] { return new NewGuideWgt; }},
        {"NewGuideWgt_page2",
         [] {
             auto* tour = new NewGuideWgt;
             tour->onBtnNext();
             return tour;
         }},
        {"FirstGuideAdult", [] { return new FirstGuideAdult; }},
        {"CountdownRing_0", [] { return ring(0); }},
        {"CountdownRing_15", [] { return ring(15); }},
        {"CountdownRing_60", [] { return ring(60); }},
    };
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    senzo::testing::saveReviewShots(shots, "guides", language);
}

// The child's first guide form lays its cover over the whole page, above every text, and nothing
// takes it away (no window of the program shows the form): the check names each text as covered,
// and finds nothing else.
TEST_P(GuidesReviewShots, TheChildsFirstGuideFormCoversEveryTextOnIt) {
    installFontSubstitutions();
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    FirstGuideStudent form;
    form.show();
    QApplication::processEvents();
    senzo::testing::expectWindowTitle(form, language.file);
    QStringList covered;
    for (const QString& fault : senzo::testing::textFitFaults(form, senzo::testing::languageOf(language.file))) {
        EXPECT_TRUE(fault.endsWith(": covered by QWidget widgetShade")) << fault.toStdString();
        covered << fault.section(' ', 1, 1);
    }
    covered.sort();
    EXPECT_EQ(covered.join(' '), "btnNext btnStart labelText1 labelText2 labelText3");
}

// The text check finds a bubble whose own ground hides another widget's drawing: the tour's card
// bubble put back where it once stood, its corner at the end of the line that pointed at the card,
// over the top of the work-time gauge's ring.
TEST_P(GuidesReviewShots, TheTextCheckFindsTheCardBubbleOverTheGaugesRing) {
    installFontSubstitutions();
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    NewGuideWgt tour;
    tour.onBtnNext();
    tour.show();
    auto* card = tour.findChild<QLabel*>("labelCardInfo");
    ASSERT_NE(card, nullptr);
    const QPoint formerLineEnd(279, 332);
    card->move(formerLineEnd - QPoint(card->width(), card->height()));
    const QString faults = senzo::testing::textFitFaults(tour, senzo::testing::languageOf(language.file)).join("\n");
    EXPECT_TRUE(faults.contains("QLabel labelCardInfo") && faults.contains("over what QLabel labelTimeProgress draws"))
        << faults.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, GuidesReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
