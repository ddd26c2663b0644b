#pragma once
// What every program of ours does first thing in main.

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// A write to a standard output or error whose reader has gone (a closed terminal pipe, a
// restarted journal) fails and is dropped instead of ending the program: SIGPIPE is ignored
// (children get it back at its default). And the program carries the file name in argv[0] as
// its process name (/proc/<pid>/comm, what ps and top show), also when it was started from a
// checked descriptor, where the kernel names it after the descriptor. A program started from its
// sealed copy takes its folder back out of LD_LIBRARY_PATH and keeps that folder's descriptor from
// its own children (StartOptions::libraryFolder).
void beginProgram(int argc, char** argv);

// The process a started program of ours watches, as its starter names it: the number after the
// first "-parent" among args[first...]. Nothing when there is none; 0 when what follows is no
// process number. Compared with getppid() at the start and then periodically, it tells a
// starter that died before the program ran its first line, when the program's parent is
// already another process.
std::optional<pid_t> parentArgument(const std::vector<std::string>& args, std::size_t first);

}  // namespace platform
