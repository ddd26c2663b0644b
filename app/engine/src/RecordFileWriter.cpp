/*
 * Writes, reads and checks the JSON record files. A write goes to a private temporary file beside
 * the target, which is flushed, closed and renamed over the target before the folder is synced.
 * After a failed write the old file is still in place. Damaged files can be moved or copied aside
 * under a timestamped name. Parsing accepts only an object at the top level, duplicate keys are
 * detected with a separate scan of the raw text, and integers are read strictly.
 */
#include "engine/RecordFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSet>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recordfile {
namespace {

constexpr int kStaleTempSeconds = 60;

// The hook lives for the whole run and is empty unless setBeforeRenameHookForTesting sets it.
std::function<bool()>& beforeRenameHook() {
    static std::function<bool()> hook;
    return hook;
}

// The folder is synced so the rename itself survives a crash. A folder that cannot be opened is
// skipped silently.
void syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// mkstemp's six replaced characters.
bool isTempSuffix(const QString& suffix) {
    // Only a six-character letter-or-digit suffix counts, so other files that share the prefix are
    // left alone.
    if (suffix.size() != 6) return false;
    for (const QChar c : suffix)
        if (!(c.isDigit() || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// A run that ended during a write leaves its temporary file; one older than a minute belongs to
// no write in progress.
void removeStaleTempFiles(const QString& folder, const QString& prefix) {
    // Age is taken from the modification time in UTC. Symbolic links are never removed, even when
    // their names match.
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-kStaleTempSeconds);
    const QFileInfoList entries =
        QDir(folder).entryInfoList({prefix + "??????"}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        if (isTempSuffix(entry.fileName().mid(prefix.size())) && !entry.isSymLink() &&
            entry.lastModified().toUTC() < cutoff)
            QFile::remove(entry.absoluteFilePath());
    }
}

}  // namespace

void setBeforeRenameHookForTesting(std::function<bool()> hook) { beforeRenameHook() = std::move(hook); }

// The temporary name is the target's name with a leading dot and a trailing dot plus six
// characters, placed in the same folder, so the rename stays within one filesystem. For example,
// /d/day.json is written through /d/.day.json.XXXXXX.
bool writeAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    const QString tempPrefix = "." + target.fileName() + ".";
    removeStaleTempFiles(folder, tempPrefix);
    QByteArray tempName = QFile::encodeName(folder + "/" + tempPrefix + "XXXXXX");
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) return false;
    // A replaced file keeps its permissions; a new one stays private to the user (0600).
    struct stat existing {};
    if (::stat(QFile::encodeName(target.absoluteFilePath()).constData(), &existing) == 0)
        ::fchmod(fd, existing.st_mode & 07777);
    bool written = true;
    // Partial writes continue from where they stopped, and EINTR retries. A zero-byte write or any
    // other error ends the loop as a failure.
    for (qint64 done = 0; written && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            written = false;
    }
    written = written && ::fsync(fd) == 0;
    // close() runs even after a failed write, so the descriptor is always released.
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(tempName.constData());
        return false;
    }
    // A hook returning false makes the call fail with the temporary file left in place, as a run
    // that ended before the rename would leave it.
    if (beforeRenameHook() && !beforeRenameHook()())
        return false;  // as if the run ended here: the temporary file stays behind
    if (std::rename(tempName.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        ::unlink(tempName.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

namespace {
// The name is the path plus ".damaged-" and a local-time stamp. If that name is taken, -1, -2 and
// so on are appended until one is free.
QString asideName(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    QString aside = path + ".damaged-" + stamp;
    for (int n = 1; QFileInfo::exists(aside); ++n) aside = path + ".damaged-" + stamp + "-" + QString::number(n);
    return aside;
}
}  // namespace

// Moves the file itself, so nothing remains at the original path afterwards.
bool setAside(const QString& path) { return QFile::rename(path, asideName(path)); }

// Writes the given bytes under the aside name and leaves the original file as it is.
bool keepAside(const QString& path, const QByteArray& bytes) { return writeAtomically(asideName(path), bytes); }

bool readWhole(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    return true;
}

// A parse error or a top-level array returns false, and top is changed only on success.
bool parseObject(const QByteArray& bytes, QJsonObject& top) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    top = document.object();
    return true;
}

namespace {
// The key a string token of the text stands for, escapes resolved as the parser resolves them.
QString keyOf(const QByteArray& token) {
    // The token includes its quotes. Without a backslash the quotes are simply stripped. With one,
    // the token is parsed as a one-element array so escapes resolve as they do for the parser.
    if (!token.contains('\\')) return QString::fromUtf8(token.mid(1, token.size() - 2));
    return QJsonDocument::fromJson("[" + token + "]").array().at(0).toString();
}
}  // namespace

bool hasRepeatedKey(const QByteArray& text) {
    // One entry per open object or array; an array's holds no keys and is never asked.
    std::vector<std::optional<QSet<QString>>> open;
    bool keyNext = false;
    // Each string is skipped whole, backslash escapes included, so braces and commas inside
    // strings are never treated as structure. {"a":1,"a":2} returns true, while the same key in
    // two different objects does not.
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '{' || c == '[') {
            open.emplace_back(c == '{' ? std::optional<QSet<QString>>(QSet<QString>()) : std::nullopt);
            keyNext = c == '{';
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
            keyNext = false;
        } else if (c == ',') {
            keyNext = !open.empty() && open.back().has_value();
        } else if (c == '"') {
            int end = i + 1;
            while (end < text.size() && text.at(end) != '"') end += text.at(end) == '\\' ? 2 : 1;
            // A string counts as a key only right after the opening brace or a comma of an object.
            // A string after a colon is a value and is never added.
            if (keyNext && !open.empty() && open.back()) {
                const QString key = keyOf(text.mid(i, end - i + 1));
                if (open.back()->contains(key)) return true;
                open.back()->insert(key);
            }
            keyNext = false;
            i = end;
        }
    }
    return false;
}

// A missing key reads as 0, not as an absence. A non-number, a fraction such as 2.5, or a value
// outside int32 gives nullopt, while 3.0 gives 3.
std::optional<int32_t> readInt(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined()) return 0;
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(number);
}

}  // namespace recordfile
