/*
 * Checks which folder updateDownloadFolder accepts for removal. It accepts only an existing folder
 * with a braced GUID name that sits directly in the given temporary folder, and returns it under
 * that folder's canonical path. Empty, relative, nested, malformed or linked names yield an empty
 * string, as does an empty temporary folder. isUpdateFolderName is checked on its own for braces
 * and hex digits.
 */
#include "core/UpdateFolder.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>

#include "testing/TestPaths.h"

namespace {

const QString kGuid = QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}");

TEST(UpdateFolder, AcceptsOnlyAGuidFolderDirectlyInsideTheTemporaryFolder) {
    const QString temp = QString::fromStdString(senzo::testing::makeTempDir("upd").string());
    const QString outside = QString::fromStdString(senzo::testing::makeTempDir("elsewhere").string());
    ASSERT_TRUE(QDir(temp).mkpath(kGuid));
    ASSERT_TRUE(QDir(temp).mkpath(QStringLiteral("plain")));
    ASSERT_TRUE(QDir(temp).mkpath(kGuid + QStringLiteral("/{11111111-2222-3333-4444-555555555555}")));
    const QString linked = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");
    // This GUID-named link points to a folder outside the temporary folder, and it must be refused
    // even though its name is valid.
    ASSERT_TRUE(QFile::link(outside, temp + QLatin1Char('/') + linked));
    // A link to a sibling inside the temporary folder: removing "it" would remove the sibling.
    const QString toSibling = QStringLiteral("{BBBBBBBB-CCCC-DDDD-EEEE-FFFFFFFFFFFF}");
    ASSERT_TRUE(QFile::link(temp + QLatin1Char('/') + kGuid, temp + QLatin1Char('/') + toSibling));

    EXPECT_EQ(updateDownloadFolder(temp, kGuid), QDir(temp).canonicalPath() + QLatin1Char('/') + kGuid);
    // "/." still names the same base folder; the lowercase name fails only because no folder of
    // that exact name exists.
    EXPECT_EQ(updateDownloadFolder(temp + QStringLiteral("/."), kGuid.toLower()), QString())
        << "missing folder (names are case-sensitive here)";

    const QString refused[] = {
        QString(), QStringLiteral("plain"), QStringLiteral(".."), QStringLiteral("../x"), kGuid + QStringLiteral("/.."),
        QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}/{11111111-2222-3333-4444-555555555555}"),
        QStringLiteral("/etc"), QStringLiteral("{../../etc}"), QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C330}"),
        QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C3301}\n"), linked, toSibling};
    for (const QString& delPath : refused) {
        SCOPED_TRACE(delPath.toStdString());
        EXPECT_EQ(updateDownloadFolder(temp, delPath), QString());
    }
    EXPECT_EQ(updateDownloadFolder(QString(), kGuid), QString());
}

TEST(UpdateFolder, NameForm) {
    // Lowercase hex passes as a name form, although the folder lookup above is case-sensitive.
    EXPECT_TRUE(isUpdateFolderName(QStringLiteral("{3f2504e0-4f89-11d3-9a0c-0305e82c3301}")));
    EXPECT_FALSE(isUpdateFolderName(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301")));
    EXPECT_FALSE(isUpdateFolderName(QStringLiteral("{3F2504E0-4F89-11D3-9A0C-0305E82C33G1}")));
}

}  // namespace
