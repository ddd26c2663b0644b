// Pictures of both power notices in the six languages for a reviewer (build/review/popups/), each
// with its own language index.
#include "PopupsTestSupport.h"
#include "core/FeatureSettings.h"
#include "core/StartupValues.h"
#include "popups/PowerNotices.h"
#include "testing/ReviewShots.h"
#include "widgets/AppFonts.h"

namespace {

// The plugged-in notice for the camera features that are on.
QWidget* pluggedWith(bool distance, bool posture, bool attention, bool fatigue) {
    // Writes all four camera-feature switches into the shared activeSettings just before the
    // notice is built, so each shot gets exactly this combination instead of whatever the previous
    // shot left.
    activeSettings.distanceCalculateEnabled = distance;
    activeSettings.postureCalculateEnabled = posture;
    activeSettings.attentionCalculateEnabled = attention;
    activeSettings.fatigueCalculateEnabled = fatigue;
    return new PowerPluginRemindWgt;
}

class PowerNoticeReviewShots : public PopupTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {
protected:
    // The order matters. The base fixture sets up the clean world first. Fonts are substituted
    // next. Then the global language index is taken from the parameter and its translation is
    // installed. If the translation fails to load, the test stops before any picture is taken.
    void SetUp() override {
        PopupTest::SetUp();
        installFontSubstitutions();
        gLanguageIndex = GetParam().index;
        translation = std::make_unique<senzo::testing::ScopedTranslation>(GetParam().file);
        ASSERT_TRUE(translation->loaded());
    }
    void TearDown() override {
        // The translation is dropped before the base tear-down, which is the reverse of the order
        // in which SetUp built things.
        translation.reset();
        PopupTest::TearDown();
    }
    std::unique_ptr<senzo::testing::ScopedTranslation> translation;
};

TEST_P(PowerNoticeReviewShots, PowerNotices) {
    // Each shot pairs a picture name with a factory that returns a new window. saveReviewShots
    // gets the list together with the "popups" folder and the current language.
    const std::vector<senzo::testing::WindowShot> shots = {
        {"PowerRemindWgt", [] { return new PowerRemindWgt(true, true, true); }},
        {"PowerPluginRemindWgt_all", [] { return pluggedWith(true, true, true, true); }},
        {"PowerPluginRemindWgt_posture", [] { return pluggedWith(false, true, false, false); }},
        {"PowerPluginRemindWgt_distanceFatigue", [] { return pluggedWith(true, false, false, true); }},
    };
    senzo::testing::saveReviewShots(shots, "popups", GetParam());
}

// Makes one instance per entry of kUiLanguages, named through UiLanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, PowerNoticeReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
