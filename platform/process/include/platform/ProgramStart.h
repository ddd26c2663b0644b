#pragma once
// What every program of ours does first thing in main.

namespace platform {

// A write to a standard output or error whose reader has gone (a closed terminal pipe, a
// restarted journal) fails and is dropped instead of ending the program: SIGPIPE is ignored
// (children get it back at its default). And the program carries the file name in argv[0] as
// its process name (/proc/<pid>/comm, what ps and top show), also when it was started from a
// checked descriptor, where the kernel names it after the descriptor.
void beginProgram(int argc, char** argv);

}  // namespace platform
