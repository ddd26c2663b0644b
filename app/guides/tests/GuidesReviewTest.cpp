// Pictures of the notice, the tour, the first-run guide forms and the countdown ring in the six
// languages, for a reviewer to open (build/review/guides/).
#include <QVariant>
#include <QApplication>

#include "GuidesTestSupport.h"
#include "core/StartupValues.h"
#include "guides/CountdownRing.h"
#include "guides/FirstGuideForms.h"
#include "guides/NewGuideWgt.h"
#include "guides/SwivoxModeWgt.h"
#include "testing/ReviewShots.h"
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
        {"FirstGuideStudent", [] { return new FirstGuideStudent; }},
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

INSTANTIATE_TEST_SUITE_P(Languages, GuidesReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
