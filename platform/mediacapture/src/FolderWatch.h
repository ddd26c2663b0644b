#pragma once
// An inotify watch on one folder. A device watcher keeps one for its whole life and sleeps in
// wait until something in the folder changes instead of looking again every second; made before
// the watcher's first listing, it cannot miss a change after that listing. Code that must not
// block asks drain instead.

#include <chrono>
#include <cstdint>
#include <string>

namespace mc {

class FolderWatch {
public:
    // `mask` is all the watch asks for (inotify_add_watch's mask).
    FolderWatch(std::string folder, std::uint32_t mask);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Waits until something in the folder changed, wakeFd became readable or the timeout passed
    // (negative: none). Without a watch (the folder is missing, inotify refused) it waits at most
    // kUnwatchedTimeout; it returns at once when it could watch the folder again, so that the
    // caller looks at what changed meanwhile.
    void wait(int wakeFd, std::chrono::milliseconds timeout);
    // Reads the pending events without blocking; true when there were any or the watch ended
    // (folder gone or moved, queue overflow), in which case the folder's name is watched again.
    bool drain();
    // Watches another folder from now on; false (nothing done) when it is the same.
    bool retarget(const std::string& folder);
    bool watching() const { return watch_ >= 0; }

    static constexpr std::chrono::milliseconds kUnwatchedTimeout{1000};

private:
    void open();
    void close();

    std::string folder_;
    std::uint32_t mask_;
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace mc
