/*
 * Implements the capture API on top of a CaptureBackend. Groups are listed from the backend. A
 * DeviceWatcher thread compares each listing with the previous one and fires Added, Removed and
 * Updated. MediaCapture opens a group's device and builds a MediaFrameSource for each device
 * source. A MediaFrameReader keeps only the stream's latest frame and turns its callbacks into
 * FrameArrived events on a thread of its own. Several asynchronous calls report failure by
 * throwing PlatformError inside their runAsync body. A frame's bitmap is made lazily when a reader
 * acquires the frame.
 */
#include "platform/mediacapture/MediaCapture.h"

#include "platform/LogText.h"
#include "platform/mediacapture/CaptureBackend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <map>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace mc {

const char* startStatusName(MediaFrameReaderStartStatus status) {
    switch (status) {
    case MediaFrameReaderStartStatus::Success: return "Success";
    case MediaFrameReaderStartStatus::UnknownFailure: return "UnknownFailure";
    case MediaFrameReaderStartStatus::DeviceNotAvailable: return "DeviceNotAvailable";
    case MediaFrameReaderStartStatus::OutputFormatNotSupported: return "OutputFormatNotSupported";
    case MediaFrameReaderStartStatus::ExclusiveControlNotAvailable: return "ExclusiveControlNotAvailable";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an
    // out-of-range integer.
    return "UnknownFailure";
}

std::optional<MediaFrameReaderStartStatus> startStatusFromName(const std::string& name) {
    // Tries the underlying values 0 through 4 and compares each one's name ignoring case. So
    // "success" gives Success, and an unlisted name gives nullopt.
    for (int v = 0; v <= 4; ++v) {
        const auto status = static_cast<MediaFrameReaderStartStatus>(v);
        if (equalsIgnoreCase(name, startStatusName(status))) return status;
    }
    return std::nullopt;
}

// Catches anything a thread body throws, so it never escapes a std::thread into std::terminate.
// The error is only written to stderr, and the thread then ends.
void runThreadBody(const char* what, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mediacapture: %s ended on an unexpected error: %s\n", what,
                     platform::shownText(e.what()).c_str());
    } catch (...) {
        std::fprintf(stderr, "mediacapture: %s ended on an unexpected error\n", what);
    }
}

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
    // Compares lengths first, then bytes folded with tolower through unsigned char, which keeps
    // negative char values out of tolower. Only single-byte case folding is done.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// ---- groups ----

std::shared_ptr<MediaFrameSourceGroup> MediaFrameSourceGroup::create(std::shared_ptr<CaptureBackend> backend,
                                                                     GroupDescription description) {
    // The group exists before its infos, so each info can point back to it through its group
    // field.
    auto group = std::make_shared<MediaFrameSourceGroup>();
    group->backend_ = std::move(backend);
    group->description_ = std::move(description);
    for (const SourceDescription& s : group->description_.sources) {
        auto info = std::make_shared<MediaFrameSourceInfo>();
        info->id = s.id;
        info->sourceKind = s.kind;
        info->mediaStreamType = s.streamType;
        info->group = group;
        group->infos_.push_back(std::move(info));
    }
    return group;
}

AsyncOp<std::vector<std::shared_ptr<MediaFrameSourceGroup>>> MediaFrameSourceGroup::FindAllAsync() {
    return runAsync([] {
        auto backend = activeBackend();
        std::vector<std::shared_ptr<MediaFrameSourceGroup>> groups;
        // Each call lists the backend afresh, and every group keeps the backend that listed it.
        for (auto& d : backend->listGroups()) groups.push_back(create(backend, std::move(d)));
        return groups;
    });
}

AsyncOp<std::shared_ptr<MediaFrameSourceGroup>> MediaFrameSourceGroup::FromIdAsync(const std::string& id) {
    return runAsync([id]() -> std::shared_ptr<MediaFrameSourceGroup> {
        auto backend = activeBackend();
        for (auto& d : backend->listGroups())
            if (d.id == id) return create(backend, std::move(d));
        // An id missing from the current listing gives a null group, not an error.
        return nullptr;
    });
}

std::string MediaFrameSourceGroup::GetDeviceSelector() { return "senzo:camera-source-groups"; }

// ---- device watcher ----

namespace DeviceInformationStatics {
std::shared_ptr<DeviceWatcher> CreateWatcher(const std::string& /*selector*/) {
    // The selector is ignored: every watcher follows the active backend's groups.
    return std::make_shared<DeviceWatcher>(activeBackend());
}
}  // namespace DeviceInformationStatics

DeviceWatcher::DeviceWatcher(std::shared_ptr<CaptureBackend> backend) : backend_(std::move(backend)) {}

DeviceWatcher::~DeviceWatcher() { Stop(); }

void DeviceWatcher::Start() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Start on a running watcher does nothing. After Stop has swapped thread_ out, the watcher can
    // start again with a fresh eventfd.
    if (thread_.joinable()) return;
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    stopping_ = false;
    // The thread holds a shared_ptr to the watcher, so Start requires shared_ptr ownership, and
    // the watcher lives at least until run returns.
    thread_ = std::thread([self = shared_from_this()] { runThreadBody("the device watcher", [&] { self->run(); }); });
}

void DeviceWatcher::Stop() {
    std::thread thread;
    int fd = -1;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The thread and descriptor are taken out under the lock, so a concurrent Start sees a
        // stopped watcher. The wake-up and join happen outside the lock.
        stopping_ = true;
        thread.swap(thread_);
        fd = wakeFd_;
        wakeFd_ = -1;
    }
    if (fd >= 0) {
        const std::uint64_t one = 1;
        // Writing 1 makes the eventfd readable. That wakes changes->wait, so run sees stopping_
        // set.
        [[maybe_unused]] auto n = ::write(fd, &one, sizeof one);
    }
    if (thread.joinable()) {
        // Stop called from a handler on the watcher thread cannot join itself. Detaching lets run
        // finish once the handler returns.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
    if (fd >= 0) ::close(fd);
}

namespace {
// Two listings count as the same device when this string is equal: the display name plus each
// source's id and kind, e.g. "Cam|a:0|b:1". Changes to any other field of a source do not fire
// Updated.
std::string signature(const GroupDescription& d) {
    std::string s = d.displayName;
    for (const auto& src : d.sources) s += "|" + src.id + ":" + std::to_string(static_cast<int>(src.kind));
    return s;
}
}  // namespace

void DeviceWatcher::run() {
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The descriptor is copied once under the lock, because Stop clears wakeFd_ and only
        // closes its own copy after the join.
        fd = wakeFd_;
    }
    const auto changes = backend_->watchChanges();
    std::map<std::string, std::string> known;  // id -> signature
    while (!stopping_) {
        std::vector<GroupDescription> now;
        try {
            // A throwing backend counts as an empty listing. Every known group is then reported
            // Removed, and comes back as Added on the next successful listing.
            now = backend_->listGroups();
        } catch (...) {
        }
        std::map<std::string, std::string> current;
        for (const auto& d : now) current.emplace(d.id, signature(d));
        // Removals fire before additions and updates. stopping_ is checked before each event, so a
        // Stop from a handler cuts the remaining events short.
        for (const auto& [id, sig] : known)
            if (!current.count(id) && !stopping_) Removed.fire(DeviceInformationUpdate{id});
        for (const auto& d : now) {
            if (stopping_) break;
            auto it = known.find(d.id);
            if (it == known.end())
                Added.fire(DeviceInformation{d.id, d.displayName});
            else if (it->second != current[d.id])
                Updated.fire(DeviceInformationUpdate{d.id});
        }
        // The first pass starts with known empty, so every group present at start fires Added.
        known.swap(current);
        if (stopping_) break;
        // Blocks until the backend reports a change or Stop writes the eventfd. The read then
        // resets the eventfd counter; with nothing written, the non-blocking read just fails.
        changes->wait(fd);
        std::uint64_t value;
        [[maybe_unused]] auto n = ::read(fd, &value, sizeof value);
    }
}

// ---- frame sources ----

std::shared_ptr<MediaFrameSource> FrameSourceMap::Lookup(const std::string& id) const {
    // Linear search in insertion order; with a duplicate id, the first entry wins.
    for (const auto& e : entries_)
        if (e.first == id) return e.second;
    return nullptr;
}

void FrameSourceMap::insert(std::string id, std::shared_ptr<MediaFrameSource> source) {
    // Duplicate ids are not rejected.
    entries_.emplace_back(std::move(id), std::move(source));
}

MediaFrameSource::MediaFrameSource(std::weak_ptr<MediaCapture> capture, std::shared_ptr<MediaFrameSourceInfo> info,
                                   std::vector<FormatPtr> formats, FormatPtr current)
    : capture_(std::move(capture)),
      info_(std::move(info)),
      formats_(std::move(formats)),
      current_(std::move(current)) {}

FormatPtr MediaFrameSource::CurrentFormat() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return current_;
}

AsyncAction MediaFrameSource::SetFormatAsync(FormatPtr format) {
    // The task keeps the source alive, but it reaches the capture only through a weak pointer, so
    // a destroyed or closed capture fails the call.
    auto self = shared_from_this();
    return runAsync([self, format] {
        auto owner = self->capture_.lock();
        auto device = owner ? owner->device() : nullptr;
        if (!device) throw PlatformError("The capture has been closed.");
        if (!format) throw PlatformError("No format given.");
        // The device is changed first; current_ is updated only if setFormat returns without
        // throwing.
        device->setFormat(self->info_->id, format);
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->current_ = format;
    });
}

// ---- frames ----

bool VideoMediaFrame::make() const {
    std::lock_guard<std::mutex> lock(makeMutex_);
    if (maker_) {
        // maker_ is cleared before it runs, so this maker runs once. A throw or a null bitmap
        // leaves unmade_ true, and every later call returns false.
        const BitmapMaker maker = std::exchange(maker_, nullptr);
        unmade_ = true;
        try {
            bitmap_ = maker();
        } catch (const std::exception&) {
            bitmap_.reset();
        }
        unmade_ = !bitmap_;
    }
    return !unmade_;
}

// ---- frame reader ----

struct MediaFrameReader::Core {
    std::mutex mutex;
    std::condition_variable wake;
    // Only the newest frame is kept; a frame not acquired before the next one arrives is dropped.
    FrameRef latest;
    // Coalesces wake-ups: several frames arriving before the event thread runs fire a single
    // FrameArrived.
    bool pending = false;
    bool stopping = false;
    std::thread thread;
};

// Core has its own shared_ptr, so the stream callback and the event thread share it independently
// of the reader object.
MediaFrameReader::MediaFrameReader(std::shared_ptr<MediaFrameSource> source, std::string subtype,
                                   std::unique_ptr<FrameStream> stream)
    : source_(std::move(source)),
      subtype_(std::move(subtype)),
      stream_(std::move(stream)),
      core_(std::make_shared<Core>()) {}

MediaFrameReader::~MediaFrameReader() { stopNow(); }

AsyncOp<MediaFrameReaderStartStatus> MediaFrameReader::StartAsync() {
    auto self = shared_from_this();
    return runAsync([self] {
        std::lock_guard<std::mutex> guard(self->startStop_);
        // Starting twice does no harm: a started reader reports Success without making a second
        // thread.
        if (self->started_) return MediaFrameReaderStartStatus::Success;
        // A reader built without a stream cannot start.
        if (!self->stream_) return MediaFrameReaderStartStatus::DeviceNotAvailable;
        auto core = self->core_;
        {
            std::lock_guard<std::mutex> lock(core->mutex);
            // Resets the state before the thread starts, so a restart after stopNow does not see
            // the old stopping flag or frame.
            core->stopping = false;
            core->pending = false;
            core->latest.reset();
        }
        // The event thread holds the reader only weakly, so it never keeps the reader alive; once
        // the reader is gone, the loop ends.
        core->thread = std::thread([core, weak = std::weak_ptr<MediaFrameReader>(self)] {
            runThreadBody("a frame reader's events", [&] {
                for (;;) {
                    {
                        std::unique_lock<std::mutex> lock(core->mutex);
                        core->wake.wait(lock, [&] { return core->pending || core->stopping; });
                        if (core->stopping) return;
                        // pending is cleared and FrameArrived fires outside the lock, so a handler
                        // can call TryAcquireLatestFrame, which takes the same mutex.
                        core->pending = false;
                    }
                    if (auto reader = weak.lock())
                        reader->FrameArrived.fire(*reader);
                    else
                        return;
                }
            });
        });
        // Each delivered frame replaces latest. Once stopping is set, late callbacks are dropped.
        const auto status = self->stream_->start([core](FrameRef frame) {
            {
                std::lock_guard<std::mutex> lock(core->mutex);
                if (core->stopping) return;
                core->latest = std::move(frame);
                core->pending = true;
            }
            core->wake.notify_one();
        });
        // On failure, the already running event thread is told to stop and is joined, and started_
        // stays false.
        if (status == MediaFrameReaderStartStatus::Success) {
            self->started_ = true;
        } else {
            {
                std::lock_guard<std::mutex> lock(core->mutex);
                core->stopping = true;
            }
            core->wake.notify_one();
            core->thread.join();
        }
        return status;
    });
}

void MediaFrameReader::stopNow() {
    std::lock_guard<std::mutex> guard(startStop_);
    if (!started_) return;
    started_ = false;
    // The stream is stopped first. latest is then cleared under the lock, and the callback's
    // stopping check drops any frame still in flight.
    stream_->stop();
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        core_->stopping = true;
        core_->latest.reset();
    }
    core_->wake.notify_one();
    if (core_->thread.joinable()) {
        // Torn down from inside its own handler: the loop ends by itself once it returns.
        if (core_->thread.get_id() == std::this_thread::get_id())
            core_->thread.detach();
        else
            core_->thread.join();
    }
}

AsyncAction MediaFrameReader::StopAsync() {
    auto self = shared_from_this();
    return runAsync([self] { self->stopNow(); });
}

FrameRef MediaFrameReader::TryAcquireLatestFrame() {
    FrameRef frame;
    {
        std::lock_guard<std::mutex> lock(core_->mutex);
        // Taking the frame empties latest, so one frame is handed to at most one caller. A video
        // frame whose bitmap cannot be made yields null.
        frame = std::exchange(core_->latest, nullptr);
    }
    // Made outside the lock: the stream goes on delivering meanwhile.
    if (frame && frame->VideoFrame() && !frame->VideoFrame()->make()) return nullptr;
    return frame;
}

// ---- capture ----

MediaCapture::~MediaCapture() { Close(); }

AsyncAction MediaCapture::InitializeAsync(MediaCaptureInitializationSettings settings) {
    auto self = shared_from_this();
    return runAsync([self, settings] {
        // Initialization fails outright without a source group or when the backend returns no
        // device.
        if (!settings.SourceGroup) throw PlatformError("No source group was given.");
        const auto& group = settings.SourceGroup;
        auto device = group->backend()->open(group->description());
        if (!device) throw PlatformError("The device could not be opened.");
        FrameSourceMap map;
        for (const SourceDescription& s : device->sources()) {
            std::shared_ptr<MediaFrameSourceInfo> info;
            // Group infos are reused by id, with the last match winning. A device source the group
            // does not list gets a fresh info linked to the group.
            for (const auto& i : group->SourceInfos())
                if (i->id == s.id) info = i;
            if (!info) {
                info = std::make_shared<MediaFrameSourceInfo>();
                info->id = s.id;
                info->sourceKind = s.kind;
                info->mediaStreamType = s.streamType;
                info->group = group;
            }
            // An out-of-range current index gives a null current format, e.g. index 3 with two
            // formats.
            FormatPtr current = s.current < s.formats.size() ? s.formats[s.current] : nullptr;
            map.insert(s.id, std::make_shared<MediaFrameSource>(self, info, s.formats, current));
        }
        // Device and sources are published together, after all the work is done, so a throw
        // earlier leaves the capture unchanged.
        std::lock_guard<std::mutex> lock(self->mutex_);
        self->device_ = std::move(device);
        self->sources_ = std::move(map);
    });
}

// Returns a copy, so a later Close does not empty a map the caller already holds.
FrameSourceMap MediaCapture::FrameSources() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sources_;
}

std::shared_ptr<CaptureDevice> MediaCapture::device() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device_;
}

AsyncOp<std::shared_ptr<MediaFrameReader>> MediaCapture::CreateFrameReaderAsync(
    std::shared_ptr<MediaFrameSource> source, std::string subtype) {
    auto self = shared_from_this();
    return runAsync([self, source, subtype] {
        auto device = self->device();
        if (!device || !source) throw PlatformError("The capture is not initialized.");
        // The stream opens with the source's format as of this call.
        auto stream = device->openStream(source->Info()->id, subtype, source->CurrentFormat());
        return std::make_shared<MediaFrameReader>(source, subtype, std::move(stream));
    });
}

void MediaCapture::Close() {
    std::shared_ptr<CaptureDevice> device;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The device is swapped out under the lock and closed outside it. A second Close finds
        // device_ null and does nothing.
        device.swap(device_);
        sources_ = FrameSourceMap{};
    }
    if (device) device->close();
}

}  // namespace mc
