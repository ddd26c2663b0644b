// Pictures of the download dialog, of the update failure message and of the message that nothing
// newer is offered in every language for a reviewer (build/review/update/), with checks that
// their texts fit.
#include "core/StartupValues.h"
#include "guides/InfomationWgt.h"
#include "testing/ReviewShots.h"
#include "update/PackageDownloadingWgt.h"
#include "widgets/AppFonts.h"

#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DownloadDialogReview : public ::testing::TestWithParam<senzo::testing::UiLanguage> {};

TEST_P(DownloadDialogReview, ShowsItsTextsWhole) {
    const std::string language = GetParam().file;
    gLanguageIndex = GetParam().index;
    const senzo::testing::ScopedTranslation translation(language);
    ASSERT_TRUE(translation.loaded());
    installFontSubstitutions();

    PackageDownloadingWgt dialog;
    dialog.show();
    QApplication::processEvents();
    const QLabel* info = dialog.findChild<QLabel*>("labelInfo");
    const QPushButton* cancel = dialog.findChild<QPushButton*>("btnCancel");
    EXPECT_LE(info->heightForWidth(info->width()), info->height()) << info->text().toStdString();
    EXPECT_LE(info->fontMetrics().horizontalAdvance(info->text()), info->width()) << "on one line";
    EXPECT_LE(cancel->fontMetrics().horizontalAdvance(cancel->text()) + 8, cancel->width());
    const QLabel* loading = dialog.findChild<QLabel*>("labelLoading");
    ASSERT_TRUE(loading->movie());
    EXPECT_TRUE(loading->movie()->isValid());
    EXPECT_EQ(loading->movie()->frameCount(), 12);
    EXPECT_EQ(loading->movie()->state(), QMovie::Running);
    if (language == "en") {
        EXPECT_EQ(senzo::testing::cjkTexts(dialog), QStringList());
        EXPECT_EQ(info->text(), "Downloading the update package");
    }

    // On a frame where the ring's head is off the top, as a user would catch it.
    loading->movie()->setPaused(true);
    while (loading->movie()->currentFrameNumber() < 4) ASSERT_TRUE(loading->movie()->jumpToNextFrame());
    EXPECT_TRUE(senzo::testing::saveReviewShot(dialog, "update", "PackageDownloadingWgt", language));

    // The failure the updater may report, in the information dialog.
    InfomationWgt failure;
    failure.setText(QCoreApplication::translate("VersionManager", "更新失败,错误码：%1").arg(-10));
    failure.show();
    QApplication::processEvents();
    const QLabel* text = failure.findChild<QLabel*>("labelInfo");
    EXPECT_LE(text->heightForWidth(text->width()), text->height()) << text->text().toStdString();
    if (language == "en") {
        EXPECT_EQ(text->text(), "Update failed, error code: -10");
    }
    EXPECT_TRUE(senzo::testing::saveReviewShot(failure, "update", "InfomationWgt_updateFailed", language));

    // The update button's check found nothing newer.
    InfomationWgt latest;
    latest.setText(QCoreApplication::translate("VersionManager", "Currently the latest version"));
    latest.show();
    QApplication::processEvents();
    const QLabel* latestText = latest.findChild<QLabel*>("labelInfo");
    EXPECT_LE(latestText->heightForWidth(latestText->width()), latestText->height())
        << latestText->text().toStdString();
    if (language == "en") {
        EXPECT_EQ(latestText->text(), "You have the latest version");
    }
    EXPECT_TRUE(senzo::testing::saveReviewShot(latest, "update", "InfomationWgt_latestVersion", language));
}

INSTANTIATE_TEST_SUITE_P(Languages, DownloadDialogReview, ::testing::ValuesIn(senzo::testing::kUiLanguages),
                         senzo::testing::UiLanguageName());

}  // namespace
