// Pictures of the power notices in the six languages for a reviewer (build/review/mainwindow/),
// each with its own language index.

#include "MainWindowTestSupport.h"
#include "core/AppFonts.h"
#include "core/FeatureSettings.h"
#include "core/StartupValues.h"
#include "mainwindow/PowerNotices.h"
#include "testing/ReviewShots.h"

namespace {

// The plugged-in notice for the camera features that are on.
QWidget* pluggedWith(bool distance, bool posture, bool attention, bool fatigue) {
    activeSettings.distanceCalculateEnabled = distance;
    activeSettings.postureCalculateEnabled = posture;
    activeSettings.attentionCalculateEnabled = attention;
    activeSettings.fatigueCalculateEnabled = fatigue;
    return new PowerPluginRemindWgt;
}

class MainWindowReviewShots : public MainWindowTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

TEST_P(MainWindowReviewShots, PowerNotices) {
    installFontSubstitutions();
    const std::vector<senzo::testing::WindowShot> shots = {
        {"PowerRemindWgt", [] { return new PowerRemindWgt(true, true, true); }},
        {"PowerPluginRemindWgt_all", [] { return pluggedWith(true, true, true, true); }},
        {"PowerPluginRemindWgt_posture", [] { return pluggedWith(false, true, false, false); }},
        {"PowerPluginRemindWgt_distanceFatigue", [] { return pluggedWith(true, false, false, true); }},
    };
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    senzo::testing::saveReviewShots(shots, "mainwindow", language);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
