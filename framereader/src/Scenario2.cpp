#include "Scenarios.h"

namespace SDKTemplate {

Scenario2_FindAvailableSourceGroups::~Scenario2_FindAvailableSourceGroups() {
    if (collection_)
        collection_->Dispose();
}

std::shared_ptr<SourceGroupCollection> Scenario2_FindAvailableSourceGroups::groupCollection() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return collection_;
}

void Scenario2_FindAvailableSourceGroups::Start() {
    auto collection = SourceGroupCollection::create();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        collection_ = collection;
    }

    mc::AsyncAction init;
    if (openCaptureBegin(init)) {
        auto self = shared_from_this();
        auto opened = init.then([self](const mc::AsyncAction& op) {
            std::shared_ptr<FrameSourceGroupModel> group;
            {
                std::lock_guard<std::mutex> lock(self->mutex_);
                group = self->chosenGroup_;
            }
            try {
                op.get();
            } catch (const std::exception& e) {
                setStatus(kCaptureStartFailed);
                self->logger_.log(std::string("Failed to initialize media capture: ") + e.what());
                self->closeCapture();
                return false;
            }
            self->logger_.log("Successfully initialized MediaCapture for " + group->DisplayName());
            return true;
        });
        auto steps = opened.then([self](const mc::AsyncOp<bool>& op) {
            if (!op.get())
                return;
            self->selectSource();
            self->createReader();
        }).then([self](const mc::AsyncAction& op) {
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
    if (!source)
        return;
    std::int32_t index = -1;
    const auto formats = source->SupportedFormats();
    if (const SelectFrameFormatCallback chooser = slots().formatChooser.load()) {
        std::vector<FrameFormatEntry> entries;
        entries.reserve(formats.size());
        for (const auto& f : formats)
            entries.push_back(makeFormatEntry(*f));
        index = chooser(user_, entries.empty() ? nullptr : entries.data(), entries.size());
    }
    mc::FormatPtr format;
    if (index == -1)
        format = source->CurrentFormat();
    else if (index >= 0 && static_cast<std::size_t>(index) < formats.size())
        format = formats[static_cast<std::size_t>(index)];
    else
        throw StartAborted();
    applyFormat(std::make_shared<FrameFormatModel>(format)).get();
}

// Step 2 on the caller's thread, up to the asynchronous initialisation. False when a capture
// already exists (nothing to wait for).
bool Scenario2_FindAvailableSourceGroups::openCaptureBegin(mc::AsyncAction& init) {
    std::shared_ptr<FrameSourceGroupModel> group;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (capture_)
            return false;
        group = chosenGroup_;
    }
    if (!group) {
        const auto list = collection_->snapshot();
        std::int32_t index = 0;
        if (const SelectFrameSourceCallback chooser = slots().groupChooser.load()) {
            std::vector<FrameSourceEntry> entries;
            entries.reserve(list.size());
            for (const auto& g : list)
                entries.push_back(makeSourceEntry(g->Id(), g->DisplayName()));
            index = chooser(user_, entries.empty() ? nullptr : entries.data(), entries.size());
        }
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw StartAborted();
        group = list[static_cast<std::size_t>(index)];
    }
    auto capture = std::make_shared<mc::MediaCapture>();
    mc::MediaCaptureInitializationSettings settings;
    settings.SourceGroup = group->SourceGroup();
    settings.SharingMode = mc::MediaCaptureSharingMode::SharedReadOnly;
    settings.MemoryPreference = mc::MediaCaptureMemoryPreference::Cpu;
    settings.StreamingMode = mc::StreamingCaptureMode::Video;
    {
        std::lock_guard<std::mutex> lock(mutex_);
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
    std::int32_t index = 0;
    if (const SelectFrameSourceCallback chooser = slots().sourceChooser.load()) {
        std::vector<FrameSourceEntry> entries;
        entries.reserve(infos.size());
        for (const auto& info : infos)
            entries.push_back(makeSourceEntry(info->Id(), info->DisplayName()));
        index = chooser(user_, entries.empty() ? nullptr : entries.data(), entries.size());
    }
    if (index < 0 || static_cast<std::size_t>(index) >= infos.size())
        throw StartAborted();
    const auto& model = infos[static_cast<std::size_t>(index)];

    std::lock_guard<std::mutex> lock(mutex_);
    if (!capture_ || !model->SourceGroup()) {
        currentSource_.reset();
        return;
    }
    if (model->SourceGroup()->Id() != group->Id())
        return;
    if (currentSource_ && currentSource_->Info()->id == model->SourceInfo()->id)
        return;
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
    if (!source || !capture)
        return;
    const std::string subtype = FrameRenderer::ReaderSubtypeForKind(source->Info()->sourceKind, source->CurrentFormat());
    if (subtype.empty())
        return;
    auto reader = capture->CreateFrameReaderAsync(source, subtype).get();
    if (!reader)
        return;
    std::weak_ptr<Scenario2_FindAvailableSourceGroups> weak = shared_from_this();
    const auto token = reader->FrameArrived.add([weak](mc::MediaFrameReader& sender) {
        auto self = weak.lock();
        if (!self)
            return;
        try {
            if (auto frame = sender.TryAcquireLatestFrame())
                self->renderer_.DeliverFrame(frame);
        } catch (...) {
            // A frame the platform cannot convert is skipped; nothing may end the event thread.
        }
    });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reader_ = reader;
        handlerToken_ = token;
    }
    logger_.log("Reader created on source: " + source->Info()->id);
}

void Scenario2_FindAvailableSourceGroups::startReader() {
    std::shared_ptr<mc::MediaFrameReader> reader;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!reader_ || streaming_)
            return;
        reader = reader_;
    }
    const auto status = reader->StartAsync().get();
    logger_.log(std::string("Start reader with result: ") + mc::startStatusName(status));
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
    if (!model || model->MatchesFormat(source->CurrentFormat()))
        return mc::completedAction();
    auto self = shared_from_this();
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
    if (collection)
        collection->Dispose();
    auto self = shared_from_this();
    mc::AsyncAction chain;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chain_ = chain_.then([self](const mc::AsyncAction&) { self->haltReader(); })
                     .then([self](const mc::AsyncAction& halted) {
                         self->closeCapture();
                         halted.get();
                     });
        chain = chain_;
    }
    chain.get();
}

void Scenario2_FindAvailableSourceGroups::haltReader() {
    std::shared_ptr<mc::MediaFrameReader> reader;
    mc::MediaFrameReader::FrameArrivedEvent::Token token;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        streaming_ = false;
        reader = reader_;
        token = handlerToken_;
    }
    if (!reader)
        return;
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
        capture.swap(capture_);
    }
    if (capture)
        capture->Close();
}

}  // namespace SDKTemplate
