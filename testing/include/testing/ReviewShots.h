#pragma once
// Review pictures of windows (build/review/<module>/<name>_<language>.png) in the six UI
// languages, for a reviewer to open and look at.
//
//   for (const auto& language : senzo::testing::kUiLanguages) {
//       gLanguageIndex = language.index;
//       senzo::testing::ScopedTranslation translation(language.file);
//       ... build the window, show it ...
//       EXPECT_TRUE(senzo::testing::saveReviewShot(window, "settings", "SettingPage", language.file));
//   }

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "testing/TextFit.h"

class QWidget;

namespace senzo::testing {

struct UiLanguage {
    const char* file;  // languages/<file>.qm beside the program
    int index;         // the program's language index
};
// The program's languages in index order: the build's list (SENZO_LANGUAGES in app/CMakeLists.txt;
// Languages.TheReviewPicturesTakeTheBuildsLanguagesInItsOrder holds them alike).
inline constexpr UiLanguage kUiLanguages[] = {{"en", 0},       {"zh_CN", 1},  {"zh_HK", 2},
                                              {"japanese", 3}, {"korean", 4}, {"es_ES", 5}};

// Their file names, for tests that take the languages by name.
inline std::vector<const char*> uiLanguageFiles() {
    std::vector<const char*> files;
    for (const UiLanguage& language : kUiLanguages) files.push_back(language.file);
    return files;
}

// For tests parameterised by language: its name in messages, and in the test's name
// (INSTANTIATE_TEST_SUITE_P(Languages, Suite, ::testing::ValuesIn(kUiLanguages), UiLanguageName())).
inline void PrintTo(const UiLanguage& language, std::ostream* out) { *out << language.file; }
struct UiLanguageName {
    template <class ParamInfo>
    std::string operator()(const ParamInfo& info) const {
        return info.param.file;
    }
};

// Installs the program folder's translation for one language while it lives (or the one in
// `folder`: a test's planted translation), and tells the text check each translation it hands out
// with the program's English for the same source (noteTranslation).
//
// It is the only way a review loads a language: the text check (expectTextsFit, saveReviewShot,
// saveReviewShots, textFitFaults) refuses to judge a window once the application's translators were
// changed any other way (QCoreApplication::installTranslator or removeTranslator) since a
// ScopedTranslation last loaded one, or in a language other than the one in force; the review
// checks also fail with none in force. A translator the check is not told of would hide the
// rules that need the source text.
class ScopedTranslation {
public:
    explicit ScopedTranslation(const std::string& file, const std::filesystem::path& folder = {});
    ~ScopedTranslation();
    bool loaded() const { return loaded_; }

private:
    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = false;
};

// Expects every text of the window to fit, to break well, to be seen and to be in the language
// (testing/TextFit.h).
void expectTextsFit(const QWidget& window, const std::string& language);

// Set to true on a widget pictured alone that the program shows only inside a window (a chart, a
// ring): it has no title of its own to check.
inline constexpr char kPicturedPart[] = "senzoPicturedPart";

// Expects a window's title to name it for a user in the language: not empty, not its class name,
// not the main window's own title (which only the main window carries, a second instance looks
// for it), with CJK characters in Chinese, Japanese and Korean and none in English.
void expectWindowTitle(const QWidget& window, const std::string& language);

// Grabs the widget and saves the picture, after expecting its texts to fit and, for a window, its
// title to name it; false when nothing could be saved.
bool saveReviewShot(QWidget& widget, const std::string& module, const std::string& name, const std::string& language);

// One window of a module's review: its name and how to build it (the window is deleted after).
struct WindowShot {
    const char* name;
    std::function<QWidget*()> make;
};

// Builds, shows and saves each window in turn in the language (whose translation the caller has
// installed); in English it also expects no CJK text on them. Failures are test failures.
void saveReviewShots(const std::vector<WindowShot>& shots, const std::string& module, const UiLanguage& language);

// The texts of the widget's visible labels, buttons and list entries, and of its placeholders,
// that hold CJK characters: an English window should show none.
QStringList cjkTexts(const QWidget& widget);

}  // namespace senzo::testing
