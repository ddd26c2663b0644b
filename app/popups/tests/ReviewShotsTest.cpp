// Pictures of every window in the six languages for a reviewer (build/review/popups/), each
// with its own language index (fonts, widths and wording depend on it).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest-spi.h>
#include <memory>
#include <optional>
#include <regex>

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
#include "testing/TimeScale.h"
#include "widgets/AppFonts.h"

namespace {

// Every text a window shows, so that an English run can prove nothing was left untranslated.
QStringList shownTexts(const QWidget* w) {
    // Collects the texts of all descendant labels and buttons, hidden ones included.
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts << b->text();
    return texts;
}

bool hasCjk(const QString& text) {
    for (const QChar c : text) {
        // These ranges hold CJK punctuation, kana and ideographs, plus the fullwidth and halfwidth
        // forms, so any Chinese or Japanese character counts.
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    }
    return false;
}

// The plugged-in notice for the camera features that are on.
QWidget* pluggedWith(bool distance, bool posture, bool attention, bool fatigue) {
    // The four flags are global settings and stay set after the shot. The notice is built right
    // after them, so it sees this combination.
    settings().activeSettings.distanceCalculateEnabled = distance;
    settings().activeSettings.postureCalculateEnabled = posture;
    settings().activeSettings.attentionCalculateEnabled = attention;
    settings().activeSettings.fatigueCalculateEnabled = fatigue;
    return new PowerPluginRemindWgt;
}

// The name is used in the trace and the file name. The widget make returns passes to the caller,
// who deletes it.
struct Shot {
    const char* name;
    std::function<QWidget*()> make;
};

using Language = senzo::testing::UiLanguage;

// Runs once per entry of kUiLanguages, as instantiated at the end of the file.
class ReviewShots : public PopupTest, public ::testing::WithParamInterface<Language> {};

// Shows, checks and saves each window in the language in force.
void reviewWindows(const std::vector<Shot>& shots, const std::string& language,
                   const std::filesystem::path& dir = senzo::testing::reviewDir() / "popups") {
    std::filesystem::create_directories(dir);
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        // The unique_ptr deletes each window when its iteration ends, so the windows do not pile
        // up.
        std::unique_ptr<QWidget> w(s.make());
        w->show();
        // Processing events lets show, layout and polish finish before the texts are checked and
        // the window is grabbed.
        QApplication::processEvents();
        if (language == "en") {
            for (const QString& text : shownTexts(w.get())) EXPECT_FALSE(hasCjk(text)) << text.toStdString();
        }
        senzo::testing::expectTextsFit(*w, language);
        // Only top-level windows have a title to check.
        if (w->isWindow()) senzo::testing::expectWindowTitle(*w, language);
        const QImage image = w->grab().toImage();
        EXPECT_FALSE(image.isNull());
        // Each picture is saved as name, underscore, language, for example "QrCodeWgt_en.png".
        const auto file = dir / (std::string(s.name) + "_" + language + ".png");
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
    }
}

TEST_P(ReviewShots, EveryWindow) {
    const std::string language = GetParam().file;
    // The index is set before any window is built, because widths and fonts are chosen at
    // construction. The translation must be in force by then too.
    gLanguageIndex = GetParam().index;
    senzo::testing::ScopedTranslation translation(language);
    ASSERT_TRUE(translation.loaded());
    installFontSubstitutions();

    // clang-format off
    const std::vector<Shot> shots = {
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
             // This writes the persistent settings before the widget is built, so showUpdateInfo
             // reads the value.
             QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::delPath, "none");
             auto* w = new ConfirmUpdateWgt;
             w->showUpdateInfo();
             return w;
         }},
        {"QrCodeWgt", [] { return new QrCodeWgt; }},
        {"RequestAuthorityWgt", [] { return new RequestAuthorityWgt; }},
    };
    // clang-format on
    reviewWindows(shots, language);
}

// A reminder's message stands clear of its buttons in every language: the reminders are drawn for
// a message of one line, and a second one once sat 3 px above the buttons in English and Spanish.
TEST_P(ReviewShots, AReminderMessageStandsClearOfItsButtons) {
    const std::string language = GetParam().file;
    gLanguageIndex = GetParam().index;
    senzo::testing::ScopedTranslation translation(language);
    ASSERT_TRUE(translation.loaded());
    installFontSubstitutions();
    // This is the minimum gap in pixels between a message's last line and the highest visible
    // button.
    constexpr int kClearance = 8;
    // Reminder mode keeps the rest reminder free of countdown labels, so it is measured like the
    // other reminders.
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
        // Starting at the window height means that with no visible button, a label counts only if
        // it starts above the window's bottom edge.
        int buttonsTop = w->height();
        for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->isVisible()) buttonsTop = std::min(buttonsTop, b->mapTo(w.get(), QPoint()).y());
        }
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            // Only visible, word-wrapped, non-empty labels that start above the buttons are
            // measured.
            if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty()) continue;
            const int top = label->mapTo(w.get(), QPoint()).y();
            if (top >= buttonsTop) continue;
            // The label centres its lines in its contents.
            const QRect area = label->contentsRect();
            // heightForWidth gives the label's whole height at its width. Taking off the margins
            // (height minus contents height) leaves the height of the text.
            const int lines = label->heightForWidth(label->width()) - (label->height() - area.height());
            // The text is centred in the contents, so its bottom is the centre plus half the text
            // height, rounded up. For example, with top 100, centre 20 and text 35, the bottom is
            // 100 + 20 + 18 = 138. Buttons at 150 then clear it by 12, which passes.
            const int textBottom = top + area.center().y() + (lines + 1) / 2;
            EXPECT_GE(buttonsTop - textBottom, kClearance)
                << s.name << ": \"" << label->text().toStdString() << "\" ends at " << textBottom
                << ", the buttons start at " << buttonsTop;
        }
    }
}

// The failures a step reports, as messages, without failing the test that runs it.
std::string failuresOf(const std::function<void()>& step) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The failures of step go into results rather than the running test, and only while the
        // reporter's scope lasts.
        step();
    }
    std::string messages;
    // The messages are joined with newlines, and an empty string means the step passed.
    for (int i = 0; i < results.size(); ++i) messages += results.GetTestPartResult(i).message() + std::string("\n");
    return messages;
}

// Builds and shows a posture reminder; the caller owns it.
QWidget* postureReminder() {
    auto* w = new PostureRemindWgt;
    w->showRemind();
    return w;
}

// A window is judged only as ScopedTranslation reads it: a translator installed or removed any
// other way, a check in another language than the one in force, or none in force, fails the check
// with what to do; the same Japanese translation through ScopedTranslation passes.
TEST_F(PopupTest, AReviewJudgesAWindowOnlyInTheLanguageScopedTranslationLoaded) {
    // Index 3 goes with the Japanese file every case loads.
    gLanguageIndex = 3;
    const QString japaneseQm =
        QString::fromStdString((senzo::testing::distDir() / "languages" / "japanese.qm").string());
    enum class Reader { Scoped, PlainBeside, PlainInstalledAndRemoved, PlainAlone, None };
    const struct {
        const char* what;
        Reader reader;
        const char* checkedAs;
        const char* failure;  // empty: none
    } cases[] = {
        {"through ScopedTranslation", Reader::Scoped, "japanese", ""},
        {"a plain translator beside it", Reader::PlainBeside, "japanese", "changed outside ScopedTranslation"},
        {"a plain translator, gone by the check", Reader::PlainInstalledAndRemoved, "japanese",
         "changed outside ScopedTranslation"},
        {"a plain translator alone", Reader::PlainAlone, "japanese", "changed outside ScopedTranslation"},
        {"checked as another language", Reader::Scoped, "korean",
         "checked as Korean while the translation in force is Japanese"},
        {"no translation in force", Reader::None, "japanese", "no translation into japanese is in force"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        { senzo::testing::ScopedTranslation fresh("en"); }  // forgets the last case's translators
        std::optional<senzo::testing::ScopedTranslation> scoped;
        QTranslator plain;
        // Scoped and PlainBeside go through ScopedTranslation.
        if (c.reader == Reader::Scoped || c.reader == Reader::PlainBeside) {
            scoped.emplace("japanese");
            ASSERT_TRUE(scoped->loaded());
        }
        // Every reader except Scoped and None also installs a plain QTranslator loaded from the
        // same japanese.qm.
        if (c.reader != Reader::Scoped && c.reader != Reader::None) {
            ASSERT_TRUE(plain.load(japaneseQm));
            QApplication::installTranslator(&plain);
        }
        std::unique_ptr<QWidget> window(postureReminder());
        window->show();
        QApplication::processEvents();
        // The window has already been built with the plain translator, which is gone by the time
        // the check runs.
        if (c.reader == Reader::PlainInstalledAndRemoved) QApplication::removeTranslator(&plain);
        const std::string failures = failuresOf([&] { senzo::testing::expectTextsFit(*window, c.checkedAs); });
        // The fault list is read directly as well, so a case can check what the list itself says,
        // not only the expectation's message.
        const QString faults =
            senzo::testing::textFitFaults(*window, senzo::testing::languageOf(c.checkedAs)).join("\n");
        if (*c.failure == '\0') {
            EXPECT_EQ(failures, "");
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        } else {
            EXPECT_NE(failures.find(c.failure), std::string::npos) << failures;
        }
        // For a plain translator that is still installed, the fault list itself must name the
        // cause.
        if (c.reader == Reader::PlainAlone || c.reader == Reader::PlainBeside) {
            EXPECT_TRUE(faults.contains(c.failure)) << faults.toStdString();
        }
        // removeTranslator returns false without effect when plain was never installed. It runs
        // every time so that the local translator is not left installed when it is destroyed.
        QApplication::removeTranslator(&plain);
    }
}

// Faults planted in a translation, one at a time, fail the pop-ups' review: Chinese left on a
// Japanese button, an ellipsis a translator added, English kept from the source. The translation
// unplanted passes.
TEST_F(PopupTest, TheReviewFindsFaultsPlantedInATranslation) {
    const struct {
        const char* language;
        int index;
        const char* source;
        const char* planted;  // the translation planted in place of the shipped one; empty: none
        const char* window;
        std::function<QWidget*()> make;
        const char* fault;
    } cases[] = {
        {"japanese", 3, "", "", "PostureRemindWgt", postureReminder, ""},
        {"japanese", 3, "知道了", "知道了", "PostureRemindWgt", postureReminder, "Chinese source"},
        {"es_ES", 5, "知道了", "Entendido…", "PostureRemindWgt", postureReminder, "ends in an ellipsis its source"},
        {"es_ES", 5, "忽略", "Ignore", "ConfirmUpdateWgt", [] { return new ConfirmUpdateWgt; },
         "\"Ignore\" is English, kept from its source"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.planted);
        gLanguageIndex = c.index;
        const auto folder = senzo::testing::makeTempDir("planted");
        const std::string ts = (folder / (std::string(c.language) + ".ts")).string();
        // The shipped .ts file for the language is copied into a temporary folder, so the sources
        // stay untouched.
        std::string text = senzo::testing::readFile(std::filesystem::path(SENZO_TRANSLATION_SOURCES) / "popups" /
                                                    (std::string(c.language) + ".ts"));
        ASSERT_FALSE(text.empty());
        if (*c.planted) {
            // The regex keeps the matching source and its opening translation tag, and replaces
            // the text up to the next '<'. The source is pasted in unescaped, so it must hold no
            // regex metacharacters. ASSERT_NE proves the entry was found.
            const std::regex entry("(<source>" + std::string(c.source) + "</source>\\s*<translation>)[^<]*");
            const std::string planted = std::regex_replace(text, entry, "$1" + std::string(c.planted));
            ASSERT_NE(planted, text);
            text = planted;
        }
        ASSERT_TRUE(senzo::testing::writeFile(ts, text));
        QProcess lrelease;
        // lrelease compiles the .ts into language.qm beside it. A nonzero exit or a run longer
        // than 30 s (scaled by the test time scale) stops the case.
        lrelease.start(SENZO_LRELEASE, {"-silent", QString::fromStdString(ts), "-qm",
                                        QString::fromStdString((folder / c.language).string()) + ".qm"});
        ASSERT_TRUE(lrelease.waitForFinished(int(senzo::testing::scaled(std::chrono::milliseconds(30000)).count())) &&
                    lrelease.exitCode() == 0);

        // The translation is loaded from the temporary folder instead of the distribution's
        // languages folder.
        senzo::testing::ScopedTranslation translation(c.language, folder);
        ASSERT_TRUE(translation.loaded());
        installFontSubstitutions();
        const std::string failures = failuresOf([&] {
            // The pictures go to a review folder inside the temporary folder, so the real review
            // set is not overwritten.
            reviewWindows({{c.window, c.make}}, c.language, folder / "review");
        });
        if (*c.fault == '\0')
            EXPECT_EQ(failures, "");
        else
            EXPECT_NE(failures.find(c.fault), std::string::npos) << failures;
    }
}

// One instance runs per UI language, named by UiLanguageName.
INSTANTIATE_TEST_SUITE_P(Languages, ReviewShots, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
