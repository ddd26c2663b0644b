// Pictures of the main window and its windows in the six languages for a reviewer
// (build/review/mainwindow/), each with its own language index.
#include <QPushButton>

#include "MainWindowFixture.h"
#include "engine/CameraManager.h"
#include "core/StartupValues.h"
#include "mainwindow/HealthReport.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "testing/ReviewShots.h"
#include "widgets/AppFonts.h"

namespace {

// Sets the shared camera flag before the panel is made, so each of the two shots shows one camera
// state; the panel is placed at a fixed rectangle given as the tray icon.
TrayWgt* trayPanel(bool cameraOn) {
    gCameraManager.captureState().cameraRunning = cameraOn;
    auto* panel = new TrayWgt;
    panel->showAtTrayIcon(QRect(1700, 1040, 24, 24));
    return panel;
}

class MainWindowReviewShots : public MainWindowFixture,
                              public ::testing::WithParamInterface<senzo::testing::UiLanguage> {
protected:
    // The language index and its translation are set after the fixture and the font substitutions;
    // if the translation file fails to load, the test stops here.
    void SetUp() override {
        MainWindowFixture::SetUp();
        installFontSubstitutions();
        gLanguageIndex = GetParam().index;
        translation = std::make_unique<senzo::testing::ScopedTranslation>(GetParam().file);
        ASSERT_TRUE(translation->loaded());
    }
    // The translation is dropped before the fixture tears down.
    void TearDown() override {
        translation.reset();
        MainWindowFixture::TearDown();
    }
    std::unique_ptr<senzo::testing::ScopedTranslation> translation;
};

// Each tab button is clicked and the window saved under its button name. Only for language index
// 0, any CJK text left in the window fails the test, listed joined by " | ".
TEST_P(MainWindowReviewShots, TheWindowOnEachPage) {
    auto window = makeWindow();
    for (const char* tab : {"btnRealTimeStatus", "btnStatistic", "btnRemindSetting"}) {
        SCOPED_TRACE(tab);
        window->findChild<QPushButton*>(tab)->click();
        if (GetParam().index == 0) {
            const QStringList untranslated = senzo::testing::cjkTexts(*window);
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
        }
        EXPECT_TRUE(
            senzo::testing::saveReviewShot(*window, "mainwindow", std::string("TorvexSenzo_") + tab, GetParam().file));
    }
}

// Each entry pairs a shot name with a function that makes and shows the window; saveReviewShots
// takes the list with the current language.
TEST_P(MainWindowReviewShots, TrayPanelAndHealthReport) {
    // clang-format off
    const std::vector<senzo::testing::WindowShot> shots = {
        {"TrayWgt_cameraOn", [] { return trayPanel(true); }},
        {"TrayWgt_cameraOff", [] { return trayPanel(false); }},
        {"HealthReport_morning", [] { auto* w = new HealthReport; w->showMorningReport(); return w; }},
        {"HealthReport_evening", [] { auto* w = new HealthReport; w->showEveningReport(); return w; }},
    };
    // clang-format on
    senzo::testing::saveReviewShots(shots, "mainwindow", GetParam());
}

// One instance per entry of kUiLanguages, each named by UiLanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, MainWindowReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
