#pragma once
// An inotify watch on one folder that a back end keeps for a device watcher's whole life, so
// that the watcher sleeps until something in the folder changes instead of looking again every
// second. Made before the watcher's first listing, it cannot miss a change after that listing.

#include <chrono>
#include <cstdint>
#include <string>

namespace mc {

class FolderWatch {
public:
    FolderWatch(std::string folder, std::uint32_t mask);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits until something in the folder changed, wakeFd became readable or the timeout passed
    // (negative: none). Without a watch (the folder is missing, inotify refused) it waits at most
    // kUnwatchedTimeout; it returns at once when it could watch the folder again, so that the
    // caller looks at what changed meanwhile.
    void wait(int wakeFd, std::chrono::milliseconds timeout);
    // Watches another folder from now on (nothing when it is the same).
    void retarget(const std::string& folder);
    bool watching() const { return watch_ >= 0; }

    static constexpr std::chrono::milliseconds kUnwatchedTimeout{1000};

private:
    void open();
    void close();
    // Reads the pending events; true when the watch ended (folder gone or moved, queue overflow).
    bool drain();

    std::string folder_;
    std::uint32_t mask_;
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace mc
