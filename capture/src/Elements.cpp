// The selector, the 32-to-24-bit converter and the scaler.

#include "Clock.h"
#include "Elements.h"

#include <libyuv/convert_from_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/scale_argb.h>

namespace camgrab {

// With a 40 ms interval, a frame at 1000 passes and one at 1030 is refused (30 < 40). One at 1040
// passes and restarts the interval. The first frame always passes because lastPass_ starts at
// kNone.
bool RateWindow::pass(std::uint64_t now) {
    const std::uint64_t last = lastPass_.load();
    if (last != kNone && now - last < intervalMs_) return false;
    lastPass_.store(now);
    return true;
}

bool RateWindow::refuses(std::uint64_t now) const { return waitMs(now) != 0; }

std::uint64_t RateWindow::waitMs(std::uint64_t now) const {
    const std::uint64_t last = lastPass_.load();
    // With a 40 ms interval and the last pass at 1000, now = 1030 gives 10 and now = 1040 gives 0.
    return last != kNone && now - last < intervalMs_ ? intervalMs_ - (now - last) : 0;
}

bool Senzo444::init(const void* params) {
    params_ = params ? *static_cast<const SelectorParams*>(params) : SelectorParams{};
    counter_ = 0;
    // Both 0 and all ones mean no interval rule, so no window is made.
    const bool interval = params_.intervalMs != 0 && params_.intervalMs != ~0ULL;
    window_ = interval ? std::make_shared<RateWindow>(params_.intervalMs) : nullptr;
    passed_ = false;
    held_ = FrameHandle{};
    return true;
}

std::shared_ptr<const RateWindow> Senzo444::rateWindow() const {
    // The window is shared only when it is the sole rule, because a count or predicate could pass
    // frames the window refuses.
    return params_.everyNth <= 0 && !params_.predicate ? window_ : nullptr;
}

bool Senzo444::push(FrameHandle& frame) {
    // counter_ counts every push, frames of the wrong kind included. passed_ is cleared first, so
    // pull returns nothing after a refused frame.
    ++counter_;
    passed_ = false;
    if (frame.kind != kFrameKind) return false;
    // With everyNth 3, the 3rd, 6th and 9th pushes pass.
    if (params_.everyNth > 0 && counter_ % static_cast<std::uint64_t>(params_.everyNth) == 0) passed_ = true;
    // The window is consulted only when the count did not pass, so a counted frame does not
    // restart the interval.
    if (!passed_ && window_ && window_->pass(nowMs())) passed_ = true;
    if (!passed_ && params_.predicate && params_.predicate(frame.header)) passed_ = true;
    if (passed_) held_ = holdCopy(frame);
    return passed_;
}

bool Senzo444::pull(FrameHandle& out) {
    if (!passed_) return false;
    out = held_;
    return true;
}

bool Senzo44::init(const void* params) {
    const ConverterParams p = params ? *static_cast<const ConverterParams*>(params) : ConverterParams{};
    target_ = p.targetCode;
    size_ = p.outputSize;
    accepted_ = false;
    // A zero output size makes init fail and leaves buffer_ empty, so every push is refused.
    if (size_ == 0) return false;
    buffer_.reset(new std::uint8_t[size_]);
    return true;
}

void Senzo44::drop() {
    if (input_.kind == kFrameKind) releaseHandle(input_);
    input_ = FrameHandle{};
}

void Senzo44::stop() {
    drop();
    buffer_.reset();
    size_ = 0;
    accepted_ = false;
}

bool Senzo44::push(FrameHandle& frame) {
    // The previously accepted input is let go first, so at most one input is held.
    drop();
    accepted_ = false;
    const Senzo33& in = frame.header;
    if (frame.kind != kFrameKind || !buffer_ || !in.pixels || in.width <= 0 || in.height <= 0) return false;
    const std::uint64_t w = static_cast<std::uint64_t>(in.width), h = static_cast<std::uint64_t>(in.height);
    // Both accepted input codes use 4 bytes per pixel, so a 640x480 frame needs at least 1228800
    // bytes.
    if (in.byteCount < w * h * 4) return false;
    if (target_ == kCodeBgr24 && (in.code == kCodeBgra32 || in.code == kCodeArgb32)) {
        // For 640x480, BGR24 output takes 921600 bytes, which must fit in size_.
        if (w * h * 3 > size_) return false;
        out_.byteCount = w * h * 3;
    } else if (target_ == kCodeArgb32 && in.code == kCodeBgra32) {
        if (w * h * 4 > size_) return false;
        out_.byteCount = w * h * 4;
    } else {
        return false;
    }
    // Only the header is filled here; the pixels are written when pull or writeTo converts.
    out_.code = target_;
    out_.pixels = buffer_.get();
    out_.width = in.width;
    out_.height = in.height;
    out_.seconds = in.seconds;
    out_.microseconds = in.microseconds;
    input_ = holdCopy(frame);
    accepted_ = true;
    converted_ = false;
    return true;
}

bool Senzo44::convert(const Senzo33& in, std::uint8_t* dst) const {
    if (target_ == kCodeBgr24)
        return libyuv::ARGBToRGB24(in.pixels, in.width * 4, dst, in.width * 3, in.width, in.height) == 0;
    return libyuv::ARGBCopy(in.pixels, in.width * 4, dst, in.width * 4, in.width, in.height) == 0;
}

bool Senzo44::pull(FrameHandle& out) {
    if (accepted_ && !converted_) {
        // Conversion happens at most once per accepted frame. The input is dropped right after,
        // success or not, and a failure leaves nothing to pull.
        accepted_ = input_.kind == kFrameKind && convert(input_.header, buffer_.get());
        converted_ = accepted_;
        drop();
    }
    return ownFrame(accepted_, out_, this, out);
}

bool Senzo44::pending(Senzo33& input, Senzo33& output) const {
    if (!accepted_ || converted_ || input_.kind != kFrameKind) return false;
    input = input_.header;
    output = out_;
    return true;
}

bool Senzo44::writeTo(std::uint8_t* dst, std::uint64_t capacity) const {
    if (!accepted_ || !dst || capacity < out_.byteCount) return false;
    // converted_ stays false and the input is kept, so writeTo can be repeated or followed by
    // pull.
    return input_.kind == kFrameKind && convert(input_.header, dst);
}

bool Senzo4444::init(const void* params) {
    const ScalerParams p = params ? *static_cast<const ScalerParams*>(params) : ScalerParams{};
    params_ = p;
    accepted_ = false;
    if (p.width == 0 || p.height == 0) return false;
    // width x height x 4 zero bytes, sized once and reused for every output frame.
    buffer_.assign(static_cast<std::size_t>(p.width) * p.height * 4, 0);
    return true;
}

void Senzo4444::stop() {
    buffer_.clear();
    // shrink_to_fit frees the memory, and push then refuses frames until init sizes the buffer
    // again.
    buffer_.shrink_to_fit();
    accepted_ = false;
}

bool Senzo4444::push(FrameHandle& frame) {
    accepted_ = false;
    const Senzo33& in = frame.header;
    if (frame.kind != kFrameKind || in.code != kCodeArgb32 || buffer_.empty() || in.width <= 0 || in.height <= 0 ||
        in.byteCount < static_cast<std::uint64_t>(in.width) * in.height * 4)
        return false;
    // kFilterNone takes the nearest source pixels without filtering.
    if (libyuv::ARGBScale(in.pixels, in.width * 4, in.width, in.height, buffer_.data(), params_.width * 4,
                          params_.width, params_.height, libyuv::kFilterNone) != 0)
        return false;
    // The whole input header is copied to keep its other fields, such as the time stamp; the pixel
    // fields are then replaced.
    out_ = in;
    out_.pixels = buffer_.data();
    out_.byteCount = buffer_.size();
    out_.width = params_.width;
    out_.height = params_.height;
    accepted_ = true;
    return true;
}

bool Senzo4444::pull(FrameHandle& out) { return ownFrame(accepted_, out_, this, out); }

ElementCreator selectorCreator() {
    // Each call of the returned creator allocates a new element.
    return [] { return static_cast<Senzo22*>(new Senzo444); };
}
ElementCreator converterCreator() {
    return [] { return static_cast<Senzo22*>(new Senzo44); };
}
ElementCreator scalerCreator() {
    return [] { return static_cast<Senzo22*>(new Senzo4444); };
}

}  // namespace camgrab
