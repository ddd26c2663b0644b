// Pictures of every window of this module in the six languages, for a reviewer to open
// (build/review/settings/).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <functional>
#include <memory>

#include "SettingsTestSupport.h"
#include "engine/CameraManager.h"
#include "engine/DistanceOptions.h"
#include "guides/InfomationWgt.h"
#include "widgets/AppFonts.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/SettingKeys.h"
#include "settings/FeedBackWgt.h"
#include "settings/LicenseSettingsWgt.h"
#include "settings/SoftwareLicenseWgt.h"
#include "settings/StartPageWgt.h"
#include "settings/UserSettingWgt.h"
#include "settings/SatisfySurveyPage.h"
#include "settings/SettingPage.h"
#include "settings/SystemSettingsWgt.h"
#include "settings/SystemSwitches.h"
#include "testing/ReviewShots.h"

namespace {

// The mode is chosen before both feature sets are reset to their defaults and
// selectActiveSettings() picks one, so each shot starts from default values. The page has no
// parent: the caller owns it, as the unique_ptr below shows.
SettingPage* settingPage(bool adult, const std::function<void(SettingPage&)>& then = nullptr) {
    settings().adultMode = adult;
    settings().adultSettings = FeatureSettings::adultDefaults();
    settings().childSettings = FeatureSettings::childDefaults();
    settings().selectActiveSettings();
    auto* page = new SettingPage;
    page->refreshFromSettings();
    if (then) then(*page);
    return page;
}

// Named buttons are clicked in order, then OK if submit is set; each name must exist on the page,
// since findChild gives null otherwise.
SatisfySurveyPage* survey(const QStringList& clicks, bool submit) {
    auto* page = new SatisfySurveyPage;
    page->show();
    for (const QString& name : clicks) page->findChild<QAbstractButton*>(name)->click();
    if (submit) page->findChild<QAbstractButton*>("btnOK")->click();
    return page;
}

// A start page on a first launch (the mode area), or on a later one (the day counter).
StartPageWgt* startPage(bool everLaunched, const std::function<void(StartPageWgt&)>& then = nullptr) {
    // everLaunched picks the mode area (false) or the day counter (true); firstDay 34 days back
    // gives the counter a number, and sync() writes both before the page reads them.
    QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
    settings.setValue(SettingKeys::everLaunched, everLaunched);
    settings.setValue(SettingKeys::firstDay, QDate::currentDate().addDays(-34));
    settings.sync();
    auto* page = new StartPageWgt;
    page->showPage();
    if (then) then(*page);
    return page;
}

// The flag is set only while the popup is built and shown, then reset, so later shots see the
// default. Three switches are on and snoozeUnplugin off, so both switch states appear in one
// picture. For the update shot the popup's own signal is emitted before it is shown.
UserSettingWgt* settingsPopup(bool allInOne, bool newVersion) {
    gAioSkuFlag = allInOne;
    settings().autoStartEnabled = settings().snoozeExMonitor = settings().experienceImproveEnabled = true;
    settings().snoozeUnplugin = false;
    auto* popup = new UserSettingWgt;
    if (newVersion) popup->sigNewVersionDownloded();
    popup->showWithSettings();
    gAioSkuFlag = false;
    return popup;
}

// One answer for age, one for each of the five satisfaction rows and the recommendation last, so
// removeLast() leaves only the recommendation unanswered.
const QStringList kAllAnswers = {"radioButton_age1", "btn_satisfied_rest",      "btn_verySatisfied_distance",
                                 "btn_soso_posture", "btn_satisfied_attention", "btn_dissatisfied_fatigue",
                                 "btn_recommend_yes"};

// One instance per UI language; the parameter carries the language index and its translation file.
class SettingsReviewShots : public SettingsTest, public ::testing::WithParamInterface<senzo::testing::UiLanguage> {};

TEST_P(SettingsReviewShots, EveryWindow) {
    // Font substitutions are installed before any window is built, so every picture is laid out
    // with them.
    installFontSubstitutions();
    const std::vector<senzo::testing::WindowShot> shots = {
        {"SettingPage_adult", [] { return settingPage(true); }},
        {"SettingPage_child", [] { return settingPage(false); }},
        {"SettingPage_cameraFailed",
         [] {
             return settingPage(true, [](SettingPage& p) {
                 // The failure flag is set only while the switches are disabled and cleared at
                 // once, so later shots and tests see a working camera.
                 gCameraManager.captureState().cameraFailed = true;
                 p.setDetectionSwitchesEnabled(false);
                 gCameraManager.captureState().cameraFailed = false;
             });
         }},
        {"SettingPage_cameraOnTip", [] { return settingPage(true, [](SettingPage& p) { p.showCameraOnTip(); }); }},
        {"SystemSettingsWgt", [] { return new SystemSettingsWgt; }},
        {"StartPageWgt_firstRun", [] { return startPage(false); }},
        {"StartPageWgt_adultTip",
         [] {
             return startPage(false, [](StartPageWgt& p) {
                 // Consent is ticked before the hover, so the adult tip is drawn in that state.
                 p.findChild<QCheckBox*>("checkBox_agree")->setChecked(true);
                 // An Enter event sent straight to the button stands in for the pointer moving
                 // onto it.
                 QEvent enter(QEvent::Enter);
                 QApplication::sendEvent(p.findChild<QWidget*>("btnAdult"), &enter);
             });
         }},
        {"StartPageWgt_studentTip",
         [] {
             return startPage(false, [](StartPageWgt& p) {
                 QEvent enter(QEvent::Enter);
                 QApplication::sendEvent(p.findChild<QWidget*>("btnStudent"), &enter);
             });
         }},
        {"StartPageWgt_splash",
         [] {
             return startPage(true, [](StartPageWgt& p) {
                 // A later launch with the first-run layout off and the bar at zero.
                 p.setFirstRunMode(false);
                 p.setProgress(0);
             });
         }},
        {"SoftwareLicenseWgt_0", [] { return new SoftwareLicenseWgt(SoftwareLicenseWgt::kSoftwareLicence); }},
        {"SoftwareLicenseWgt_1", [] { return new SoftwareLicenseWgt(SoftwareLicenseWgt::kOtherAgreements); }},
        {"SoftwareLicenseWgt_2", [] { return new SoftwareLicenseWgt(SoftwareLicenseWgt::kPrivacyPolicy); }},
        {"LicenseSettingsWgt", [] { return new LicenseSettingsWgt; }},
        {"UserSettingWgt", [] { return settingsPopup(false, false); }},
        {"UserSettingWgt_update", [] { return settingsPopup(false, true); }},
        {"UserSettingWgt_allInOne", [] { return settingsPopup(true, false); }},
        // A log-on entry that cannot be saved: in the home folder, or elsewhere with a longer path.
        {"InfomationWgt_autoStartNotSaved",
         [] {
             return systemsettings::makeAutoStartNotice(QDir::homePath() + "/.config/autostart/TorvexSenzo.desktop");
         }},
        {"InfomationWgt_autoStartNotSavedElsewhere",
         [] {
             return systemsettings::makeAutoStartNotice(
                 QStringLiteral("/media/usb/portable/.config/autostart/TorvexSenzo.desktop"));
         }},
        // With why: its folder closed to the user.
        {"InfomationWgt_autoStartNotSavedClosed",
         [] {
             return systemsettings::makeAutoStartNotice(QDir::homePath() + "/.config/autostart/TorvexSenzo.desktop",
                                                        QDir::homePath() + "/.config/autostart: Permission denied");
         }},
        {"FeedBackWgt", [] { return new FeedBackWgt; }},
        {"BackSuggestPage", [] { return new BackSuggestPage; }},
        {"BackSuggestPage_atTheCap",
         [] {
             // The 61-character line typed 17 times is 1037 keystrokes, so the box fills to 999
             // and the remaining 38 are dropped with the cap note up.
             auto* page = new BackSuggestPage;
             page->show();
             auto* edit = page->findChild<CommentTextEdit*>("editInput");
             const QString line = QStringLiteral("The reminders help a lot; a weekly summary would be welcome. ");
             for (int i = 0; i < 17; ++i) {
                 for (const QChar c : line) {
                     QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
                     QApplication::sendEvent(edit, &press);
                 }
             }
             return page;
         }},
        {"SatisfySurveyPage", [] { return survey({}, false); }},
        {"SatisfySurveyPage_markAge", [] { return survey({}, true); }},
        {"SatisfySurveyPage_markSatisfaction",
         [] {
             // Only age and one satisfaction row are answered, so the submit marks the
             // satisfaction question.
             return survey({"radioButton_age0", "btn_soso_rest"}, true);
         }},
        {"SatisfySurveyPage_markRecommendation",
         [] {
             QStringList answers = kAllAnswers;
             answers.removeLast();
             return survey(answers, true);
         }},
        {"SatisfySurveyPage_answered", [] { return survey(kAllAnswers, false); }},
        {"SatisfySurveyPage_thanks", [] { return survey(kAllAnswers, true); }},
    };
    const senzo::testing::UiLanguage language = GetParam();
    // The language index is set before the translation is loaded and any window is built.
    gLanguageIndex = language.index;
    senzo::testing::ScopedTranslation translation(language.file);
    // Without the translation every shot would show the source text, so the run stops here.
    ASSERT_TRUE(translation.loaded());
    senzo::testing::saveReviewShots(shots, "settings", language);
}

// The text check reads every item of a combo box: the rest interval's box made just wide enough
// for its current Spanish item cuts the longer ones.
TEST_F(SettingsTest, TheTextCheckFindsAComboBoxTooNarrowForItsSpanishItems) {
    installFontSubstitutions();
    // Index 5 with es_ES, the pair this check uses for Spanish.
    gLanguageIndex = 5;
    senzo::testing::ScopedTranslation translation("es_ES");
    ASSERT_TRUE(translation.loaded());
    std::unique_ptr<SettingPage> page(settingPage(true));
    page->show();
    auto* combo = page->findChild<QComboBox*>("comboBox_workTime");
    ASSERT_NE(combo, nullptr);
    // Every fault of the page joined into one string, so a check can search it and print it whole.
    const auto faults = [&] {
        return senzo::testing::textFitFaults(*page, senzo::testing::Language::Spanish).join("\n");
    };
    // As built, no combo box is reported.
    EXPECT_FALSE(faults().contains("QComboBox")) << faults().toStdString();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The edit field is the text area inside the box. The new width is the box's width minus the
    // field's plus the current item's advance and 2 pixels, so the current item fits with 2 pixels
    // to spare and any wider item is cut.
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QString current = combo->currentText();
    combo->setFixedWidth(combo->width() - field.width() + combo->fontMetrics().horizontalAdvance(current) + 2);
    QApplication::processEvents();
    const QString found = faults();
    // A longer item ("30 min") is reported and the current one is not, which shows the check reads
    // every item, not only the shown one.
    EXPECT_TRUE(found.contains("QComboBox comboBox_workTime \"30 min\": cut by")) << found.toStdString();
    EXPECT_FALSE(found.contains("\"" + current + "\"")) << found.toStdString();
}

// Each instance is named after its language's translation file.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
