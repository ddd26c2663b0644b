#pragma once
// What a camera back end provides to the media-capture runtime. The back end in use is chosen
// at run time (SENZO_CAMERA_BACKEND = demo | v4l2 | auto) and the choice is logged.

#include "platform/mediacapture/MediaCapture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mc {

// Produces the frames of one source on its own thread.
class FrameStream {
public:
    virtual ~FrameStream() = default;
    using Deliver = std::function<void(FrameRef)>;
    // Begins producing; deliver is called on the stream's thread for every frame.
    virtual MediaFrameReaderStartStatus start(Deliver deliver) = 0;
    // Returns once the stream's thread has ended; deliver is never called after it.
    virtual void stop() = 0;
};

// An open group: what a MediaCapture holds.
class CaptureDevice {
public:
    virtual ~CaptureDevice() = default;
    // The capture's frame sources (may differ from the group's source list).
    virtual std::vector<SourceDescription> sources() = 0;
    // Throws PlatformError when the format cannot be set.
    virtual void setFormat(const std::string& sourceId, const FormatPtr& format) = 0;
    virtual std::unique_ptr<FrameStream> openStream(const std::string& sourceId, const std::string& subtype,
                                                    const FormatPtr& format) = 0;
    virtual void close() = 0;
};

// What a device watcher sleeps on between two listings of the groups.
class ChangeWatch {
public:
    virtual ~ChangeWatch() = default;
    // Returns when the group list may have changed, or when wakeFd became readable.
    virtual void wait(int wakeFd) = 0;
};

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    virtual std::string name() const = 0;
    virtual std::vector<GroupDescription> listGroups() = 0;
    // Opens the group; throws PlatformError with a message when it cannot (busy, failed).
    virtual std::shared_ptr<CaptureDevice> open(const GroupDescription& group) = 0;
    // Starts watching what changes the group list; made before the watcher's first listing, so
    // that no change after it goes unseen.
    virtual std::unique_ptr<ChangeWatch> watchChanges() = 0;
};

// Runs the body of one of the runtime's threads (a stream, the device watcher, a reader's
// events). An exception that escapes the body ends that thread only, with a line on standard
// error ("mediacapture: <what> ended on an unexpected error: ..."), never the process; for a
// stream that is the end of its frames, as when its camera is unplugged.
void runThreadBody(const char* what, const std::function<void()>& body);

// The back end in use; logged on standard error whenever the choice changes.
std::shared_ptr<CaptureBackend> activeBackend();

// Replaces the choice (tests); null returns to the run-time choice.
void setBackendOverride(std::shared_ptr<CaptureBackend> backend);

std::shared_ptr<CaptureBackend> makeDemoBackend();
std::shared_ptr<CaptureBackend> makeV4l2Backend();

}  // namespace mc
