#pragma once

#include <filesystem>

namespace senzo::testing {

// A small disk at `folder` (made when missing, with mode 0700): a file system of its own mounted there, which only
// this process and the programs it starts see (a mount namespace of the process's own). fill()
// makes it full, so that every write into it meets "No space left on device" as on a full disk;
// readOnly() remounts it read-only ("Read-only file system", also for root, whom file modes do not
// stop). Files made before stay readable. Where this process may not mount (no CAP_SYS_ADMIN)
// nothing is mounted and mounted() is false: the test skips. Unmounted when it goes; what was in
// the folder before shows again.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    void fill();
    void readOnly();

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace senzo::testing
