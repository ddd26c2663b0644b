#include "Pipeline.h"

#include "Elements.h"
#include "FrameReaderSource.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

namespace camgrab {

int bytesPerPixel(std::int32_t code) {
    switch (code) {
    case kCode24Layout:
    case kCodeBgr24: return 3;
    case kCodeRgba32:
    case kCodeArgb32:
    case kCodeBgra32:
    case kCode32Layout: return 4;
    default: return 0;
    }
}

std::atomic<int> PreAllocBuffers::liveBuffers{0};

PreAllocBuffers::PreAllocBuffers(std::size_t count, std::uint64_t size) : size_(size) {
    for (std::size_t i = 0; i < count; ++i) {
        auto b = std::make_unique<PoolBuffer>();
        // Not value-initialised: the pages stay untouched until a frame lands in them.
        b->data = new std::uint8_t[size];
        ++liveBuffers;
        free_.push_back(b.get());
        all_.push_back(std::move(b));
    }
}

PreAllocBuffers::~PreAllocBuffers() {
    for (auto& b : all_) {
        delete[] b->data;
        --liveBuffers;
    }
}

PoolBuffer* PreAllocBuffers::acquire(std::uint64_t bytes) {
    std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
    if (useMutex_) lock.lock();
    if (bytes > size_ || free_.empty()) return nullptr;
    PoolBuffer* b = free_.back();
    free_.pop_back();
    return b;
}

void PreAllocBuffers::release(PoolBuffer* buffer) {
    if (!buffer) return;
    FrameHold* hold;
    {
        std::unique_lock<std::mutex> lock(mutex_, std::defer_lock);
        if (useMutex_) lock.lock();
        hold = std::exchange(buffer->hold, nullptr);
        buffer->used = 0;
        free_.push_back(buffer);
    }
    if (hold) ReleaseFrame(hold);
}

std::size_t PreAllocBuffers::freeCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return free_.size();
}

void releaseHandle(FrameHandle& handle) {
    if (handle.holds && *handle.holds > 0) {
        --*handle.holds;
        return;
    }
    if (handle.releaseAction) handle.releaseAction(handle);
    handle.holds.reset();
}

FrameHandle holdCopy(FrameHandle& handle) {
    if (!handle.holds) handle.holds = std::make_shared<int>(0);
    ++*handle.holds;
    return handle;
}

void returnToPool(FrameHandle& handle) {
    if (handle.buffer && handle.producer && handle.producer->pipeline && handle.producer->pipeline->pool)
        handle.producer->pipeline->pool->release(handle.buffer);
    handle.buffer = nullptr;
}

namespace {

// The header at the start of a pool buffer, describing pixels wherever they are.
void writeHeader(PoolBuffer& b, std::int32_t code, std::int32_t width, std::int32_t height, std::uint8_t* pixels,
                 std::uint64_t size) {
    Senzo33 header;
    header.code = code;
    header.pixels = pixels;
    header.byteCount = size;
    header.width = width;
    header.height = height;
    std::memcpy(b.data, &header, sizeof header);
}

}  // namespace

PoolBuffer* copyIntoPool(Senzo333223323& pool, std::int32_t code, std::int32_t width, std::int32_t height,
                         const std::uint8_t* data, std::uint64_t size) {
    PoolBuffer* b = pool.acquire(size + sizeof(Senzo33));
    if (!b) return nullptr;
    std::uint8_t* pixels = b->data + sizeof(Senzo33);
    writeHeader(*b, code, width, height, pixels, size);
    std::memcpy(pixels, data, size);
    b->used = size + sizeof(Senzo33);
    return b;
}

PoolBuffer* holdInPool(Senzo333223323& pool, std::int32_t code, std::int32_t width, std::int32_t height,
                       const std::uint8_t* data, std::uint64_t size, FrameHold* hold) {
    PoolBuffer* b = pool.acquire(sizeof(Senzo33));
    if (!b) {
        ReleaseFrame(hold);
        return nullptr;
    }
    writeHeader(*b, code, width, height, const_cast<std::uint8_t*>(data), size);
    b->used = sizeof(Senzo33);
    b->hold = hold;
    return b;
}

FrameHandle pooledFrame(PoolBuffer* buffer, Senzo22* producer) {
    FrameHandle h;
    h.kind = kFrameKind;
    std::memcpy(&h.header, buffer->data, sizeof h.header);
    h.producer = producer;
    h.buffer = buffer;
    h.releaseAction = returnToPool;
    return h;
}

bool ownFrame(bool accepted, const Senzo33& header, Senzo22* producer, FrameHandle& out) {
    if (!accepted) return false;
    out = FrameHandle{};
    out.kind = kFrameKind;
    out.header = header;
    out.producer = producer;
    return true;
}

namespace {
std::mutex registryMutex;
std::map<std::string, ElementCreator>& registry() {
    static std::map<std::string, ElementCreator> r;
    return r;
}
}  // namespace

bool registerElementKind(const std::string& name, ElementCreator creator) {
    if (name.empty() || !creator) return false;
    std::lock_guard<std::mutex> lock(registryMutex);
    return registry().emplace(name, creator).second;
}

ElementCreator elementCreator(const std::string& name) {
    std::lock_guard<std::mutex> lock(registryMutex);
    const auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

Pipeline::~Pipeline() {
    elements.clear();
    pool.reset();
}

Senzo22* Pipeline::create(const std::string& name) {
    const ElementCreator creator = elementCreator(name);
    if (!creator) return nullptr;
    Senzo22* e = creator();
    e->pipeline = this;
    elements.emplace_back(e);
    return e;
}

Library::Library() {
    const std::int32_t defaults[17] = {0, 0, 0, 0, 0, 0, 640, 480, 20, 27, -1, 640, 480, 10, 27, 0, 0};
    for (int i = 0; i < 17; ++i) table[i] = defaults[i];
}

Library& library() {
    // Never destroyed: a host that exits with a running worker must not run a thread destructor.
    static Library* lib = new Library;
    return *lib;
}

namespace {

bool initElement(Senzo22* e, const void* params) { return e && e->init(params); }

// Stops and destroys the elements from the last to the first, then the pipeline and its pool.
void destroyPipeline(std::unique_ptr<Pipeline> pipeline) {
    if (!pipeline) return;
    while (!pipeline->elements.empty()) {
        pipeline->elements.back()->stop();
        pipeline->elements.pop_back();
    }
    pipeline.reset();
}

bool buildElements(Library& lib, Pipeline& p) {
    auto& t = lib.table;
    // Source set-up.
    registerElementKind("Senzo333", frameReaderSourceCreator());
    t[CCC_DSHOW_STEP] = 1;
    t[CCC_ERROR] = 0;
    SourceParams params;
    Senzo22* source = p.create("Senzo333");
    {
        std::lock_guard<std::mutex> lock(lib.publishMutex);
        lib.currentSource = dynamic_cast<FrameReaderSource*>(source);
    }
    if (!initElement(source, &params)) {
        t[CCC_ERROR] = 1;
        return false;
    }
    SelectorParams dshowStep;
    Pipeline* pipeline = &p;
    dshowStep.predicate = [pipeline](const Senzo33&) { return oneShotDShowStep(*pipeline); };
    if (!initElement(p.create("Senzo444"), &dshowStep)) return false;
    t[CCC_DEVICE] = 0;
    t[CCC_SRC_WIDTH] = 1280;
    t[CCC_SRC_HEIGHT] = 720;
    t[CCC_SRC_FPS] = 30;
    t[CCC_SRC_FORMAT] = kCodeBgra32;

    // Rate selector; a rate below 1 is taken as 1 (it divides).
    SelectorParams rate;
    const int fps = std::max<std::int32_t>(1, t[CCC_OUT_FPS]);
    rate.intervalMs = static_cast<std::uint64_t>(1000.0 / fps);
    Senzo22* rateSelector = p.create("Senzo444");
    if (!initElement(rateSelector, &rate)) return false;
    // Element 1 lets every frame through, so what the rate refuses is known when a frame arrives.
    auto* frameSource = dynamic_cast<FrameReaderSource*>(source);
    if (auto* selector = dynamic_cast<Senzo444*>(rateSelector); selector && frameSource)
        frameSource->watchRate(selector->rateWindow());

    const bool sameSize = t[CCC_SRC_WIDTH] == t[CCC_OUT_WIDTH] && t[CCC_SRC_HEIGHT] == t[CCC_OUT_HEIGHT];
    const bool convert = t[CCC_OUT_FORMAT] == kCodeBgr24 || t[CCC_OUT_FORMAT] != t[CCC_SRC_FORMAT] || !sameSize;
    const bool scale = t[CCC_KEEP_SIZE] == 0 && !sameSize;
    if (convert && !scale) {
        ConverterParams c{kCodeBgr24, p.pool->bufferSize()};
        if (!initElement(p.create("Senzo44"), &c)) return false;
    }
    if (!scale) return true;
    // Scaling works on 32-bit frames, so the 24-bit conversion comes after it.
    ConverterParams to32{kCodeArgb32, p.pool->bufferSize()};
    const std::int32_t ow = t[CCC_OUT_WIDTH], oh = t[CCC_OUT_HEIGHT];
    ScalerParams s{1, static_cast<std::uint16_t>(std::clamp(ow, 0, 65535)),
                   static_cast<std::uint16_t>(std::clamp(oh, 0, 65535))};
    ConverterParams to24{kCodeBgr24, p.pool->bufferSize()};
    return initElement(p.create("Senzo44"), &to32) && initElement(p.create("Senzo4444"), &s) &&
           initElement(p.create("Senzo44"), &to24);
}

}  // namespace

bool buildPipeline() {
    Library& lib = library();
    registerElementKind("Senzo444", selectorCreator());
    registerElementKind("Senzo44", converterCreator());
    registerElementKind("Senzo4444", scalerCreator());
    auto pipeline = std::make_unique<Pipeline>();
    {
        std::lock_guard<std::mutex> lock(lib.publishMutex);
        lib.current = pipeline.get();
    }
    pipeline->pool = std::make_unique<PreAllocBuffers>();
    if (buildElements(lib, *pipeline)) {
        lib.owned = std::move(pipeline);
        return true;
    }
    lib.table[CCC_ERROR] = 1;
    for (auto& e : pipeline->elements)
        if (auto* source = dynamic_cast<FrameReaderSource*>(e.get())) source->signalStop();
    {
        std::lock_guard<std::mutex> lock(lib.publishMutex);
        lib.current = nullptr;
        lib.currentSource = nullptr;
    }
    std::lock_guard<std::mutex> lock(lib.pipelineMutex);
    destroyPipeline(std::move(pipeline));
    return false;
}

void teardownPipeline() {
    Library& lib = library();
    lib.running = false;
    lib.callback = nullptr;
    lib.viewCallback = nullptr;
    if (lib.owned && !lib.owned->elements.empty())
        if (auto* source = dynamic_cast<FrameReaderSource*>(lib.owned->elements.front().get())) source->signalStop();
    {
        std::lock_guard<std::mutex> lock(lib.publishMutex);
        lib.current = nullptr;
        lib.currentSource = nullptr;
    }
    std::lock_guard<std::mutex> lock(lib.pipelineMutex);
    destroyPipeline(std::move(lib.owned));
}

bool runOnePass(Pipeline& p) {
    if (p.elements.empty()) return false;
    FrameHandle handle;
    if (!p.elements[0]->pull(handle) || handle.kind != kFrameKind) return false;
    if (p.elements.size() == 1) {
        releaseHandle(handle);
        return false;
    }
    for (std::size_t i = 1; i < p.elements.size(); ++i) {
        const bool accepted = p.elements[i]->push(handle);
        releaseHandle(handle);
        if (!accepted) return false;
        if (i + 1 == p.elements.size()) return true;
        handle = FrameHandle{};
        if (!p.elements[i]->pull(handle)) return false;
    }
    return false;
}

void cameraCaptureLoop() {
    Library& lib = library();
    while (lib.running) {
        std::lock_guard<std::mutex> lock(lib.pipelineMutex);
        if (!lib.running || !lib.owned) break;
        Pipeline& p = *lib.owned;
        if (!runOnePass(p)) continue;
        deliver(lib, *p.elements.back());
    }
}

namespace {

std::int64_t captureMs(const Senzo33& header) {
    return static_cast<std::int64_t>(header.seconds) * 1000 + header.microseconds / 1000;
}

struct ViewSource {
    Senzo44* converter;  // null: the frame is delivered as the last element gave it
    Senzo33 delivered;
};

}  // namespace

void deliver(Library& lib, Senzo22& last) {
    // The slot is emptied first: a frame nobody takes is never converted.
    CaptureFrameViewCallback view = lib.viewCallback.exchange(nullptr);
    CaptureFrameCallback cb = lib.callback.exchange(nullptr);
    auto* converter = dynamic_cast<Senzo44*>(&last);
    if (!view && !cb && converter) return converter->drop();
    Senzo33 input, output;
    if (view && converter && converter->pending(input, output)) {
        ViewSource source{converter, output};
        CaptureFrameView frame{input.pixels,  input.code,       input.width * 4,   output.width,
                               output.height, output.byteCount, captureMs(output), &source};
        view(&frame);
        converter->drop();
        return;
    }
    FrameHandle out;
    if (last.pull(out) && out.kind == kFrameKind) {
        if (view) {
            ViewSource source{nullptr, out.header};
            const int bytes = bytesPerPixel(out.header.code);
            CaptureFrameView frame{out.header.pixels, out.header.code,      out.header.width * bytes, out.header.width,
                                   out.header.height, out.header.byteCount, captureMs(out.header),    &source};
            view(&frame);
        } else if (cb) {
            cb(out.header.pixels, out.header.byteCount, out.header.width, out.header.height, captureMs(out.header));
        }
        releaseHandle(out);
    }
}

bool writeDelivered(const CaptureFrameView* frame, std::uint8_t* dst, std::uint64_t capacity) {
    if (!frame || !frame->context || !dst) return false;
    const auto* source = static_cast<const ViewSource*>(frame->context);
    if (capacity < source->delivered.byteCount) return false;
    if (source->converter) return source->converter->writeTo(dst, capacity);
    std::memcpy(dst, source->delivered.pixels, source->delivered.byteCount);
    return true;
}

}  // namespace camgrab
