#include "core/ProgramFolder.h"

#include <QByteArray>
#include <QFile>
#include <optional>
#include <sys/stat.h>

#include "core/ProcessValues.h"
#include "platform/Process.h"

namespace programfolder {
namespace {

// The path as Qt names files, when that name gives its bytes back.
std::optional<QString> qtName(const std::string& path) {
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) return std::nullopt;
    return name;
}

std::optional<bool> gDemoFolderForTesting;
const ProcessValueDefaults demoFolderDefaults{gDemoFolderForTesting};

}  // namespace

QString forFiles() {
    const std::string folder = platform::executableFolder();
    if (const auto name = qtName(folder)) return *name;
    const std::string alias = platform::executableFolderAlias();
    // Without a descriptor no name reaches it; never one that would make its paths the root's.
    return QFile::decodeName(QByteArray::fromStdString(alias.empty() ? folder : alias));
}

QUrl fileUrl(const std::string& path) {
    if (const auto name = qtName(path)) return QUrl::fromLocalFile(*name);
    return QUrl::fromEncoded(QByteArrayLiteral("file://") + QByteArray::fromStdString(path).toPercentEncoding("/"),
                             QUrl::StrictMode);
}

bool isDemoFolder() {
    if (gDemoFolderForTesting) return *gDemoFolderForTesting;
    const std::string folder = platform::executableFolder();
    struct stat info {};
    return !folder.empty() && ::stat((folder + '/' + kDemoFolderMark).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void setDemoFolderForTesting(std::optional<bool> demo) { gDemoFolderForTesting = demo; }

}  // namespace programfolder
