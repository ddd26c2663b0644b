// Pictures of the power notices in the six languages for a reviewer (build/review/mainwindow/),
// each with its own language index.
#include <functional>
#include <memory>

#include "MainWindowTestSupport.h"
#include "core/AppFonts.h"
#include "core/FeatureSettings.h"
#include "core/StartupValues.h"
#include "mainwindow/PowerNotices.h"
#include "testing/ReviewShots.h"

namespace {

struct Shot {
    const char* name;
    std::function<QWidget*()> make;
};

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
    const Shot shots[] = {
        {"PowerRemindWgt", [] { return new PowerRemindWgt(true, true, true); }},
        {"PowerPluginRemindWgt_all", [] { return pluggedWith(true, true, true, true); }},
        {"PowerPluginRemindWgt_posture", [] { return pluggedWith(false, true, false, false); }},
        {"PowerPluginRemindWgt_distanceFatigue", [] { return pluggedWith(true, false, false, true); }},
    };
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        std::unique_ptr<QWidget> w(s.make());
        w->show();
        if (language.index == 0) {
            const QStringList untranslated = senzo::testing::cjkTexts(*w);
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
        }
        EXPECT_TRUE(senzo::testing::saveReviewShot(*w, "mainwindow", s.name, language.file));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MainWindowReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
