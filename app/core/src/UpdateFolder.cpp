#include "core/UpdateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

bool isUpdateFolderName(const QString& name) {
    static const QRegularExpression guid(QStringLiteral(
        "\\A\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}\\z"));
    return guid.match(name).hasMatch();
}

QString updateDownloadFolder(const QString& tempDir, const QString& delPath) {
    if (tempDir.isEmpty() || !isUpdateFolderName(delPath)) return QString();
    const QString base = QFileInfo(tempDir).canonicalFilePath();
    const QFileInfo folder(tempDir + QLatin1Char('/') + delPath);
    // A link named like the folder may point anywhere, a sibling included, which a later
    // deletion would then remove: only the real folder of that very name counts.
    if (folder.isSymLink()) return QString();
    const QString canonical = folder.canonicalFilePath();
    if (base.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isDir()) return QString();
    const QFileInfo resolved(canonical);
    if (resolved.absolutePath() != base || resolved.fileName() != delPath) return QString();
    return canonical;
}
