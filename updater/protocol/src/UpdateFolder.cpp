/*
 * Finds, checks and removes the updater's folder in the temporary location, named by a value read
 * from the application's settings. Each use goes through isUpdateFolder first: the name must be a
 * braced GUID, and the entry a real directory owned by the effective user, not a link.
 * updateDownloadFolder also requires the resolved path to sit directly in the temporary folder.
 */
#include "updater/UpdateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "updater/SharedSettings.h"

#include <sys/stat.h>
#include <unistd.h>

namespace updater {

RecordedUpdateFolder recordedUpdateFolder() {
    // An unset key yields an empty name, which isUpdateFolderName refuses.
    return {QStandardPaths::writableLocation(QStandardPaths::TempLocation),
            QSettings(QString::fromLatin1(kSettingsOrganisation), QString::fromLatin1(kSettingsApplication))
                .value(QString::fromLatin1(kDelPathKey), QString())
                .toString()};
}

bool isUpdateFolderName(const QString& name) {
    static const QRegularExpression guid(
        QStringLiteral("\\A\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}\\z"));
    // \A and \z anchor the whole string, so a prefix, a suffix or a path such as "{GUID}/x" fails.
    return guid.match(name).hasMatch();
}

bool isUpdateFolder(const QString& tempDir, const QString& delPath) {
    if (tempDir.isEmpty() || !isUpdateFolderName(delPath)) return false;
    // Checked before anything resolves the path: a link named like the folder may point
    // anywhere, a sibling in the temporary folder included, which a deletion would then empty.
    struct stat st {};
    const QByteArray path = QFile::encodeName(tempDir + QLatin1Char('/') + delPath);
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid();
}

QString updateDownloadFolder(const QString& tempDir, const QString& delPath) {
    if (!isUpdateFolder(tempDir, delPath)) return QString();
    const QString base = QFileInfo(tempDir).canonicalFilePath();
    const QString canonical = QFileInfo(tempDir + QLatin1Char('/') + delPath).canonicalFilePath();
    if (base.isEmpty() || canonical.isEmpty()) return QString();
    const QFileInfo resolved(canonical);
    // For tempDir "/tmp", the folder must resolve to "/tmp/{GUID}" after both are made canonical,
    // so a path leading elsewhere is refused.
    if (resolved.absolutePath() != base || resolved.fileName() != delPath) return QString();
    return canonical;
}

bool removeUpdateFolder(const QString& tempDir, const QString& delPath) {
    if (!isUpdateFolder(tempDir, delPath)) return false;
    return QDir(tempDir + QLatin1Char('/') + delPath).removeRecursively();
}

}  // namespace updater
