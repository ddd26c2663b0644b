// Pictures of every window in the six languages for a reviewer (build/review/popups/), each
// with its own language index (fonts, widths and wording depend on it).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "PopupsTestSupport.h"
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "popups/AttentionRemindWgt.h"
#include "popups/CameraOpenFailedWgt.h"
#include "popups/ConfirmUpdateWgt.h"
#include "popups/DistanceRemindWgt.h"
#include "popups/ExScreenNotices.h"
#include "popups/ExposeInfoWgt.h"
#include "popups/FatigueRemindWgt.h"
#include "popups/PostureRemindWgt.h"
#include "popups/PowerNotices.h"
#include "popups/QrCodeWgt.h"
#include "popups/RemindPics.h"
#include "popups/RequestAuthorityWgt.h"
#include "popups/RestRemindWgt.h"
#include "popups/RunningMessageBox.h"
#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"
#include "widgets/AppFonts.h"

namespace {

// Every text a window shows, so that an English run can prove nothing was left untranslated.
QStringList shownTexts(const QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts << b->text();
    return texts;
}

bool hasCjk(const QString& text) {
    for (const QChar c : text) {
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    }
    return false;
}

// The plugged-in notice for the camera features that are on.
QWidget* pluggedWith(bool distance, bool posture, bool attention, bool fatigue) {
    settings().activeSettings.distanceCalculateEnabled = distance;
    settings().activeSettings.postureCalculateEnabled = posture;
    settings().activeSettings.attentionCalculateEnabled = attention;
    settings().activeSettings.fatigueCalculateEnabled = fatigue;
    return new PowerPluginRemindWgt;
}

struct Shot {
    const char* name;
    std::function<QWidget*()> make;
};

using Language = senzo::testing::UiLanguage;

class ReviewShots : public PopupTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ReviewShots, EveryWindow) {
    const std::string language = GetParam().file;
    gLanguageIndex = GetParam().index;
    QTranslator translator;
    const auto qm = senzo::testing::distDir() / "languages" / (language + ".qm");
    ASSERT_TRUE(translator.load(QString::fromStdString(qm.string())));
    QApplication::installTranslator(&translator);
    installFontSubstitutions();

    // clang-format off
    const Shot shots[] = {
        {"AttentionRemindWgt", [] { auto* w = new AttentionRemindWgt; w->showRemind(); return w; }},
        {"DistanceRemindWgt", [] { auto* w = new DistanceRemindWgt; w->showRemind(); return w; }},
        {"PostureRemindWgt", [] { auto* w = new PostureRemindWgt; w->showRemind(); return w; }},
        {"FatigueRemindWgt", [] { auto* w = new FatigueRemindWgt; w->showRemind(); return w; }},
        {"RestRemindWgt_reminder", [] { settings().activeSettings.restLockEnabled = false; auto* w = new RestRemindWgt; w->showRemind(135); return w; }},
        {"RestRemindWgt_countdown", [] { settings().activeSettings.restLockEnabled = true; auto* w = new RestRemindWgt; w->showRemind(60); w->onLockTimeout(); return w; }},
        {"AttentionRemindPic", [] { return new AttentionRemindPic; }},
        {"DistanceRemindPic", [] { return new DistanceRemindPic; }},
        {"PostureRemindPic", [] { return new PostureRemindPic; }},
        {"FatigueRemindPic", [] { return new FatigueRemindPic; }},
        {"RestRemindPic", [] { return new RestRemindPic; }},
        {"RunningMessageBox", [] { gCameraManager.captureState().cameraRunning = true; auto* w = new RunningMessageBox; w->showMessage(false); return w; }},
        {"CameraOpenFailedWgt", [] { return new CameraOpenFailedWgt; }},
        {"CameraOpenFailedWgt_details", [] { auto* w = new CameraOpenFailedWgt; w->showCollapsed(); w->onBtnSeeMore(true); return w; }},
        {"ExposeInfoWgt_lens", [] { auto* w = new ExposeInfoWgt; w->showInfo(true); return w; }},
        {"ExposeInfoWgt_dark", [] { auto* w = new ExposeInfoWgt; w->showInfo(false); return w; }},
        {"ExScreenRemindWgt", [] { return new ExScreenRemindWgt; }},
        {"ExScreenRemoveRemindWgt", [] { return new ExScreenRemoveRemindWgt; }},
        {"PowerRemindWgt", [] { return new PowerRemindWgt(true, true, true); }},
        {"PowerPluginRemindWgt_all", [] { return pluggedWith(true, true, true, true); }},
        {"PowerPluginRemindWgt_posture", [] { return pluggedWith(false, true, false, false); }},
        {"PowerPluginRemindWgt_distanceFatigue", [] { return pluggedWith(true, false, false, true); }},
        {"ConfirmUpdateWgt", [] { return new ConfirmUpdateWgt; }},
        // What the user reads when the file gives no version: the question.
        {"ConfirmUpdateWgt_question", [] {
             QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::delPath, "none");
             auto* w = new ConfirmUpdateWgt;
             w->showUpdateInfo();
             return w;
         }},
        {"QrCodeWgt", [] { return new QrCodeWgt; }},
        {"RequestAuthorityWgt", [] { return new RequestAuthorityWgt; }},
    };
    // clang-format on
    const auto dir = senzo::testing::reviewDir() / "popups";
    std::filesystem::create_directories(dir);
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        std::unique_ptr<QWidget> w(s.make());
        w->show();
        QApplication::processEvents();
        if (language == "en") {
            for (const QString& text : shownTexts(w.get())) EXPECT_FALSE(hasCjk(text)) << text.toStdString();
        }
        senzo::testing::expectTextsFit(*w, language);
        if (w->isWindow()) senzo::testing::expectWindowTitle(*w, language);
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        const auto file = dir / (std::string(s.name) + "_" + language + ".png");
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
    }
    QApplication::removeTranslator(&translator);
}

// A reminder's message stands clear of its buttons in every language: the reminders are drawn for
// a message of one line, and a second one once sat 3 px above the buttons in English and Spanish.
TEST_P(ReviewShots, AReminderMessageStandsClearOfItsButtons) {
    const std::string language = GetParam().file;
    gLanguageIndex = GetParam().index;
    QTranslator translator;
    ASSERT_TRUE(translator.load(
        QString::fromStdString((senzo::testing::distDir() / "languages" / (language + ".qm")).string())));
    QApplication::installTranslator(&translator);
    installFontSubstitutions();
    constexpr int kClearance = 8;
    settings().activeSettings.restLockEnabled = false;
    // clang-format off
    const Shot reminders[] = {
        {"AttentionRemindWgt", [] { auto* w = new AttentionRemindWgt; w->showRemind(); return w; }},
        {"DistanceRemindWgt", [] { auto* w = new DistanceRemindWgt; w->showRemind(); return w; }},
        {"PostureRemindWgt", [] { auto* w = new PostureRemindWgt; w->showRemind(); return w; }},
        {"FatigueRemindWgt", [] { auto* w = new FatigueRemindWgt; w->showRemind(); return w; }},
        {"RestRemindWgt", [] { auto* w = new RestRemindWgt; w->showRemind(135); return w; }},
    };
    // clang-format on
    for (const Shot& s : reminders) {
        std::unique_ptr<QWidget> w(s.make());
        w->show();
        QApplication::processEvents();
        int buttonsTop = w->height();
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->isVisible()) buttonsTop = std::min(buttonsTop, b->mapTo(w.get(), QPoint()).y());
        }
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
            const int top = label->mapTo(w.get(), QPoint()).y();
            if (top >= buttonsTop) continue;
            // The label centres its lines in its contents.
            const QRect area = label->contentsRect();
            const int lines = label->heightForWidth(label->width()) - (label->height() - area.height());
            const int textBottom = top + area.center().y() + (lines + 1) / 2;
            EXPECT_GE(buttonsTop - textBottom, kClearance)
                << s.name << ": \"" << label->text().toStdString() << "\" ends at " << textBottom
                << ", the buttons start at " << buttonsTop;
        }
    }
    QApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
