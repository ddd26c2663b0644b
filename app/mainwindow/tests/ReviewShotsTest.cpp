// Pictures of the main window's windows in the six languages, for a reviewer to open
// (build/review/mainwindow/).
#include <functional>
#include <memory>

#include <QPushButton>

#include "MainWindowFixture.h"
#include "core/AppFonts.h"
#include "core/CameraState.h"
#include "core/StartupValues.h"
#include "mainwindow/HealthReport.h"
#include "mainwindow/TorvexSenzo.h"
#include "mainwindow/TrayWgt.h"
#include "testing/ReviewShots.h"

namespace {

struct Shot {
    const char* name;
    std::function<QWidget*()> make;
};

TrayWgt* trayPanel(bool cameraOn)
{
    gCameraRunning = cameraOn;
    auto* panel = new TrayWgt;
    panel->showAtTrayIcon(QRect(1700, 1040, 24, 24));
    return panel;
}

class MainWindowReviewShots : public MainWindowFixture, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

TEST_P(MainWindowReviewShots, EveryWindow)
{
    installFontSubstitutions();
    const Shot shots[] = {
        {"TrayWgt_cameraOn", [] { return trayPanel(true); }},
        {"TrayWgt_cameraOff", [] { return trayPanel(false); }},
        {"HealthReport_morning", [] { auto* w = new HealthReport; w->showMorningReport(); return w; }},
        {"HealthReport_evening", [] { auto* w = new HealthReport; w->showEveningReport(); return w; }},
    };
    const senzo::testing::UiLanguage language = GetParam();
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    ASSERT_TRUE(translation.loaded());
    // The window on each of its pages.
    auto window = makeWindow();
    for (const char* tab : {"btnRealTimeStatus", "btnStatistic", "btnRemindSetting"}) {
        SCOPED_TRACE(tab);
        window->findChild<QPushButton*>(tab)->click();
        if (language.index == 0) {
            const QStringList untranslated = senzo::testing::cjkTexts(*window);
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
        }
        EXPECT_TRUE(senzo::testing::saveReviewShot(*window, "mainwindow", std::string("TorvexSenzo_") + tab, language.file));
    }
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
