/*
 * Reads colour, depth and infrared together. Start runs three passes; each releases the last
 * capture, advances to the next source group, opens it in shared read-only mode, and starts one
 * reader per kind that has a format the renderer accepts. Frames go to the renderer keyed by the
 * frame's own kind. capture_ and the reader list are shared under mutex_. releaseCapture detaches
 * and stops every reader under the lock, and returns an action that completes once the stops have
 * finished.
 */
#include "Scenarios.h"

namespace SDKTemplate {

// renderers_ is filled only here, so frame handlers read it without taking mutex_.
Scenario1_DisplayDepthColorIR::Scenario1_DisplayDepthColorIR(void* user, FrameCallback raw, FrameCallback converted) {
    renderers_.emplace(mc::MediaFrameSourceKind::Color, FrameRenderer(user, raw, converted));
    renderers_.emplace(mc::MediaFrameSourceKind::Depth, FrameRenderer(user, raw, converted));
    renderers_.emplace(mc::MediaFrameSourceKind::Infrared, FrameRenderer(user, raw, converted));
}

Scenario1_DisplayDepthColorIR::~Scenario1_DisplayDepthColorIR() = default;

void Scenario1_DisplayDepthColorIR::Start() {
    auto self = shared_from_this();
    // Each pass is awaited before the next begins; op.get() passes a pass's error on, and the
    // outer get() throws it to the caller, ending the remaining passes.
    for (int pass = 0; pass < 3; ++pass)
        mc::runAsync([self] { self->pickNextMediaSource(); })
            .then([self](const mc::AsyncAction& op) {
                op.get();
                self->logger_.log("PickNextMediaSourceWorkerAsync finished");
            })
            .get();
}

void Scenario1_DisplayDepthColorIR::Stop() { releaseCapture().get(); }

void Scenario1_DisplayDepthColorIR::pickNextMediaSource() {
    // Without this, openGroupCapture would find capture_ still set and keep the old group.
    releaseCapture().get();
    const auto groups = mc::MediaFrameSourceGroup::FindAllAsync().get();
    if (groups.empty()) {
        logger_.log("No source groups found.");
        return;
    }
    const auto count = static_cast<std::int32_t>(groups.size());
    // groupIndex_ advances before use: with two groups the passes pick 1, 0, 1; with one group,
    // always 0.
    groupIndex_ = (groupIndex_ + 1) % count;
    const auto& group = groups[static_cast<std::size_t>(groupIndex_)];
    logger_.log("Found " + std::to_string(count) + " groups and selecting index [" + std::to_string(groupIndex_) +
                "] : " + group->DisplayName());
    if (!openGroupCapture(group)) {
        // capture_ was published before the failed initialisation, so it is cleared for the next
        // pass.
        releaseCapture().get();
        return;
    }
    std::set<mc::MediaFrameSourceKind> started;
    std::shared_ptr<mc::MediaCapture> capture;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        capture = capture_;
    }
    // The single started set across all sources means only the first source of each kind that
    // starts gets a reader.
    for (const auto& entry : capture->FrameSources()) startSourceReader(entry.second, started);
    if (started.empty()) logger_.log("No eligible sources in " + group->DisplayName() + ".");
}

bool Scenario1_DisplayDepthColorIR::openGroupCapture(const std::shared_ptr<mc::MediaFrameSourceGroup>& group) {
    auto capture = std::make_shared<mc::MediaCapture>();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // An existing capture is reused and the group is ignored; capture_ is published before
        // initialisation, so releaseCapture can clear it.
        if (capture_) return true;
        capture_ = capture;
    }
    mc::MediaCaptureInitializationSettings settings;
    settings.SourceGroup = group;
    settings.SharingMode = mc::MediaCaptureSharingMode::SharedReadOnly;
    settings.StreamingMode = mc::StreamingCaptureMode::Video;
    settings.MemoryPreference = mc::MediaCaptureMemoryPreference::Cpu;
    try {
        capture->InitializeAsync(settings).get();
    } catch (const std::exception& e) {
        logger_.log(std::string("Failed to initialize media capture: ") + e.what());
        return false;
    }
    logger_.log("MediaCapture is successfully initialized in shared mode.");
    return true;
}

void Scenario1_DisplayDepthColorIR::startSourceReader(const std::shared_ptr<mc::MediaFrameSource>& source,
                                                      std::set<mc::MediaFrameSourceKind>& started) {
    const auto kind = source->Info()->sourceKind;
    // A kind enters started only after a successful start, so after a failure a later source of
    // the same kind is still tried.
    if (started.count(kind)) return;
    mc::FormatPtr format;
    std::string subtype;
    // Takes the first supported format for which the renderer names a reader subtype; an empty
    // subtype means unusable, and a source with none gets no reader.
    for (const auto& f : source->SupportedFormats()) {
        subtype = FrameRenderer::ReaderSubtypeForKind(kind, f);
        if (!subtype.empty()) {
            format = f;
            break;
        }
    }
    if (!format) return;
    // The format is set before the reader is made, so the reader opens with it.
    source->SetFormatAsync(format).get();
    std::shared_ptr<mc::MediaCapture> capture;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        capture = capture_;
    }
    auto reader = capture->CreateFrameReaderAsync(source, subtype).get();
    std::weak_ptr<Scenario1_DisplayDepthColorIR> weak = shared_from_this();
    // A frame whose kind has no renderer is dropped, and errors from acquiring or delivering are
    // swallowed so the event thread keeps running.
    const auto token = reader->FrameArrived.add([weak](mc::MediaFrameReader& sender) {
        auto self = weak.lock();
        if (!self) return;
        try {
            if (auto frame = sender.TryAcquireLatestFrame()) {
                const auto it = self->renderers_.find(frame->SourceKind());
                if (it != self->renderers_.end()) it->second.DeliverFrame(frame);
            }
        } catch (...) {
        }
    });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before StartAsync, so releaseCapture also stops a reader whose start failed.
        readers_.emplace_back(reader, token);
    }
    const std::string name = sourceKindName(kind);
    logger_.log(name + " reader created");
    const auto status = reader->StartAsync().get();
    if (status == mc::MediaFrameReaderStartStatus::Success) {
        logger_.log("Started " + name + " reader.");
        started.insert(kind);
    } else {
        logger_.log("Unable to start " + name + "  reader. Error: " + mc::startStatusName(status));
    }
}

mc::AsyncAction Scenario1_DisplayDepthColorIR::releaseCapture() {
    std::vector<mc::AsyncAction> stops;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // With no capture there is nothing to release.
        if (!capture_) return mc::completedAction();
        for (auto& [reader, token] : readers_) {
            reader->FrameArrived.remove(token);
            stops.push_back(reader->StopAsync());
        }
        // Cleared together with capture_ under the lock, so a second call finds no capture and
        // returns at once.
        readers_.clear();
        capture_.reset();
    }
    // The stops are awaited on a worker, outside the lock; the lambda holds its own copy of the
    // list.
    return mc::runAsync([stops] {
        for (const auto& s : stops) s.get();
    });
}

}  // namespace SDKTemplate
