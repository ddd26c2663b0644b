#pragma once
// The V4L2 back end over a given device listing (tests use a fake sysfs tree) and given node
// calls (tests use a scripted node to inject faults).

#include "platform/mediacapture/CaptureBackend.h"

#include "platform/V4l2Devices.h"

#include <cstddef>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/types.h>

namespace mc {

// The calls the back end makes on a camera node, as the kernel answers them: -1 with errno on
// failure, MAP_FAILED from map.
class NodeIo {
public:
    virtual ~NodeIo() = default;
    // Read-write, non-blocking, close-on-exec.
    virtual int open(const std::string& path) = 0;
    virtual int close(int fd) = 0;
    // Repeated while interrupted by a signal.
    virtual int ioctl(int fd, unsigned long request, void* arg) = 0;
    virtual void* map(std::size_t length, int fd, off_t offset) = 0;
    virtual void unmap(void* address, std::size_t length) = 0;
    // The camera node among other descriptors (the stream's stop signal).
    virtual int poll(pollfd* fds, nfds_t count, int timeoutMs) = 0;
};

std::shared_ptr<NodeIo> kernelNodeIo();

std::shared_ptr<CaptureBackend> makeV4l2Backend(platform::v4l2::ListOptions options,
                                                std::shared_ptr<NodeIo> io = kernelNodeIo());

}  // namespace mc
