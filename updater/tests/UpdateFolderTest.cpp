/*
 * Tests for the helpers that find, check and remove the updater's download folder inside a
 * temporary folder. updateDownloadFolder must return a canonical path only for a braced GUID name
 * that is a real directory directly inside the temporary folder, and an empty string otherwise.
 * removeUpdateFolder must delete only such a folder, removing links inside it as entries instead
 * of following them. Each test builds its own tree with GUID-named links to outside and to sibling
 * folders to check the refusals.
 */
#include "updater/UpdateFolder.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "testing/TestPaths.h"

namespace {

using updater::isUpdateFolderName;
using updater::removeUpdateFolder;
using updater::updateDownloadFolder;

// The uppercase valid name. Its lowercase form is used below to show that names on disk are
// matched case-sensitively.
const QString kGuid = QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");

TEST(UpdateFolder, AcceptsOnlyAGuidFolderDirectlyInsideTheTemporaryFolder) {
    const QString temp = QString::fromStdString(senzo::testing::makeTempDir("upd").string());
    const QString outside = QString::fromStdString(senzo::testing::makeTempDir("elsewhere").string());
    ASSERT_TRUE(QDir(temp).mkpath(kGuid));
    ASSERT_TRUE(QDir(temp).mkpath(QStringLiteral("plain")));
    ASSERT_TRUE(QDir(temp).mkpath(kGuid + QStringLiteral("/{11111111-2222-3333-4444-555555555555}")));
    const QString linked = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    ASSERT_TRUE(QFile::link(outside, temp + QLatin1Char('/') + linked));
    // A link to a sibling inside the temporary folder: removing "it" would remove the sibling.
    const QString toSibling = QStringLiteral("{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}");
    ASSERT_TRUE(QFile::link(temp + QLatin1Char('/') + kGuid, temp + QLatin1Char('/') + toSibling));

    // The result is built on the canonical form of the temporary folder, not on the text passed
    // in.
    EXPECT_EQ(updateDownloadFolder(temp, kGuid), QDir(temp).canonicalPath() + QLatin1Char('/') + kGuid);
    EXPECT_EQ(updateDownloadFolder(temp + QStringLiteral("/."), kGuid.toLower()), QString())
        << "missing folder (names are case-sensitive here)";

    // Refused names: empty, non-GUID, parent-folder escapes, a nested GUID path, an absolute path,
    // a braced path, a GUID one digit short, a trailing newline, and GUID-named links to outside
    // and to a sibling.
    const QString refused[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral(".."),
        QStringLiteral("../x"),
        kGuid + QStringLiteral("/.."),
        QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}/{11111111-2222-3333-4444-555555555555}"),
        QStringLiteral("/etc"),
        QStringLiteral("{../../etc}"),
        QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C330}"),
        QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}\n"),
        linked,
        toSibling};
    for (const QString& delPath : refused) {
        SCOPED_TRACE(delPath.toStdString());
        EXPECT_EQ(updateDownloadFolder(temp, delPath), QString());
    }
    // An empty temporary folder is refused even with a valid name.
    EXPECT_EQ(updateDownloadFolder(QString(), kGuid), QString());
}

TEST(UpdateFolder, RemovesOnlyTheRealFolderAndNeverFollowsALink) {
    const QString temp = QString::fromStdString(senzo::testing::makeTempDir("upd").string());
    const std::filesystem::path outside = senzo::testing::makeTempDir("elsewhere");
    ASSERT_TRUE(senzo::testing::writeFile(outside / "keep.txt", "keep"));
    const std::filesystem::path tempPath = temp.toStdString();
    const std::filesystem::path real = tempPath / kGuid.toStdString();
    ASSERT_TRUE(senzo::testing::writeFile(real / "sub" / "TorvexSenzo_v2.1.0_update.exe", "package"));
    std::filesystem::create_directory_symlink(outside, real / "sub" / "to-outside");
    ASSERT_TRUE(senzo::testing::writeFile(tempPath / "sibling" / "keep.txt", "keep"));

    const QString toOutside = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    const QString toSibling = QStringLiteral("{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}");
    const QString toReal = QStringLiteral("{CCCCCCCC-DDDD-EEEE-FFFF-000000000000}");
    const QString aFile = QStringLiteral("{DDDDDDDD-EEEE-FFFF-0000-111111111111}");
    std::filesystem::create_directory_symlink(outside, tempPath / toOutside.toStdString());
    std::filesystem::create_directory_symlink(tempPath / "sibling", tempPath / toSibling.toStdString());
    std::filesystem::create_directory_symlink(real, tempPath / toReal.toStdString());
    ASSERT_TRUE(senzo::testing::writeFile(tempPath / aFile.toStdString(), "file"));
    // Each of these must be refused with every file left in place. The refused names include a
    // GUID-named link to the real download folder and a regular file with a GUID name.
    for (const QString& delPath : {QString(), QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("sibling"),
                                   QStringLiteral("{not-a-guid}"), toOutside, toSibling, toReal, aFile}) {
        SCOPED_TRACE(delPath.toStdString());
        EXPECT_FALSE(removeUpdateFolder(temp, delPath));
    }
    EXPECT_FALSE(removeUpdateFolder(QString(), kGuid));
    EXPECT_EQ(senzo::testing::readFile(outside / "keep.txt"), "keep");
    EXPECT_EQ(senzo::testing::readFile(tempPath / "sibling" / "keep.txt"), "keep");
    EXPECT_TRUE(std::filesystem::exists(real / "sub" / "TorvexSenzo_v2.1.0_update.exe"));

    // Only the real folder, given by its own name, is removed. A second call returns false because
    // nothing is left there.
    EXPECT_TRUE(removeUpdateFolder(temp, kGuid));
    EXPECT_FALSE(std::filesystem::exists(real));
    EXPECT_EQ(senzo::testing::readFile(outside / "keep.txt"), "keep") << "a link inside is removed, not followed";
    EXPECT_FALSE(removeUpdateFolder(temp, kGuid)) << "already gone";

    // A folder owned by another user is refused and left in place, even though its name and
    // location are valid.
    if (geteuid() == 0) {  // only root can give a folder away
        const std::filesystem::path theirs = tempPath / toReal.toStdString();
        std::filesystem::remove(theirs);
        std::filesystem::create_directories(theirs);
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        EXPECT_FALSE(removeUpdateFolder(temp, toReal));
        EXPECT_TRUE(std::filesystem::exists(theirs));
    }
}

// The name check alone accepts lowercase hex, but refuses a name without braces or with a non-hex
// character.
TEST(UpdateFolder, NameForm) {
    EXPECT_TRUE(isUpdateFolderName(QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}")));
    EXPECT_FALSE(isUpdateFolderName(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301")));
    EXPECT_FALSE(isUpdateFolderName(QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C33G1}")));
}

}  // namespace
