// The camera consent dialog: its answers, its width per language, and that it stores nothing.
#include "popups/RequestAuthorityWgt.h"

#include "core/SettingKeys.h"
#include "core/StartupValues.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Arms the answerer for the next modal dialog with this object name before exec(), because exec()
// blocks in its own event loop until the action closes the dialog. Each call builds a fresh dialog
// on the stack, and the dialog is gone when its result code is returned.
int runWith(const std::function<void(QDialog&)>& action) {
    senzo::testing::ModalDialogAnswerer answerer;
    answerer.answerNext("RequestAuthorityWgt", action);
    RequestAuthorityWgt dialog(nullptr);
    return dialog.exec();
}

TEST(RequestAuthorityWgt, AnswersAndStoresNothing) {
    // Returns an action that finds a button inside the dialog by object name and clicks it, so
    // each expectation reads as the button the user pressed.
    auto click = [](const char* name) { return [name](QDialog& d) { d.findChild<QPushButton*>(name)->click(); }; };
    auto escape = [](QDialog& d) {
        // The key press goes straight to the dialog, and QDialog's own Escape handling turns it
        // into a reject.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &press);
    };
    EXPECT_EQ(runWith(click("btnOK")), QDialog::Accepted);
    EXPECT_EQ(runWith(click("btnLater")), QDialog::Rejected);
    EXPECT_EQ(runWith(escape), QDialog::Rejected);
    // Enter says "Later" too: the question is never agreed to by a key the user did not aim.
    auto enter = [](QDialog& d) {
        // QDialog hands Return to its default button, so this expectation holds only while btnOK
        // is not the button that takes Return.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&d, &press);
    };
    EXPECT_EQ(runWith(enter), QDialog::Rejected);
    // All four answers above, including an accepted one, leave the consent key unwritten: the
    // dialog only returns the answer.
    EXPECT_FALSE(QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).contains(SettingKeys::cameraEnabled));
}

TEST(RequestAuthorityWgt, LookAndKoreanWidth) {
    // Language indexes 0 to 5 are each tried. Index 4 needs 560 px and every other index needs
    // 544. Every dialog must also be frameless and have a translucent background.
    for (int language = 0; language < 6; ++language) {
        gLanguageIndex = language;
        RequestAuthorityWgt dialog(nullptr);
        EXPECT_EQ(dialog.minimumWidth(), language == 4 ? 560 : 544) << language;
        EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
    }
    // gLanguageIndex is global and outlives this test, so it is set back to 1 for the tests that
    // follow.
    gLanguageIndex = 1;
}

TEST(RequestAuthorityWgt, EveryLanguageTranslatesTheTexts) {
    QString english;
    for (const char* file : senzo::testing::uiLanguageFiles()) {
        SCOPED_TRACE(file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromStdString((senzo::testing::distDir() / "languages").string()) + "/" +
                                    file + ".qm"));
        // The translator must be in force while the dialog is built, because its texts are read
        // then. It is removed again before the local translator is destroyed at the end of the
        // iteration.
        QCoreApplication::installTranslator(&translator);
        RequestAuthorityWgt dialog(nullptr);
        const QString later = dialog.findChild<QPushButton*>("btnLater")->text();
        const QString title = dialog.findChild<QLabel*>("label_title")->text();
        QCoreApplication::removeTranslator(&translator);
        EXPECT_FALSE(later.isEmpty());
        // English gives the reference: its Later text is fixed, and its title is kept for the
        // comparisons in later files.
        if (std::string(file) == "en") {
            EXPECT_EQ(later, "Later");
            english = title;
        } else if (std::string(file) != "zh_CN") {
            EXPECT_NE(later, QString::fromUtf8("以后再说"));
            EXPECT_NE(title, english);
        }
    }
}

TEST(RequestAuthorityPrompt, EachRequestShowsAFreshDialog) {
    RequestAuthorityPrompt prompt;
    senzo::testing::ModalDialogAnswerer answerer;
    // The same prompt object is asked twice. Each round arms a new answer, so the second round
    // passes only if a new dialog is shown.
    for (int round = 0; round < 2; ++round) {
        answerer.answerNext("RequestAuthorityWgt", [](QDialog& d) { d.findChild<QPushButton*>("btnOK")->click(); });
        EXPECT_TRUE(prompt.askCameraConsent());
        int left = 0;
        // Counts the top-level RequestAuthorityWgt windows still alive after the call. Zero means
        // the dialog was destroyed before askCameraConsent returned.
        for (QWidget* w : QApplication::topLevelWidgets()) left += qobject_cast<RequestAuthorityWgt*>(w) != nullptr;
        EXPECT_EQ(left, 0) << "the dialog is deleted after each request";
    }
}

}  // namespace
