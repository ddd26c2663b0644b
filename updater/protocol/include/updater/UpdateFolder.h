#pragma once
// The updater's download folder is named by the "delPath" setting, which any program of the user
// can write. Everything that reads from or deletes that folder goes through this check first.

#include <QString>

namespace updater {

// Where the updater's last download folder is recorded: the user's temporary folder (the
// location both programs take from Qt) and the "delPath" setting. Either may be empty.
struct RecordedUpdateFolder {
    QString tempDir;
    QString delPath;
};
RecordedUpdateFolder recordedUpdateFolder();

// True when name has the updater's folder-name form: a GUID in braces,
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hex digits).
bool isUpdateFolderName(const QString& name);

// True when `tempDir/delPath`, taken as it is written (no link resolved), names the updater's
// folder: delPath has the updater's form, so the folder lies directly in tempDir, and the path
// itself is a real folder of this user, not a link to one.
bool isUpdateFolder(const QString& tempDir, const QString& delPath);

// Canonical path of the existing folder `tempDir/delPath` when isUpdateFolder holds and the
// folder is a direct child of the canonical tempDir under that very name; else empty.
QString updateDownloadFolder(const QString& tempDir, const QString& delPath);

// Removes `tempDir/delPath` with everything in it when isUpdateFolder holds; links inside are
// removed, never followed. True when it was removed.
bool removeUpdateFolder(const QString& tempDir, const QString& delPath);

}  // namespace updater
