/*
 * Reads one source picked through the caller's choosers. Start creates the watched group list, and
 * openCaptureBegin picks a group and begins initialising a capture. On success, selectSource picks
 * a source, createReader makes a reader whose subtype comes from the renderer, and startReader
 * starts it. Last, the format chooser's pick is applied if it differs from the current format.
 * Each step copies shared members under mutex_ and works on the copies outside it. A chooser index
 * out of range throws StartAborted, which ends the sequence at that step and reaches Start's
 * caller. Stop appends halt and close to chain_, so overlapping stops run in order.
 */
#include "Scenarios.h"

namespace SDKTemplate {
namespace {

// The index the caller's chooser picks from the models, or fallback without a chooser.
template <typename Chooser, typename Models, typename MakeEntry>
std::int32_t choose(Chooser chooser, void* user, const Models& models, MakeEntry makeEntry, std::int32_t fallback) {
    // Without a chooser no entries are built; callers pass 0 for groups and sources, and -1,
    // meaning keep the current one, for formats.
    if (!chooser) return fallback;
    // front() here sits in an unevaluated decltype, so an empty list is not read.
    std::vector<decltype(makeEntry(*models.front()))> entries;
    entries.reserve(models.size());
    for (const auto& m : models) entries.push_back(makeEntry(*m));
    // An empty list reaches the chooser as a null pointer with count 0; the answer is checked only
    // by at().
    return chooser(user, entries.empty() ? nullptr : entries.data(), entries.size());
}

template <typename Models>
const auto& at(const Models& models, std::int32_t index) {
    // With one group, answers of 5 or -1 both throw.
    if (index < 0 || static_cast<std::size_t>(index) >= models.size()) throw StartAborted();
    return models[static_cast<std::size_t>(index)];
}

template <typename Model>
FrameSourceEntry entryOf(const Model& m) {
    return makeSourceEntry(m.Id(), m.DisplayName());
}

}  // namespace

Scenario2_FindAvailableSourceGroups::~Scenario2_FindAvailableSourceGroups() {
    // Disposing stops the watcher even while other holders keep the collection.
    if (collection_) collection_->Dispose();
}

std::shared_ptr<SourceGroupCollection> Scenario2_FindAvailableSourceGroups::groupCollection() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return collection_;
}

void Scenario2_FindAvailableSourceGroups::Start() {
    // May wait the whole poll and set the no-group status; Start goes on, and the group chooser
    // then sees an empty list.
    auto collection = SourceGroupCollection::create();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        collection_ = collection;
    }

    mc::AsyncAction init;
    // False when a capture already exists; the chain is skipped and only the format step runs.
    if (openCaptureBegin(init)) {
        auto self = shared_from_this();
        auto opened = init.then([self](const mc::AsyncAction& op) {
            std::shared_ptr<FrameSourceGroupModel> group;
            {
                std::lock_guard<std::mutex> lock(self->mutex_);
                // Read before op.get() so the success line can name the group.
                group = self->chosenGroup_;
            }
            try {
                op.get();
            } catch (const std::exception& e) {
                setStatus(kCaptureStartFailed);
                self->logger_.log(std::string("Failed to initialize media capture: ") + e.what());
                // Clearing capture_ makes selectSource find no capture and lets a later Start open
                // again.
                self->closeCapture();
                return false;
            }
            self->logger_.log("Successfully initialized MediaCapture for " + group->DisplayName());
            return true;
        });
        // If init failed, the first step returns without selecting; the second still calls
        // startReader, which returns at once because no reader exists. Errors from selectSource or
        // createReader pass through op.get() to steps.get().
        auto steps = opened
                         .then([self](const mc::AsyncOp<bool>& op) {
                             if (!op.get()) return;
                             self->selectSource();
                             self->createReader();
                         })
                         .then([self](const mc::AsyncAction& op) {
                             op.get();
                             self->startReader();
                         });
        steps.get();
    }

    std::shared_ptr<mc::MediaFrameSource> source;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        source = currentSource_;
    }
    // No source (failed init, or a step that set none) means no format step.
    if (!source) return;
    const auto formats = source->SupportedFormats();
    const std::int32_t index = choose(slots().formatChooser.load(), user_, formats, makeFormatEntry, -1);
    // -1 keeps the current format, which applyFormat then sees as matching and leaves untouched;
    // other out-of-range answers throw in at().
    const mc::FormatPtr format = index == -1 ? source->CurrentFormat() : at(formats, index);
    applyFormat(std::make_shared<FrameFormatModel>(format)).get();
}

// Step 2 on the caller's thread, up to the asynchronous initialisation. False when a capture
// already exists (nothing to wait for).
bool Scenario2_FindAvailableSourceGroups::openCaptureBegin(mc::AsyncAction& init) {
    std::shared_ptr<FrameSourceGroupModel> group;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A capture already open means nothing to start; init is left untouched.
        if (capture_) return false;
        group = chosenGroup_;
    }
    // A group kept from an earlier Start is reused without asking the chooser again.
    if (!group) {
        const auto list = collection_->snapshot();
        // With no chooser the first group is taken; an empty list throws here.
        group = at(list, choose(slots().groupChooser.load(), user_, list, entryOf<FrameSourceGroupModel>, 0));
    }
    auto capture = std::make_shared<mc::MediaCapture>();
    mc::MediaCaptureInitializationSettings settings;
    settings.SourceGroup = group->SourceGroup();
    settings.SharingMode = mc::MediaCaptureSharingMode::SharedReadOnly;
    settings.MemoryPreference = mc::MediaCaptureMemoryPreference::Cpu;
    settings.StreamingMode = mc::StreamingCaptureMode::Video;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Group and capture are published together before initialisation, so closeCapture can
        // clear a capture whose initialisation fails.
        chosenGroup_ = group;
        capture_ = capture;
    }
    init = capture->InitializeAsync(settings);
    return true;
}

void Scenario2_FindAvailableSourceGroups::selectSource() {
    std::shared_ptr<FrameSourceGroupModel> group;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        group = chosenGroup_;
    }
    const auto& infos = group->SourceInfos();
    const auto model = at(infos, choose(slots().sourceChooser.load(), user_, infos, entryOf<FrameSourceInfoModel>, 0));

    std::lock_guard<std::mutex> lock(mutex_);
    // No capture (closed after a failed init) or an info without a group clears the current
    // source.
    if (!capture_ || !model->SourceGroup()) {
        currentSource_.reset();
        return;
    }
    // An info from another group leaves the current source as it is.
    if (model->SourceGroup()->Id() != group->Id()) return;
    // The same source, already current, is kept.
    if (currentSource_ && currentSource_->Info()->id == model->SourceInfo()->id) return;
    currentSource_ = capture_->FrameSources().Lookup(model->SourceInfo()->id);
}

void Scenario2_FindAvailableSourceGroups::createReader() {
    std::shared_ptr<mc::MediaFrameSource> source;
    std::shared_ptr<mc::MediaCapture> capture;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        source = currentSource_;
        capture = capture_;
    }
    if (!source || !capture) return;
    const std::string subtype =
        FrameRenderer::ReaderSubtypeForKind(source->Info()->sourceKind, source->CurrentFormat());
    // An empty subtype means the renderer cannot take this kind and format, so no reader is made.
    if (subtype.empty()) return;
    auto reader = capture->CreateFrameReaderAsync(source, subtype).get();
    if (!reader) return;
    std::weak_ptr<Scenario2_FindAvailableSourceGroups> weak = shared_from_this();
    const auto token = reader->FrameArrived.add([weak](mc::MediaFrameReader& sender) {
        auto self = weak.lock();
        if (!self) return;
        try {
            if (auto frame = sender.TryAcquireLatestFrame()) self->renderer_.DeliverFrame(frame);
        } catch (...) {
            // A frame the platform cannot convert is skipped; nothing may end the event thread.
        }
    });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reader_ = reader;
        // Kept together so haltReader can detach this exact handler.
        handlerToken_ = token;
    }
    logger_.log("Reader created on source: " + source->Info()->id);
}

void Scenario2_FindAvailableSourceGroups::startReader() {
    std::shared_ptr<mc::MediaFrameReader> reader;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // No reader, or one already streaming, means nothing to do, so a second call does not
        // restart it.
        if (!reader_ || streaming_) return;
        reader = reader_;
    }
    const auto status = reader->StartAsync().get();
    logger_.log(std::string("Start reader with result: ") + mc::startStatusName(status));
    // streaming_ is set only on success; a reader that failed to start stays stored, so Stop still
    // stops it.
    if (status == mc::MediaFrameReaderStartStatus::Success) {
        std::lock_guard<std::mutex> lock(mutex_);
        streaming_ = true;
    }
}

mc::AsyncAction Scenario2_FindAvailableSourceGroups::applyFormat(const std::shared_ptr<FrameFormatModel>& model) {
    std::shared_ptr<mc::MediaFrameSource> source;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        source = currentSource_;
    }
    if (!source) {
        logger_.log("Unable to set format when source is not set.");
        return mc::completedAction();
    }
    // A null model, or one matching the current format, changes nothing and writes no line.
    if (!model || model->MatchesFormat(source->CurrentFormat())) return mc::completedAction();
    auto self = shared_from_this();
    // The line is written only once the set succeeded; op.get() passes a failed set on.
    return source->SetFormatAsync(model->Format()).then([self, model](const mc::AsyncAction& op) {
        op.get();
        self->logger_.log("Format set to " + model->DisplayName());
    });
}

void Scenario2_FindAvailableSourceGroups::Stop() {
    std::shared_ptr<SourceGroupCollection> collection;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        collection = collection_;
    }
    // Disposed first, so group changes stop before the capture closes.
    if (collection) collection->Dispose();
    auto self = shared_from_this();
    mc::AsyncAction chain;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Appending to chain_ makes each Stop wait for the one before. The capture closes even if
        // halting threw, and halted.get() then rethrows that error.
        chain_ = chain_.then([self](const mc::AsyncAction&) { self->haltReader(); })
                     .then([self](const mc::AsyncAction& halted) {
                         self->closeCapture();
                         halted.get();
                     });
        chain = chain_;
    }
    // Waited on outside the lock so the queued steps can take it.
    chain.get();
}

void Scenario2_FindAvailableSourceGroups::haltReader() {
    std::shared_ptr<mc::MediaFrameReader> reader;
    mc::MediaFrameReader::FrameArrivedEvent::Token token;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared first so a later startReader may start again.
        streaming_ = false;
        reader = reader_;
        token = handlerToken_;
    }
    if (!reader) return;
    // Stopped before the handler is detached; the handler itself holds only a weak pointer.
    reader->StopAsync().get();
    reader->FrameArrived.remove(token);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reader_.reset();
    }
    reader.reset();
    logger_.log("Reader stopped");
}

void Scenario2_FindAvailableSourceGroups::closeCapture() {
    std::shared_ptr<mc::MediaCapture> capture;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        currentSource_.reset();
        // The source belongs to the capture being closed, so both are cleared together; Close runs
        // outside the lock.
        capture.swap(capture_);
    }
    if (capture) capture->Close();
}

}  // namespace SDKTemplate
