#pragma once
// Child processes. Always an argument vector (posix_spawn, or fork and execveat for a start from a
// descriptor), never a shell string; standard input is /dev/null; standard output and error share
// one pipe, the only descriptor the child inherits (besides its library folder's, below); every
// child is reaped.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

using Argv = std::vector<std::string>;

struct RunResult {
    bool started = false;          // the program could be started at all
    bool timedOut = false;         // killed at the deadline
    int exitCode = -1;             // valid when exited normally
    int termSignal = 0;            // non-zero when ended by a signal
    std::string output;            // standard output and error, at most keepBytes
    std::size_t droppedBytes = 0;  // output read past keepBytes and discarded
};

// Starts argv[0] (a path; PATH is not searched) as the leader of a process group of its own and
// reads its output until the pipe is closed or the child has ended and what it wrote is read
// (a background process it left behind may hold the pipe for ever), keeping the first keepBytes
// and draining the rest so the child never blocks on a full pipe. At the end the whole group is
// killed with SIGKILL, so nothing it started outlives it, and the child is reaped; at the
// deadline that happens at once.
RunResult runAndCollect(const Argv& argv, std::chrono::milliseconds deadline, std::size_t keepBytes);

struct StartOptions {
    // Capture standard output and error into a pipe (readFirstLine, readOnce). Otherwise both
    // go to /dev/null.
    bool captureOutput = false;
    // Start the child as the leader of a session of its own (setsid): it shares neither this
    // process's session nor its process group.
    bool newSession = false;
    // Standard error alone into a pipe, read in the background from the start so the child never
    // blocks on it, the start of what it wrote kept (errorText); standard output goes to
    // /dev/null. For a long-running child whose only words worth keeping are why it ended early.
    // captureOutput takes precedence.
    bool keepErrorText = false;
    // For a program started from a copy in memory (sealedCopy): the folder of the file it was
    // copied from, where its libraries lie. The loader finds them beside the running file, which a
    // copy has none of, so the folder goes first in the child's LD_LIBRARY_PATH. It goes there as
    // "/proc/self/fd/<n>", a descriptor of the folder the child inherits: the loader splits the
    // path at ':' and ';', which a folder's name may hold, and the descriptor holds none and stays
    // the folder that was opened. The program takes the entry out again first thing and keeps the
    // descriptor to itself (beginProgram), so its own children inherit neither. Nothing starts
    // when the folder cannot be opened.
    std::string libraryFolder;
};

// A started child that lives on until terminate() or its own end. The destructor terminates
// and reaps a child that is still running.
class ChildProcess {
public:
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Reads output until a full line (without its line end) has arrived, the child closed its
    // output, or the deadline passed. Returns nothing when no full line came in time. The child
    // runs on either way; later output is drained in the background so it never blocks.
    std::optional<std::string> readFirstLine(std::chrono::milliseconds deadline);

    // One read of at most maxBytes, waiting up to the deadline for output to arrive. Empty when
    // nothing came in time or every writer has closed the output.
    std::string readOnce(std::size_t maxBytes, std::chrono::milliseconds deadline);

    // With StartOptions::keepErrorText: what the child wrote on its standard error, every line of
    // it up to kErrorTextLimit bytes, once the child closed its standard error or the limit was
    // reached, waiting up to the deadline for that (what came by then otherwise: a process it left
    // behind may hold the pipe). A reason may run over several lines: a folder's name in it may
    // hold a line break. Nothing when nothing came.
    static constexpr std::size_t kErrorTextLimit = 4096;
    std::optional<std::string> errorText(std::chrono::milliseconds deadline);

    // Waits for the child's own end, however long it takes; the status as from waitpid, or -1
    // when it cannot be waited for.
    int wait();

    // Non-blocking check; reaps the child when it has ended.
    bool running();

    // SIGKILL and reap. Safe to call more than once.
    void terminate();

    // Waits for the child's own end up to the deadline; true when it ended (and was reaped).
    bool waitFor(std::chrono::milliseconds deadline);

    // Exit status as from waitpid once reaped, otherwise nothing.
    std::optional<int> status() const { return status_; }

private:
    friend std::unique_ptr<ChildProcess> startProcessImpl(const Argv&, int, bool, StartOptions);
    friend void letGo(std::unique_ptr<ChildProcess> child);
    ChildProcess(pid_t pid, int outFd);
    void startDrain(bool keepErrorText = false);

    pid_t pid_;
    int outFd_;
    std::optional<int> status_;
    std::string pending_;
    struct Drain;
    std::unique_ptr<Drain> drain_;
};

// Starts argv[0] (a path). Returns null when it could not be started, with errno saying why.
std::unique_ptr<ChildProcess> startProcess(const Argv& argv, StartOptions options = {});

// Starts the program behind an already open descriptor (opened O_CLOEXEC by the caller and
// checked through it) with execveat on that descriptor, so the file that was checked is exactly
// the file that runs: no name in any folder stands between the check and the start. argv[0] is
// passed to the child as its name; its process name (what ps and top show) is what the kernel
// gives a start from a descriptor, so our own programs set theirs (beginProgram). Only programs
// start this way: a script is refused (ENOEXEC), its interpreter would have to open the file
// again by name. The descriptor may be 0, 1 or 2 (a program started with a standard descriptor
// closed opens files there): it is moved above the standard streams first.
std::unique_ptr<ChildProcess> startProcessFromFd(int fd, const Argv& argv, StartOptions options = {});

// A sealed copy in memory of the regular file open as `fd` (read from its start; the file's own
// position is left alone): a memory file called `name` that nobody can write, shrink or grow any
// more, so the bytes checked through it are exactly the bytes that run from it, whatever happens
// to the file later. Close-on-exec. -1 when it cannot be made or could not be run (a system that
// forbids running memory files); `why`, when given, then says why.
int sealedCopy(int fd, const std::string& name, std::string* why = nullptr);

// A sealed copy in memory, as sealedCopy, of data that is never run: the memory file is made
// unrunnable where the kernel knows how. -1 when it cannot be made or `fd` holds more than
// `maxBytes` (refused before more than that is copied); `why`, when given, then says why.
int sealedDataCopy(int fd, const std::string& name, std::uint64_t maxBytes, std::string* why = nullptr);

// A child's standard descriptors are set up before its program starts, replacing whatever the
// parent had under 0, 1 and 2. A descriptor the child must still reach is therefore moved above
// them first: returns `fd` when it is 3 or above (or negative), else a close-on-exec copy at 3 or
// above that the caller closes (-1 when none can be made).
int aboveStandardStreams(int fd);

// Lets a started child go: it is never killed, its output pipe is closed, and once it ends it is
// reaped in the background by a wait on its own pid, so it leaves no zombie. It stays a direct
// child of this process (no double fork); no handle of it is kept.
void letGo(std::unique_ptr<ChildProcess> child);

// A descriptor that becomes readable once the process `pid` has ended (a pidfd, close-on-exec;
// the caller closes it), or -1 where the system cannot tell. The pid must still name that process
// when this is called: a child not reaped yet, or the parent of a process whose parent is alive.
int openProcessEnd(pid_t pid);

// Takes a descriptor of openProcessEnd (and closes it): the process it names is killed
// (SIGKILL) unless it has ended within `grace`. Returns at once; the wait runs on a thread of its
// own (where none can be made, the process is killed at once). Reaping stays with its parent.
void killUnlessEndedWithin(int processEnd, std::chrono::milliseconds grace);

// The folder holding the given loaded object (shared library or executable), found through the
// dynamic loader; empty when unknown. Pass the address of any function of that object.
std::string folderOfLoadedObject(const void* addressInObject);

// The running program's file: /proc/self/exe, or, for a program started from its sealed copy
// (whose /proc/self/exe names the memory file), the file it was copied from as argv[0] names it
// (an absolute path with the copy's name). Empty when neither can be told.
std::string runningProgramPath();

// True when the running program was started from a copy in memory (sealedCopy).
bool runningFromMemoryCopy();

// The folder of the running program's file (runningProgramPath).
std::string executableFolder();

// Another name of executableFolder(), in ASCII: "/proc/self/fd/<n>" of a descriptor of that folder
// (O_PATH, close-on-exec, above the standard streams), opened at the first call and kept for the
// life of the process. For code that names files only in text that is its own encoding (Qt turns
// bytes that are not UTF-8 into U+FFFD): it reaches the folder's files whatever bytes its name
// has. Only this process can use it, and it is no name to show. Empty when the folder cannot be
// opened.
std::string executableFolderAlias();

}  // namespace platform
