/*
 * Tests that ConfirmUpdateWgt reads the version and notes from an info file in a folder under the
 * temporary location, which the stored delPath setting names. An absent version, or a folder
 * outside the accepted form, falls back to the default question; an empty delPath shows nothing at
 * all. Each button hides the window and emits its own signal.
 */
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

#include "PopupsTestSupport.h"
#include "core/SettingKeys.h"
#include "popups/ConfirmUpdateWgt.h"
#include "testing/TestPaths.h"

namespace {

// A folder name in braced GUID form, which these tests treat as the accepted folder form;
// writeInfo places the info file at temp/<folder>/UpdataInfo.ini.
const QString kGuid = QStringLiteral("{0F8FAD5B-D9CB-469F-A165-70867728950E}");
// The question the window shows whenever it has read no notes.
const QString kDefault = QStringLiteral(
    "New version available, do you want to upgrade now? During the upgrade process, the program will exit.");

class ConfirmUpdate : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        ASSERT_FALSE(temp.isEmpty());
    }
    void writeInfo(const QString& folder, const std::string& text) {
        ASSERT_TRUE(senzo::testing::writeFile((temp + "/" + folder + "/UpdataInfo.ini").toStdString(), text));
    }
    void setDelPath(const QString& value) {
        // Written under the program's organisation and application keys, where the window looks up
        // delPath.
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::delPath, value);
    }
    QString text(const char* name) { return window.findChild<QLabel*>(name)->text(); }

    QString temp;
    ConfirmUpdateWgt window;
};

TEST_F(ConfirmUpdate, VersionAndNotesFromTheUpdaterFolder) {
    writeInfo(kGuid, "[Updata]\nVersion=V2.1.0\ninfoStr=\"<p>Faster start, fewer false alarms</p>\"\n");
    setDelPath(kGuid);
    window.setMode(true);
    window.showUpdateInfo();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text("labelVersion"), "V2.1.0");
    EXPECT_EQ(text("labelInfo"), "<p>Faster start, fewer false alarms</p>");
}

// With no Version key the notes are not shown either, and both version labels hide. Rewriting the
// file with a version brings them back at the next showUpdateInfo on the same window.
TEST_F(ConfirmUpdate, MissingVersionShowsTheQuestionAndNoVersion) {
    writeInfo(kGuid, "[Updata]\ninfoStr=notes without a version\n");
    setDelPath(kGuid);
    window.showUpdateInfo();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text("labelInfo"), kDefault);
    // An empty string, not whatever text the form file sets.
    EXPECT_EQ(text("labelVersion"), "");  // never the form's placeholder
    EXPECT_FALSE(window.findChild<QLabel*>("labelVersion")->isVisible());
    EXPECT_FALSE(window.findChild<QLabel*>("label")->isVisible());

    writeInfo(kGuid, "[Updata]\nVersion=V2.1.0\n");
    window.showUpdateInfo();
    EXPECT_EQ(text("labelVersion"), "V2.1.0");
    EXPECT_TRUE(window.findChild<QLabel*>("labelVersion")->isVisible());
    EXPECT_TRUE(window.findChild<QLabel*>("label")->isVisible());
}

// The first call runs with delPath never set, and the second with it set empty; neither shows the
// window.
TEST_F(ConfirmUpdate, EmptyDelPathShowsNothing) {
    writeInfo(kGuid, "[Updata]\nVersion=V2.1.0\n");
    window.showUpdateInfo();
    EXPECT_FALSE(window.isVisible());
    setDelPath(QString());
    window.showUpdateInfo();
    EXPECT_FALSE(window.isVisible());
}

// Each value must fall back to the default question and never show the planted version.
TEST_F(ConfirmUpdate, FoldersOutsideTheUpdaterFormAreNotRead) {
    // A planted file in a folder of another name, and one outside the temporary folder.
    writeInfo("planted", "[Updata]\nVersion=V6.6.6\ninfoStr=install me\n");
    const QString outside = QString::fromStdString(senzo::testing::makeTempDir("outside").string());
    ASSERT_TRUE(senzo::testing::writeFile((outside + "/UpdataInfo.ini").toStdString(), "[Updata]\nVersion=V6.6.6\n"));
    // In order: another folder name, a relative path leaving temp, a path climbing out of the GUID
    // folder, and an absolute path.
    const QString values[] = {QStringLiteral("planted"), QStringLiteral("../") + QDir(temp).relativeFilePath(outside),
                              kGuid + QStringLiteral("/../planted"), outside};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        setDelPath(value);
        // Hidden first, so each visibility check reflects this iteration's showing.
        window.hide();
        window.showUpdateInfo();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(text("labelInfo"), kDefault);
        EXPECT_NE(text("labelVersion"), "V6.6.6");
    }
}

// After both clicks, each counter equals one, which shows that each button emits only its own
// signal.
TEST_F(ConfirmUpdate, ButtonsHideAndSignalOnce) {
    int ok = 0, cancel = 0;
    QObject::connect(&window, &ConfirmUpdateWgt::sigOK, [&] { ++ok; });
    QObject::connect(&window, &ConfirmUpdateWgt::sigCancel, [&] { ++cancel; });
    window.show();
    window.findChild<QPushButton*>("btnOK")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    window.show();
    window.findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
}

}  // namespace
