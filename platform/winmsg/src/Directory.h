#pragma once
// The bus folder "<private runtime folder>/winmsg" and the files in it:
//   w-<8 hex>            one window: owner pid, thread, process token, class, title
//   p-<token>.sock       the receiving socket of one process
//   p-<token>.lock       held locked (flock) by that process for its whole life: when the lock
//                        can be taken, the process is gone and its files are stale
//   t-<token>...         files being written, renamed or linked into place when complete
//   handles, messages    the handle counter and the registered message names, each updated
//                        under an flock of its own
// The folder is private (mode 0700, the user's own), so only the user's processes write here;
// the files are still read as untrusted text.

#include "Wire.h"
#include "platform/WindowMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::winmsg::dir {

struct Folder {
    std::string path;
    std::string error;
    bool ok() const { return !path.empty(); }
};

// Resolved anew at each call from the private runtime folder; created when missing.
Folder busFolder();

// Every process that uses the bus holds its folder with a shared lock (flock on the folder) from
// its first use to its end. The last one to let go, granted the exclusive lock, removes the
// folder with everything in it; a process that then finds the folder it locked removed takes the
// new one.
struct Hold {
    std::string path;
    wire::Fd fd;
    bool ok() const { return fd.valid(); }
};

// Holds the bus folder (busFolder()); invalid with `error` set when it cannot.
Hold holdFolder(std::string& error);

// Lets go of the folder; when no other process holds it, removes it and everything in it.
void releaseFolder(Hold& hold);

struct Entry {
    Handle window = 0;
    pid_t pid = 0;
    ThreadId thread = 0;
    std::string token;
    std::string className;
    std::string title;
};

// "<pid>-<16 hex>", fresh for every time a process joins the bus.
std::string makeToken();
std::string socketPath(const std::string& folder, const std::string& token);

// Creates "p-<token>.lock" already locked; invalid on failure.
wire::Fd createProcessLock(const std::string& folder, const std::string& token);
// True while the process that made the token holds its lock.
bool tokenAlive(const std::string& folder, const std::string& token);
void removeProcessFiles(const std::string& folder, const std::string& token);

// Gives the entry a fresh handle and makes its file visible; 0 on failure (errno set).
Handle addEntry(const std::string& folder, Entry& entry);
void removeEntry(const std::string& folder, Handle window);
std::optional<Entry> readEntry(const std::string& folder, Handle window);

// Entries of live processes; files of dead ones are removed on the way.
std::vector<Entry> liveEntries(const std::string& folder);

// Removes every file of processes that are gone (at joining).
void sweep(const std::string& folder);

// The registered number of `name`, 0 with `error` set when none can be given.
std::uint32_t registerName(const std::string& folder, const std::string& name, std::string& error);

}  // namespace platform::winmsg::dir
