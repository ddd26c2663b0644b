#pragma once
// The updater's download folder is named by the "delPath" setting, which any program of the user
// can write. Everything that reads from or deletes that folder goes through this check first.

#include <QString>

// True when name has the updater's folder-name form: a GUID in braces,
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (hex digits).
bool isUpdateFolderName(const QString& name);

// Canonical path of the existing folder `tempDir/delPath` when delPath has the updater's form,
// `tempDir/delPath` is no link and the folder is a direct child of the canonical tempDir under
// that very name; else empty.
QString updateDownloadFolder(const QString& tempDir, const QString& delPath);
