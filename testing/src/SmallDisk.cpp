#include "testing/SmallDisk.h"

#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace senzo::testing {
namespace {

constexpr unsigned long kMountFlags = MS_NOSUID | MS_NODEV;
constexpr char kMountOptions[] = "size=64k,mode=0700";

// The process's own mount namespace, in which mounts reach no other process; made once.
bool ownMountNamespace() {
    static const bool own =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return own;
}

}  // namespace

SmallDisk::SmallDisk(const std::filesystem::path& folder) : folder_(folder) {
    // Missing folders private, as the program makes its own.
    std::filesystem::path made;
    for (const auto& part : folder_) {
        made /= part;
        ::mkdir(made.c_str(), 0700);
    }
    mounted_ = ownMountNamespace() && ::mount("tmpfs", folder_.c_str(), "tmpfs", kMountFlags, kMountOptions) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
    if (!mounted_) return;
    const int fd = ::open((folder_ / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // Blocks, then single bytes for the rest of the last page.
    for (const std::size_t size : {std::size_t{4096}, std::size_t{1}}) {
        const std::string chunk(size, 'x');
        while (::write(fd, chunk.data(), chunk.size()) > 0 || errno == EINTR) {
        }
    }
    ::close(fd);
}

void SmallDisk::readOnly() {
    if (mounted_) ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | kMountFlags, kMountOptions);
}

}  // namespace senzo::testing
