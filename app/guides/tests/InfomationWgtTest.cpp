// The two message dialogs: answers, look, texts in the six languages, review pictures.
#include "guides/InfomationWgt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "core/ProcessValues.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "guides/RecordsNotSaved.h"
#include "guides/SettingsNotSaved.h"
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
        // What a run whose settings cannot be saved shows: the file in the home folder, or
        // elsewhere with a longer path.
        for (const auto& [name, file] :
             {std::pair{"InfomationWgt_settingsNotSaved", QDir::homePath() + "/.config/Torvex/TorvexSenzo.conf"},
              std::pair{"InfomationWgt_settingsNotSavedElsewhere",
                        QString("/media/usb/portable/.config/Torvex/TorvexSenzo.conf")}}) {
            std::unique_ptr<InfomationWgt> notice(settingsnotsaved::makeNotice(file));
            notice->setAttribute(Qt::WA_DeleteOnClose, false);
            notice->show();
            EXPECT_TRUE(senzo::testing::saveReviewShot(*notice, "guides", name, language.file));
        }
        // With the reason, as a full disk or a folder closed to the user gives it; the day's
        // records in the program's data folder.
        const QString config = QDir::homePath() + "/.config/Torvex";
        const QString data = QDir::homePath() + "/.config/TorvexSenzo";
        const struct {
            const char* name;
            std::function<InfomationWgt*()> make;
        } withReason[] = {
            {"InfomationWgt_settingsNotSavedDiskFull",
             [&] {
                 return settingsnotsaved::makeNotice(config + "/TorvexSenzo.conf",
                                                     config + "/TorvexSenzo.conf: No space left on device");
             }},
            {"InfomationWgt_settingsNotSavedElsewhereClosed",
             [&] {
                 return settingsnotsaved::makeNotice("/media/usb/portable/.config/Torvex/TorvexSenzo.conf",
                                                     "/media/usb/portable/.config/Torvex: Permission denied");
             }},
            {"InfomationWgt_recordsNotSavedDiskFull",
             [&] {
                 return recordsnotsaved::makeNotice(data + "/Todayrecord.json",
                                                    data + "/Todayrecord.json: No space left on device");
             }},
            {"InfomationWgt_recordsNotSavedQuota",
             [&] {
                 return recordsnotsaved::makeNotice(data + "/record.json", data + "/record.json: Disk quota exceeded");
             }},
        };
        for (const auto& shot : withReason) {
            std::unique_ptr<InfomationWgt> notice(shot.make());
            notice->setAttribute(Qt::WA_DeleteOnClose, false);
            notice->show();
            EXPECT_TRUE(senzo::testing::saveReviewShot(*notice, "guides", shot.name, language.file));
        }
    }
    gLanguageIndex = 1;
}

// Settings that cannot be saved are told once in a run, in the message dialog with the file's
// path (the home folder as "~"), shown at once without waiting for the answer and above the
// windows that come up meanwhile; a failure from before the program listens is told as it starts
// to listen. OK closes and deletes the dialog.
TEST(MessageDialogs, SettingsThatCannotBeSavedAreToldOnce) {
    const auto notices = [] {
        QList<InfomationWgt*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* info = qobject_cast<InfomationWgt*>(w); info && info->isVisible()) shown << info;
        return shown;
    };
    resetProcessValuesForTesting();
    const QString inHome = QDir::homePath() + "/.config/Torvex/TorvexSenzo.conf";
    settings().noteWriteFailure(inHome, "Permission denied");
    const QMetaObject::Connection listening = settingsnotsaved::tellTheUser();
    ASSERT_EQ(notices().size(), 1);
    QPointer<InfomationWgt> notice = notices().first();
    EXPECT_EQ(notice->findChild<QLabel*>("labelInfo")->text(),
              "Your settings cannot be saved, so changes are lost when the program closes. Settings file: "
              "~/.config/Torvex/TorvexSenzo.conf\nReason: permission denied");
    EXPECT_TRUE(notice->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(notice->isModal());
    settings().noteWriteFailure(inHome, "Permission denied");
    EXPECT_EQ(notices().size(), 1);
    notice->findChild<QPushButton*>("btnOK")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(notice.isNull());

    // A write that does not reach the file (its folder is a file) in a new run.
    resetProcessValuesForTesting();
    const QString file = QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).fileName();
    const std::filesystem::path folder = std::filesystem::path(file.toStdString()).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder\n";
    settings().setAutoStartEnabled(false);
    settings().markLaunched();
    std::filesystem::remove(folder);
    ASSERT_EQ(notices().size(), 1);
    EXPECT_TRUE(notices().first()->findChild<QLabel*>("labelInfo")->text().contains("TorvexSenzo.conf"));
    QObject::disconnect(listening);
    delete notices().first();
}

// A file that cannot be written is told with why, in the user's language where the program knows
// the system's reason (a full disk, the quota, a read-only disk, no permission), else as the
// system says it; the folder that refused is named where it is not the file itself and the reason
// does not hold for the whole disk. Every notice that names such
// a file says it (they named the file alone).
TEST(MessageDialogs, AFileThatCannotBeWrittenIsToldWithTheReasonInTheUsersLanguage) {
    const QString file = QDir::homePath() + "/.config/Torvex/TorvexSenzo.conf";
    const struct {
        const char* language;
        QString reason;
        const char* line;  // the notice's last line
    } rows[] = {
        {"en", file + ": No space left on device", "Reason: the disk is full"},
        {"zh_CN", file + ": Disk quota exceeded", "原因：磁盘配额已用完"},
        {"zh_HK", file + ": Read-only file system", "原因：磁碟為唯讀"},
        {"japanese", QDir::homePath() + "/.config: Permission denied", "原因：権限がありません（~/.config）"},
        {"en", QDir::homePath() + "/.config: Read-only file system", "Reason: the disk is read-only"},
        {"korean", file + ": Operation not permitted", "원인: 권한이 없습니다"},
        {"es_ES", file + ": No space left on device", "Motivo: el disco está lleno"},
        {"es_ES", file + ": Input/output error", "Motivo: Input/output error"},
        {"en", "its text is not in the settings format", "Reason: its text is not in the settings format"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.language) + " " + r.reason.toStdString());
        senzo::testing::ScopedTranslation translation(r.language);
        ASSERT_TRUE(translation.loaded());
        std::unique_ptr<InfomationWgt> notices[] = {
            std::unique_ptr<InfomationWgt>(settingsnotsaved::makeNotice(file, r.reason)),
            std::unique_ptr<InfomationWgt>(recordsnotsaved::makeNotice(file, r.reason)),
        };
        for (const auto& notice : notices) {
            const QStringList lines = notice->findChild<QLabel*>("labelInfo")->text().split('\n');
            EXPECT_EQ(lines.last(), QString::fromUtf8(r.line));
            EXPECT_TRUE(lines.join(' ').contains("~/.config/Torvex/TorvexSenzo.conf"));
        }
    }
    std::unique_ptr<InfomationWgt> plain(settingsnotsaved::makeNotice(file));
    EXPECT_FALSE(plain->findChild<QLabel*>("labelInfo")->text().contains('\n')) << "no reason, no line for it";
}

}  // namespace
