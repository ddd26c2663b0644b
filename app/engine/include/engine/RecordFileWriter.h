#pragma once
// Writing the record files so that a crash or a full disk never leaves a half-written file, and
// keeping damaged files aside instead of overwriting them.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace recordfile {

// Writes the bytes to a temporary file in the target's folder, syncs it and renames it over
// the target. On any failure the target is untouched and false is returned. Temporary files of
// the same target older than a minute (left by a run that ended mid-write) are removed first.
bool writeAtomically(const QString& path, const QByteArray& bytes);

// Renames the file to "<name>.damaged-<yyyyMMdd-HHmmss>[-n]" beside it; returns false when it
// could not be moved (the file is then still in place).
bool setAside(const QString& path);
// Writes the bytes, atomically, under the name setAside would give the file; the file itself
// stays. Returns false when nothing could be written.
bool keepAside(const QString& path, const QByteArray& bytes);

// Reads a whole file; false when it cannot be opened.
bool readWhole(const QString& path, QByteArray& bytes);

// Parses JSON text; false on a parse error or a top level that is no object (no file of ours).
bool parseObject(const QByteArray& bytes, QJsonObject& top);

// Whether an object anywhere in the JSON text holds one key twice (also spelt apart, "A" and
// "\u0041"). A parsed document keeps only the last of them, so the others are lost at the next
// write: only the text shows them. Meant for text that parses.
bool hasRepeatedKey(const QByteArray& text);

// The member as a 32-bit integer; 0 when it is missing, nothing when it holds anything else than
// a whole number in range (1.5, "7", 1e12: damage, which no caller may read as 0).
std::optional<int32_t> readInt(const QJsonObject& object, const char* key);

// Tests only: called after the temporary file is complete and before the rename; returning false
// stops there as an interrupted run would (the temporary file is left behind).
void setBeforeRenameHookForTesting(std::function<bool()> hook);

}  // namespace recordfile
