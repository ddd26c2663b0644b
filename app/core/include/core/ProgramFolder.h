#pragma once
// Files beside the program, for code that names files in text. The folder's name is bytes, and
// may be no text at all (a folder named in another encoding); Qt turns such bytes into U+FFFD and
// would look in a folder that does not exist. Code that takes bytes (OpenCV, the model libraries,
// program starts) uses platform::executableFolder and platform::runningProgramPath as they are.

#include <QString>
#include <QUrl>
#include <optional>
#include <string>

namespace programfolder {

// The program's folder for Qt's file functions (QFile, QTranslator, local file URLs of this
// process): its name where Qt's file names can carry it (QFile::encodeName gives its bytes back),
// else platform::executableFolderAlias() (Qt's name when the folder cannot be opened). Not for
// showing, nor for handing to another process.
QString forFiles();

// A local file as a file URL another program opens: QUrl::fromLocalFile where Qt's file names can
// carry the path, else the path's bytes percent-encoded, so the URL names that very file.
QUrl fileUrl(const std::string& path);

// The demo program folder (a folder made for trying the program on the demo camera) holds this
// file, which its build puts there; the program folder does not.
inline constexpr char kDemoFolderMark[] = "demo-folder";

// Whether the program runs from a demo program folder: kDemoFolderMark lies beside the program.
bool isDemoFolder();

// Tests: answer `demo` from now on; std::nullopt looks beside the program again. Put back by
// resetProcessValuesForTesting.
void setDemoFolderForTesting(std::optional<bool> demo);

}  // namespace programfolder
