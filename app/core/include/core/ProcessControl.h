#pragma once
// Ending and restarting the program from inside a window: at once where no shutdown sequence runs
// (the first-run windows, the start page's restart after a DPI change), or as exit() does after the
// main window's shutdown sequence. GUI thread.
//
// Tests install recorders in place of the process end and of the start of the new instance; the
// calls then return, so callers must not rely on them never returning.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace processcontrol {

enum class ProcessEnd {
    // No static destructors and no stack unwinding, since other threads (the capture thread during
    // the first-run guides) may still use what those would destroy. Standard output is flushed,
    // and what this process made in the runtime folder is removed (quick_exit).
    Immediate,
    // As exit() does: static destructors run, the stack is not unwound. For the end after the
    // shutdown sequence, which has stopped every thread of the program.
    AfterShutdown,
};

// Ends the process with the exit code.
void exitProcess(int code, ProcessEnd how = ProcessEnd::Immediate);

// Releases the single-instance lock and leaves the window-message layer, so that the new instance
// passes its single-instance test and finds no window of this one; then starts the program's own
// executable (platform::runningProgramPath, the file system's bytes) detached with the arguments
// (an argument vector, no shell), and ends with
// exitProcess(0, how). The new instance outlives this one; whether it could be started is not
// checked.
void restartProgram(ProcessEnd how, const QStringList& arguments);
// The same with the restart arguments set at start-up (none until they are set).
void restartProgram(ProcessEnd how = ProcessEnd::Immediate);

// What the start-up was told that a new instance must be told again (core/StartSwitches.h).
void setRestartArguments(const QStringList& arguments);
QStringList restartArguments();

using ExitRecorder = std::function<void(int code, ProcessEnd how)>;
using StartRecorder = std::function<void(const std::string& program, const QStringList& arguments)>;

// While set, these take the place of the process end and of the detached start; an empty function
// brings the real ones back.
void setExitForTesting(ExitRecorder recorder);
void setDetachedStartForTesting(StartRecorder recorder);

}  // namespace processcontrol
