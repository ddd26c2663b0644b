/*
 * Each window of a test is pictured for review in one language, checked as it is pictured, and
 * saved as a PNG under reviewDir()/module/name_language.png. ScopedTranslation installs a
 * ReviewTranslator, which passes each translation it finds, with the matching English text, to
 * noteTranslation. Reader records which translators ScopedTranslation installed. An event filter
 * set up when the application starts flags any other LanguageChange, and readerFault turns that
 * state into a refusal. saveReviewShot first lets pending events run, then applies the text-fit
 * and title checks before grabbing the widget.
 */
#include "testing/ReviewShots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "ReviewReader.h"
#include "testing/TestPaths.h"
#include "testing/TextFit.h"

namespace senzo::testing {
namespace {

// True when any character lies in 0x3000–0x9FFF, the Hangul syllables or the fullwidth forms;
// surrogate pairs are tested half by half, so characters outside the BMP never count.
bool hasCjk(const QString& text) {
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xD7AF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

}  // namespace

// Each translation it hands out is told to the text check, with the program's English for the same
// source, which an English translator beside it reads.
class ReviewTranslator : public QTranslator {
public:
    ReviewTranslator(Language language, std::unique_ptr<QTranslator> english)
        : language_(language), english_(std::move(english)) {}
    // An empty result means this file has no translation, so nothing is noted. The English text is
    // empty when the English file failed to load.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        const QString translation = QTranslator::translate(context, source, disambiguation, n);
        if (!translation.isEmpty())
            noteTranslation(QString::fromUtf8(source), translation, language_,
                            english_ ? english_->translate(context, source, disambiguation, n) : QString());
        return translation;
    }

private:
    Language language_;
    std::unique_ptr<QTranslator> english_;
};

namespace {

std::filesystem::path translationFile(const std::string& file) { return distDir() / "languages" / (file + ".qm"); }

// What the text check knows of the application's translators: the ones ScopedTranslation
// installed (the last in force) and whether anything else changed them since it last loaded one.
// The application tells of each change with a LanguageChange event to itself.
struct Reader {
    // In install order, so back() is the translator Qt searches first, the one in force.
    std::vector<std::pair<const QTranslator*, Language>> loaded;
    // Set only around ScopedTranslation's own install and remove, so the LanguageChange those
    // calls deliver is not counted as foreign.
    bool ownChange = false;
    bool foreignChange = false;
};

Reader& reader() {
    static Reader state;
    return state;
}

class TranslatorWatch : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the event still reach the application.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance() && !reader().ownChange)
            reader().foreignChange = true;
        return false;
    }
};

// From the application's start, so that a translator installed before any review is seen too.
void watchTranslators() {
    QCoreApplication* app = QCoreApplication::instance();
    // The filter is parented to the application, which owns it.
    app->installEventFilter(new TranslatorWatch(app));
}
Q_COREAPP_STARTUP_FUNCTION(watchTranslators)

}  // namespace

QString readerFault(Language language) {
    const Reader& state = reader();
    if (state.foreignChange)
        return QStringLiteral(
            "the application's translators were changed outside ScopedTranslation (installTranslator or "
            "removeTranslator) since it last loaded a language: the window's texts cannot be judged; load "
            "the language through senzo::testing::ScopedTranslation only");
    // Example: English then Japanese loaded makes back() Japanese, so checking as English returns
    // this fault.
    if (!state.loaded.empty() && state.loaded.back().second != language)
        return QStringLiteral(
                   "checked as %1 while the translation in force is %2: load the language checked "
                   "through senzo::testing::ScopedTranslation")
            .arg(languageName(language), languageName(state.loaded.back().second));
    return {};
}

ScopedTranslation::ScopedTranslation(const std::string& file, const std::filesystem::path& folder) {
    const Language language = languageOf(file);
    auto english = std::make_unique<QTranslator>();  // the program's language 0
    // Without the English file the ReviewTranslator gets null and notes an empty English text.
    if (!english->load(QString::fromStdString(translationFile(kUiLanguages[0].file).string()))) english.reset();
    translator_ = std::make_unique<ReviewTranslator>(language, std::move(english));
    // An empty folder means the languages directory of distDir().
    const std::filesystem::path qm = folder.empty() ? translationFile(file) : folder / (file + ".qm");
    loaded_ = translator_->load(QString::fromStdString(qm.string()));
    // A failed load installs nothing, and the destructor then does nothing either.
    if (!loaded_) return;
    Reader& state = reader();
    state.ownChange = true;
    QApplication::installTranslator(translator_.get());
    state.ownChange = false;
    // A load through here brings the reader back in step, clearing an earlier foreign change.
    state.foreignChange = false;
    state.loaded.emplace_back(translator_.get(), language);
}

ScopedTranslation::~ScopedTranslation() {
    if (!loaded_) return;
    Reader& state = reader();
    state.ownChange = true;
    QApplication::removeTranslator(translator_.get());
    state.ownChange = false;
    // The entry is found by identity, not taken from back(), so scopes may end in any order.
    const auto own = std::find_if(state.loaded.begin(), state.loaded.end(),
                                  [this](const auto& entry) { return entry.first == translator_.get(); });
    if (own != state.loaded.end()) state.loaded.erase(own);
}

namespace {

// A review judges a window only in the language ScopedTranslation holds in force.
void expectLoaded(const std::string& language) {
    const Reader& state = reader();
    EXPECT_TRUE(!state.loaded.empty() && state.loaded.back().second == languageOf(language))
        << "no translation into " << language
        << " is in force through senzo::testing::ScopedTranslation: a review loads its language only that way";
}

}  // namespace

void expectTextsFit(const QWidget& window, const std::string& language) {
    // A failed expectation here does not stop the fit check, and textFitFaults also returns
    // readerFault's text.
    expectLoaded(language);
    const QStringList faults = textFitFaults(window, languageOf(language));
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

void expectWindowTitle(const QWidget& window, const std::string& language) {
    static const QString kMainWindowTitle = QStringLiteral("Torvex Senzo");
    static const QString kMainWindowClass = QStringLiteral("TorvexSenzo");
    const QString title = window.windowTitle();
    const QString className = QString::fromLatin1(window.metaObject()->className());
    SCOPED_TRACE(className.toStdString() + " titled \"" + title.toStdString() + "\"");
    EXPECT_FALSE(title.trimmed().isEmpty());
    // A title equal to the class or object name counts as never set.
    EXPECT_NE(title, className);
    if (!window.objectName().isEmpty()) {
        EXPECT_NE(title, window.objectName());
    }
    // Only the main window class carries the product title, and no other window may reuse it.
    if (className == kMainWindowClass) {
        EXPECT_EQ(title, kMainWindowTitle);
        return;
    }
    EXPECT_NE(title, kMainWindowTitle);
    // A language not written with spaces needs at least one CJK character in the title, and
    // English must have none.
    if (writingOf(languageOf(language)) != Writing::Spaced) {
        EXPECT_TRUE(hasCjk(title));
    }
    if (languageOf(language) == Language::English) {
        EXPECT_FALSE(hasCjk(title));
    }
}

bool saveReviewShot(QWidget& widget, const std::string& module, const std::string& name, const std::string& language) {
    const auto dir = reviewDir() / module;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    // Runs pending layout and paint before anything is measured or grabbed.
    QApplication::processEvents();
    expectTextsFit(widget, language);
    // A part pictured alone has no title a user sees, so only real windows are title-checked.
    if (widget.isWindow() && !widget.property(kPicturedPart).toBool()) expectWindowTitle(widget, language);
    const QImage image = widget.grab().toImage();
    const auto file = dir / (name + "_" + language + ".png");
    // A failure to create the folder is ignored here and shows up as a failed save.
    return !image.isNull() && image.save(QString::fromStdString(file.string()));
}

void saveReviewShots(const std::vector<WindowShot>& shots, const std::string& module, const UiLanguage& language) {
    constexpr int kEnglish = 0;
    for (const WindowShot& shot : shots) {
        SCOPED_TRACE(shot.name);
        std::unique_ptr<QWidget> window(shot.make());
        window->show();
        // Only for the language at index 0: any CJK text left in that window was never translated.
        if (language.index == kEnglish) {
            const QStringList untranslated = cjkTexts(*window);
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
        }
        EXPECT_TRUE(saveReviewShot(*window, module, shot.name, language.file));
    }
}

// Labels, buttons and combo items count only when visible, while placeholders of text edits count
// either way.
QStringList cjkTexts(const QWidget& widget) {
    QStringList found;
    auto check = [&found](const QString& text) {
        if (hasCjk(text)) found << text;
    };
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->isVisibleTo(&widget)) check(label->text());
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&widget)) check(button->text());
    for (const QComboBox* combo : widget.findChildren<QComboBox*>())
        if (combo->isVisibleTo(&widget))
            for (int i = 0; i < combo->count(); ++i) check(combo->itemText(i));
    for (const QTextEdit* edit : widget.findChildren<QTextEdit*>()) check(edit->placeholderText());
    for (const QPlainTextEdit* edit : widget.findChildren<QPlainTextEdit*>()) check(edit->placeholderText());
    return found;
}

}  // namespace senzo::testing
