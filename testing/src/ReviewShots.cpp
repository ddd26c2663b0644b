#include "testing/ReviewShots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "testing/TestPaths.h"
#include "testing/TextFit.h"

namespace senzo::testing {
namespace {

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

}  // namespace

ScopedTranslation::ScopedTranslation(const std::string& file) {
    auto english = std::make_unique<QTranslator>();  // the program's language 0
    if (!english->load(QString::fromStdString(translationFile(kUiLanguages[0].file).string()))) english.reset();
    translator_ = std::make_unique<ReviewTranslator>(languageOf(file), std::move(english));
    loaded_ = translator_->load(QString::fromStdString(translationFile(file).string()));
    if (loaded_) QApplication::installTranslator(translator_.get());
}

ScopedTranslation::~ScopedTranslation() {
    if (loaded_) QApplication::removeTranslator(translator_.get());
}

void expectTextsFit(const QWidget& window, const std::string& language) {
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
    EXPECT_NE(title, className);
    if (!window.objectName().isEmpty()) {
        EXPECT_NE(title, window.objectName());
    }
    if (className == kMainWindowClass) {
        EXPECT_EQ(title, kMainWindowTitle);
        return;
    }
    EXPECT_NE(title, kMainWindowTitle);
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
    QApplication::processEvents();
    expectTextsFit(widget, language);
    if (widget.isWindow() && !widget.property(kPicturedPart).toBool()) expectWindowTitle(widget, language);
    const QImage image = widget.grab().toImage();
    const auto file = dir / (name + "_" + language + ".png");
    return !image.isNull() && image.save(QString::fromStdString(file.string()));
}

void saveReviewShots(const std::vector<WindowShot>& shots, const std::string& module, const UiLanguage& language) {
    constexpr int kEnglish = 0;
    for (const WindowShot& shot : shots) {
        SCOPED_TRACE(shot.name);
        std::unique_ptr<QWidget> window(shot.make());
        window->show();
        if (language.index == kEnglish) {
            const QStringList untranslated = cjkTexts(*window);
            EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(" | ").toStdString();
        }
        EXPECT_TRUE(saveReviewShot(*window, module, shot.name, language.file));
    }
}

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
