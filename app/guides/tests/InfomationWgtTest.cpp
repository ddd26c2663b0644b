// The two message dialogs: answers, look, texts in the six languages, review pictures.
#include "guides/InfomationWgt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "core/StartupValues.h"
#include "testing/ModalDialogAnswerer.h"
#include "testing/ReviewShots.h"
#include "widgets/AppFonts.h"

namespace {

using senzo::testing::ModalDialogAnswerer;

void click(QDialog& d, const char* name) { d.findChild<QPushButton*>(name)->click(); }
void escape(QDialog& d) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &press);
}

TEST(MessageDialogs, ExecAnswersOneAfterOkAndZeroOtherwise) {
    struct Row {
        const char* what;
        std::function<QDialog*()> make;
        std::function<void(QDialog&)> answer;
        int result;
    };
    auto info = [] { return new InfomationWgt(nullptr); };
    auto confirm = [] { return new InfomationConfirmWgt(nullptr); };
    const Row rows[] = {
        {"info OK", info, [](QDialog& d) { click(d, "btnOK"); }, 1},
        {"info Escape", info, escape, 0},
        {"confirm OK", confirm, [](QDialog& d) { click(d, "btnOK"); }, 1},
        {"confirm Cancel", confirm, [](QDialog& d) { click(d, "btnCancel"); }, 0},
        {"confirm Escape", confirm, escape, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ModalDialogAnswerer answerer;
        std::unique_ptr<QDialog> dialog(r.make());
        answerer.answerNext("QDialog", r.answer);
        EXPECT_EQ(dialog->exec(), r.result);
        EXPECT_EQ(answerer.answered().size(), 1);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST(MessageDialogs, AnUnexpectedDialogIsRejectedAndListed) {
    ModalDialogAnswerer answerer;
    answerer.answerNext("InfomationConfirmWgt", QDialog::Accepted);
    InfomationWgt info(nullptr);
    EXPECT_EQ(info.exec(), 0);
    EXPECT_EQ(answerer.unexpected(), QStringList({"InfomationWgt"}));
    EXPECT_EQ(answerer.pending(), 1) << "an answer for another class is kept";
    InfomationConfirmWgt confirm(nullptr);
    EXPECT_EQ(confirm.exec(), 1);
    EXPECT_EQ(answerer.answered(), QStringList({"InfomationConfirmWgt"}));
}

TEST(MessageDialogs, LookAndText) {
    InfomationWgt info(nullptr);
    InfomationConfirmWgt confirm(nullptr);
    for (QDialog* d : {static_cast<QDialog*>(&info), static_cast<QDialog*>(&confirm)}) {
        SCOPED_TRACE(d->metaObject()->className());
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(d->windowFlags() & Qt::Dialog);
        EXPECT_TRUE(d->testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_DOUBLE_EQ(d->windowOpacity(), 1.0);
        EXPECT_FALSE(d->windowIcon().isNull());
    }
    EXPECT_EQ(info.size(), QSize(374, 187));
    EXPECT_EQ(confirm.size(), QSize(412, 210));
    EXPECT_NE(info.windowTitle(), "Torvex Senzo") << "the main window alone carries the program's title";
    EXPECT_FALSE(info.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(confirm.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(info.findChildren<QAbstractButton*>().size(), 1) << "only OK ends the information dialog";

    info.setText("one");
    confirm.setText("two");
    EXPECT_EQ(info.findChild<QLabel*>("labelInfo")->text(), "one");
    EXPECT_EQ(confirm.findChild<QLabel*>("labelInfo")->text(), "two");
}

TEST(MessageDialogs, EveryLanguageAndReviewPictures) {
    installFontSubstitutions();
    QString english;
    for (const auto& language : senzo::testing::kUiLanguages) {
        SCOPED_TRACE(language.file);
        gLanguageIndex = language.index;
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded());
        InfomationWgt info(nullptr);
        InfomationConfirmWgt confirm(nullptr);
        const QString ok = info.findChild<QPushButton*>("btnOK")->text();
        if (language.index == 0) {
            EXPECT_EQ(ok, "OK");
            english = confirm.findChild<QLabel*>("labelInfo")->text();
            EXPECT_TRUE(senzo::testing::cjkTexts(info).isEmpty());
            EXPECT_TRUE(senzo::testing::cjkTexts(confirm).isEmpty());
        } else {
            EXPECT_FALSE(ok.isEmpty());
            EXPECT_NE(confirm.findChild<QLabel*>("labelInfo")->text(), english);
        }
        info.show();
        confirm.show();
        EXPECT_TRUE(senzo::testing::saveReviewShot(info, "guides", "InfomationWgt", language.file));
        EXPECT_TRUE(senzo::testing::saveReviewShot(confirm, "guides", "InfomationConfirmWgt", language.file));
        // What the settings page shows after a refused camera consent.
        info.setText(
            QCoreApplication::translate("SettingPage", "You cannot use this feature without turning on the camera."));
        EXPECT_TRUE(senzo::testing::saveReviewShot(info, "guides", "InfomationWgt_consentRefused", language.file));
    }
    gLanguageIndex = 1;
}

}  // namespace
