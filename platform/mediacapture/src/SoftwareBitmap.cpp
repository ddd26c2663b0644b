/*
 * Keeps bitmap pixels in PixelBlocks, whose memory returns to a small process-wide pool on release
 * and is reused by exact size. SoftwareBitmap checks its layout with rowBytes and layoutBytes,
 * then either takes a pooled block or shares a caller's block until a write lock copies it through
 * ownMemory. A BitmapBuffer holds the bitmap's shared_mutex for as long as it is open: shared for
 * reading, exclusive for writing. Convert turns each supported format into Bgra8 with libyuv and
 * adjusts alpha as the two modes require.
 */
#include "platform/mediacapture/MediaCapture.h"

#include "BitmapLayout.h"

#include <libyuv.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>

namespace mc {
namespace {

// Released blocks waiting for reuse, newest last. A few frames' worth: enough for a bitmap, a
// camera's raw frame and a conversion scratch of a stream or two; beyond that the oldest go.
constexpr std::size_t kPooledBlocks = 8;
// Limit on the total bytes kept: 160 shifted left by 20, i.e. 160 MiB. Exceeding either limit
// evicts from the front.
constexpr std::size_t kPooledBytes = 160u << 20;

struct Pool {
    std::mutex mutex;
    // Each entry pairs a block with its size; the oldest is at the front.
    std::deque<std::pair<std::unique_ptr<std::uint8_t[]>, std::size_t>> free;
    std::size_t freeBytes = 0;
};

Pool& pool() {
    // Never destroyed: blocks may come back from threads still running at exit.
    static Pool* p = new Pool;
    return *p;
}

// Unknown falls through to the throw, so asking its size is an error rather than 0.
int bytesPerPixel(BitmapPixelFormat f) {
    switch (f) {
    case BitmapPixelFormat::Bgra8:
    case BitmapPixelFormat::Rgba8: return 4;
    case BitmapPixelFormat::Rgba16: return 8;
    case BitmapPixelFormat::Gray16:
    case BitmapPixelFormat::Yuy2: return 2;
    case BitmapPixelFormat::Gray8:
    case BitmapPixelFormat::Nv12: return 1;
    case BitmapPixelFormat::Unknown: break;
    }
    throw PlatformError("Unsupported bitmap pixel format.");
}

bool planar(BitmapPixelFormat f) { return f == BitmapPixelFormat::Nv12; }

// Caps any stride and total size at INT32_MAX, so they fit the int stride and the uint32 capacity.
constexpr std::int64_t kMaxBitmapBytes = std::numeric_limits<std::int32_t>::max();

}  // namespace

std::int64_t rowBytes(BitmapPixelFormat format, int width) {
    // Yuy2 and Nv12 rows are laid out in pixel pairs, so odd widths round up. Width 5 gives 3
    // pairs: 12 bytes for Yuy2 and 6 for Nv12, against 20 for Bgra8.
    const std::int64_t pairs = (static_cast<std::int64_t>(width) + 1) / 2;
    switch (format) {
    case BitmapPixelFormat::Yuy2: return pairs * 4;
    case BitmapPixelFormat::Nv12: return pairs * 2;
    default: return static_cast<std::int64_t>(width) * bytesPerPixel(format);
    }
}

std::optional<std::size_t> layoutBytes(BitmapPixelFormat format, int width, int height, std::int64_t stride) {
    // Rejects non-positive sizes, strides shorter than one row and strides above the cap.
    if (width <= 0 || height <= 0 || stride < rowBytes(format, width) || stride > kMaxBitmapBytes) return std::nullopt;
    // Nv12 adds a UV plane of half the rows, rounded up: height 5 gives 5 + 3 = 8 rows.
    const std::int64_t rows = static_cast<std::int64_t>(height) + (planar(format) ? (height + 1) / 2 : 0);
    // Dividing instead of multiplying keeps the check itself from overflowing: stride 4000 allows
    // up to 536870 rows.
    if (rows > kMaxBitmapBytes / stride) return std::nullopt;
    return static_cast<std::size_t>(stride * rows);
}

PixelBlock::PixelBlock(std::unique_ptr<std::uint8_t[]> data, std::size_t size) : data_(std::move(data)), size_(size) {}

std::shared_ptr<PixelBlock> PixelBlock::take(std::size_t size) {
    Pool& p = pool();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        // Searches newest first for a block of exactly the requested size. A size never released
        // before is always freshly allocated.
        for (auto it = p.free.rbegin(); it != p.free.rend(); ++it)
            if (it->second == size) {
                auto data = std::move(it->first);
                p.freeBytes -= size;
                // std::next(it).base() is the forward iterator to the same element that it points
                // at, so the matching entry is the one erased.
                p.free.erase(std::next(it).base());
                return std::shared_ptr<PixelBlock>(new PixelBlock(std::move(data), size));
            }
    }
    // Not value-initialised: whoever takes a block writes it.
    return std::shared_ptr<PixelBlock>(new PixelBlock(std::unique_ptr<std::uint8_t[]>(new std::uint8_t[size]), size));
}

PixelBlock::~PixelBlock() {
    if (!data_) return;
    Pool& p = pool();
    std::lock_guard<std::mutex> lock(p.mutex);
    p.free.emplace_back(std::move(data_), size_);
    p.freeBytes += size_;
    // Drops the oldest blocks until both limits hold. A single block over 160 MiB is dropped
    // immediately.
    while (p.free.size() > kPooledBlocks || p.freeBytes > kPooledBytes) {
        p.freeBytes -= p.free.front().second;
        p.free.pop_front();
    }
}

SoftwareBitmap::SoftwareBitmap(Uncleared, BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha,
                               int stride)
    : format_(format), width_(width), height_(height), alpha_(alpha) {
    if (width <= 0 || height <= 0) throw PlatformError("A bitmap needs a positive size.");
    // Nv12's UV plane samples 2x2 pixels, so odd sizes are refused.
    if (planar(format) && (width % 2 || height % 2)) throw PlatformError("NV12 needs an even size.");
    // A stride below one row is raised to the row size, so 0 asks for tightly packed rows.
    const std::int64_t rowStride = std::max<std::int64_t>(stride, rowBytes(format, width));
    const std::optional<std::size_t> bytes = layoutBytes(format, width, height, rowStride);
    if (!bytes) throw PlatformError("The bitmap is too large.");
    // layoutBytes has already capped the stride at INT32_MAX, so it fits in int.
    stride_ = static_cast<int>(rowStride);
    memory_ = PixelBlock::take(*bytes);
}

SoftwareBitmap::SoftwareBitmap(BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha, int stride)
    : SoftwareBitmap(Uncleared{}, format, width, height, alpha, stride) {
    // Zeroes the whole block, padding included, since pooled blocks keep old contents.
    std::memset(memory_->data(), 0, memory_->size());
}

SoftwareBitmap::SoftwareBitmap(Shared, BitmapPixelFormat format, int width, int height, BitmapAlphaMode alpha,
                               int stride, std::shared_ptr<const PixelBlock> memory)
    : format_(format),
      width_(width),
      height_(height),
      alpha_(alpha),
      stride_(stride),
      memory_(std::const_pointer_cast<PixelBlock>(std::move(memory))),
      shared_(true) {}

std::shared_ptr<SoftwareBitmap> SoftwareBitmap::Share(BitmapPixelFormat format, int width, int height,
                                                      BitmapAlphaMode alpha, int stride,
                                                      std::shared_ptr<const PixelBlock> memory) {
    // Nv12 is never shared, and a null block gives null rather than an error.
    if (!memory || planar(format)) return nullptr;
    // Exactly the layout: the bitmap's byte count is its memory's, and a copy is made to the layout.
    const std::optional<std::size_t> bytes = layoutBytes(format, width, height, stride);
    if (!bytes || memory->size() != *bytes) return nullptr;
    return std::shared_ptr<SoftwareBitmap>(
        new SoftwareBitmap(Shared{}, format, width, height, alpha, stride, std::move(memory)));
}

void SoftwareBitmap::ownMemory() {
    if (!shared_) return;
    // A pooled block of the same size is filled by the copy, so the layout stays as it was. The
    // caller's block is released once its last reference goes.
    auto own = PixelBlock::take(memory_->size());
    std::memcpy(own->data(), memory_->data(), memory_->size());
    memory_ = std::move(own);
    shared_ = false;
}

std::shared_ptr<SoftwareBitmap> SoftwareBitmap::CreateForWriting(BitmapPixelFormat format, int width, int height,
                                                                 BitmapAlphaMode alpha, int stride) {
    // Uncleared: the caller must write every byte that is later read.
    return std::make_shared<SoftwareBitmap>(Uncleared{}, format, width, height, alpha, stride);
}

std::shared_ptr<BitmapBuffer> SoftwareBitmap::LockBuffer(BitmapBufferAccessMode mode) {
    return std::make_shared<BitmapBuffer>(shared_from_this(), mode);
}

std::shared_ptr<SoftwareBitmap> SoftwareBitmap::Copy() {
    // Same format, size and stride, so a single memcpy of the block, padding included, makes the
    // copy. The read lock keeps writers out meanwhile.
    auto copy = CreateForWriting(format_, width_, height_, alpha_, stride_);
    std::shared_lock<std::shared_mutex> lock(lock_);
    std::memcpy(copy->bytes(), bytes(), byteCount());
    return copy;
}

std::shared_ptr<SoftwareBitmap> SoftwareBitmap::Convert(const std::shared_ptr<SoftwareBitmap>& source,
                                                        BitmapPixelFormat format, BitmapAlphaMode alpha) {
    if (!source) throw PlatformError("No bitmap to convert.");
    if (format != BitmapPixelFormat::Bgra8) throw PlatformError("Conversion only to Bgra8 is supported.");
    const int w = source->width_, h = source->height_;
    auto out = CreateForWriting(format, w, h, alpha);  // every row is written below
    std::shared_lock<std::shared_mutex> lock(source->lock_);
    const std::uint8_t* src = source->bytes();
    const int ss = source->stride_;
    std::uint8_t* dst = out->bytes();
    const int ds = out->stride_;
    bool opaque = false;  // alpha of the result is 255 everywhere
    switch (source->format_) {
    case BitmapPixelFormat::Bgra8:
        libyuv::ARGBCopy(src, ss, dst, ds, w, h);
        // With Ignore the source alpha carries no meaning, so it is set to 255 afterwards instead
        // of being attenuated.
        if (source->alpha_ == BitmapAlphaMode::Ignore)
            opaque = true;
        else if (alpha == BitmapAlphaMode::Premultiplied && source->alpha_ == BitmapAlphaMode::Straight)
            libyuv::ARGBAttenuate(dst, ds, dst, ds, w, h);
        else if (alpha == BitmapAlphaMode::Straight && source->alpha_ == BitmapAlphaMode::Premultiplied)
            libyuv::ARGBUnattenuate(dst, ds, dst, ds, w, h);
        break;
    case BitmapPixelFormat::Rgba8:
        // libyuv's ABGR is RGBA byte order in memory, so this swaps red and blue into Bgra8.
        libyuv::ABGRToARGB(src, ss, dst, ds, w, h);
        if (source->alpha_ == BitmapAlphaMode::Ignore)
            opaque = true;
        else if (alpha == BitmapAlphaMode::Premultiplied && source->alpha_ == BitmapAlphaMode::Straight)
            libyuv::ARGBAttenuate(dst, ds, dst, ds, w, h);
        break;
    // Grey is copied into blue, green and red, with alpha 255.
    case BitmapPixelFormat::Gray8: libyuv::J400ToARGB(src, ss, dst, ds, w, h); break;
    case BitmapPixelFormat::Gray16:
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint16_t*>(src + static_cast<std::size_t>(y) * ss);
            std::uint8_t* o = dst + static_cast<std::size_t>(y) * ds;
            for (int x = 0; x < w; ++x) {
                // Keeps only the high byte: 0x1234 gives 0x12.
                const std::uint8_t v = static_cast<std::uint8_t>(row[x] >> 8);
                o[4 * x] = o[4 * x + 1] = o[4 * x + 2] = v;
                o[4 * x + 3] = 255;
            }
        }
        break;
    case BitmapPixelFormat::Nv12:
        // The UV plane begins right after the height luma rows, at the same stride, as layoutBytes
        // sized it.
        libyuv::NV12ToARGB(src, ss, src + static_cast<std::size_t>(ss) * h, ss, dst, ds, w, h);
        break;
    case BitmapPixelFormat::Yuy2: libyuv::YUY2ToARGB(src, ss, dst, ds, w, h); break;
    default: throw PlatformError("Unsupported conversion.");
    }
    // Runs after the conversion so that it also overwrites alpha values copied from the source.
    if (opaque)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) dst[static_cast<std::size_t>(y) * ds + 4 * x + 3] = 255;
    return out;
}

BitmapBuffer::BitmapBuffer(std::shared_ptr<SoftwareBitmap> bitmap, BitmapBufferAccessMode mode)
    : bitmap_(std::move(bitmap)) {
    // The lock is held until Close or destruction. A write buffer waits for all readers, then
    // copies shared memory before any write.
    if (mode == BitmapBufferAccessMode::Read)
        shared_ = std::shared_lock<std::shared_mutex>(bitmap_->lock_);
    else {
        exclusive_ = std::unique_lock<std::shared_mutex>(bitmap_->lock_);
        // Runs under the exclusive lock, so no reader sees memory_ being replaced.
        bitmap_->ownMemory();
    }
}

BitmapBuffer::~BitmapBuffer() { Close(); }

void BitmapBuffer::Close() {
    if (!open_) return;
    open_ = false;
    // open_ makes Close idempotent, so the destructor after an explicit Close does not unlock
    // twice.
    if (shared_.owns_lock()) shared_.unlock();
    if (exclusive_.owns_lock()) exclusive_.unlock();
}

int BitmapBuffer::GetPlaneCount() const { return planar(bitmap_->format_) ? 2 : 1; }

BitmapPlaneDescription BitmapBuffer::GetPlaneDescription(int plane) const {
    BitmapPlaneDescription d;
    d.Stride = bitmap_->stride_;
    d.Width = bitmap_->width_;
    d.Height = bitmap_->height_;
    // Nv12's plane 1 starts after the luma rows and has half the height. Width stays the pixel
    // width, which for the enforced even width is also the UV row's byte count.
    if (plane == 1 && planar(bitmap_->format_)) {
        d.StartIndex = bitmap_->stride_ * bitmap_->height_;
        d.Height = bitmap_->height_ / 2;
    } else if (plane != 0) {
        throw PlatformError("No such plane.");
    }
    return d;
}

// After Close, data is null and capacity is 0.
std::uint8_t* BitmapBuffer::data() const { return open_ ? bitmap_->bytes() : nullptr; }

std::uint32_t BitmapBuffer::capacity() const { return open_ ? static_cast<std::uint32_t>(bitmap_->byteCount()) : 0; }

}  // namespace mc
