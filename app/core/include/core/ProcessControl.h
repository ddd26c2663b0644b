#pragma once
// Ending and restarting the program from inside a window, where no shutdown sequence runs (the
// first-run windows, the restart after a DPI change). GUI thread.
//
// Tests install recorders in place of the process end and of the start of the new instance; the
// calls then return, so callers must not rely on them never returning.

#include <QString>
#include <QStringList>
#include <functional>

namespace processcontrol {

// Ends the process at once with the exit code: no shutdown sequence, no static destructors and no
// stack unwinding, since other threads (the capture thread during the first-run guides) may still
// use what those would destroy. Standard output is flushed first.
void exitProcess(int code);

// Starts the program's own executable detached, with no arguments, then exitProcess(0). The new
// instance outlives this one; whether it could be started is not checked.
void restartProgram();

using ExitRecorder = std::function<void(int code)>;
using StartRecorder = std::function<void(const QString& program, const QStringList& arguments)>;

// While set, these take the place of the process end and of the detached start; an empty function
// brings the real ones back.
void setExitForTesting(ExitRecorder recorder);
void setDetachedStartForTesting(StartRecorder recorder);

}  // namespace processcontrol
