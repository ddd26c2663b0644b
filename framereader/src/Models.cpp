/*
 * Turns the platform's frame-source, group and format objects into models with display text, packs
 * those into fixed-size UTF-16 records for the caller's choosers, and keeps a live list of source
 * groups. SourceGroupCollection::create hooks the Added, Removed and Updated events of a device
 * watcher before starting it. It then polls until a first group arrives or the wait runs out.
 * Added looks the group up asynchronously and appends a model, Removed drops every entry with the
 * id, and Updated does both in that order. One mutex guards the list and the disposed flag, which
 * Dispose sets before detaching the handlers and stopping the watcher.
 */
#include "Models.h"

#include <algorithm>

namespace SDKTemplate {

// The kind's numeric value indexes the table directly, so the table order has to follow the enum;
// any value of 6 or more falls back to "Custom".
const char* sourceKindName(mc::MediaFrameSourceKind kind) {
    static const char* const names[] = {"Custom", "Color", "Infrared", "Depth", "Audio", "Image"};
    const auto i = static_cast<std::size_t>(kind);
    return i < 6 ? names[i] : "Custom";
}

// Same lookup by numeric value; values of 4 or more fall back to "VideoPreview".
const char* streamTypeName(mc::MediaStreamType type) {
    static const char* const names[] = {"VideoPreview", "VideoRecord", "Audio", "Photo"};
    const auto i = static_cast<std::size_t>(type);
    return i < 4 ? names[i] : "VideoPreview";
}

// Members initialise in declaration order (displayName_, id_, group_, info_), so id_ and group_
// read info before it is moved into info_. The display name joins kind and stream type, e.g.
// "Infrared VideoPreview".
FrameSourceInfoModel::FrameSourceInfoModel(std::shared_ptr<mc::MediaFrameSourceInfo> info)
    : id_(info->id), group_(info->SourceGroup()), info_(std::move(info)) {
    displayName_ = std::string(sourceKindName(info_->sourceKind)) + " " + streamTypeName(info_->mediaStreamType);
}

// As above, id_ and displayName_ are declared before group_ and so read group before the move; one
// info model is made per source info, in the group's order.
FrameSourceGroupModel::FrameSourceGroupModel(std::shared_ptr<mc::MediaFrameSourceGroup> group)
    : id_(group->Id()), displayName_(group->DisplayName()), group_(std::move(group)) {
    for (const auto& info : group_->SourceInfos()) infos_.push_back(std::make_shared<const FrameSourceInfoModel>(info));
}

namespace {
// Integer division truncates, so 30000/1001 gives 29; a missing rate or a zero denominator gives
// 0.
std::uint32_t fpsOf(const mc::MediaFrameFormat& f) {
    return f.frameRate && f.frameRate->denominator ? f.frameRate->numerator / f.frameRate->denominator : 0;
}
}  // namespace

std::string formatDisplayText(const mc::MediaFrameFormat& f) {
    std::string s = f.majorType + " | " + f.subtype + " | ";
    s += f.videoFormat ? std::to_string(f.videoFormat->width) + " x " + std::to_string(f.videoFormat->height)
                       : std::string("? x ?");
    s += " | ";
    // A rate with a zero denominator prints "0fps", while a missing rate prints "?fps".
    s += f.frameRate ? std::to_string(fpsOf(f)) : std::string("?");
    return s + "fps";
}

FrameFormatModel::FrameFormatModel(mc::FormatPtr format) : format_(std::move(format)) {
    // A null format leaves the display text empty.
    if (format_) displayText_ = formatDisplayText(*format_);
}

// Null matches only null. The rate is compared as raw numerator and denominator, so 60/2 and 30/1
// count as different. Sizes are compared only when both formats carry a video format, and a size
// on one side only fails.
bool FrameFormatModel::MatchesFormat(const mc::FormatPtr& other) const {
    if (!other) return !format_;
    if (!format_) return false;
    const auto& a = *format_;
    const auto& b = *other;
    if (a.majorType != b.majorType || a.subtype != b.subtype) return false;
    // A missing rate compares as 0/0.
    const mc::MediaRatio ra = a.frameRate.value_or(mc::MediaRatio{}), rb = b.frameRate.value_or(mc::MediaRatio{});
    if (ra.numerator != rb.numerator || ra.denominator != rb.denominator) return false;
    if (!a.videoFormat && !b.videoFormat) return true;
    if (!a.videoFormat || !b.videoFormat) return false;
    return a.videoFormat->width == b.videoFormat->width && a.videoFormat->height == b.videoFormat->height;
}

void copyText(char16_t (&field)[260], const std::string& utf8) {
    const std::u16string text = toUtf16(utf8);
    // Keeps at most 259 UTF-16 units and zero-fills the rest, so the last unit is always a
    // terminator; a 300-unit name keeps units 0 to 258.
    const std::size_t n = std::min<std::size_t>(text.size(), 259);
    std::copy_n(text.begin(), n, field);
    std::fill(field + n, field + 260, u'\0');
}

FrameSourceEntry makeSourceEntry(const std::string& id, const std::string& displayName) {
    FrameSourceEntry e;
    copyText(e.id, id);
    copyText(e.displayName, displayName);
    return e;
}

// Unlike formatDisplayText, a missing size gives 0 x 0 and a missing or zero-denominator rate
// gives 0fps, because the display text is built from the entry's own numbers, e.g. "Video | YUY2 |
// 320 x 240 | 15fps".
FrameFormatEntry makeFormatEntry(const mc::MediaFrameFormat& f) {
    FrameFormatEntry e;
    e.width = f.videoFormat ? static_cast<std::int32_t>(f.videoFormat->width) : 0;
    e.height = f.videoFormat ? static_cast<std::int32_t>(f.videoFormat->height) : 0;
    e.fps = static_cast<std::int32_t>(fpsOf(f));
    copyText(e.majorType, f.majorType);
    copyText(e.subtype, f.subtype);
    copyText(e.display, f.majorType + " | " + f.subtype + " | " + std::to_string(e.width) + " x " +
                            std::to_string(e.height) + " | " + std::to_string(e.fps) + "fps");
    return e;
}

// ---- SourceGroupCollection ----

std::shared_ptr<SourceGroupCollection> SourceGroupCollection::create() {
    // The constructor is private, so make_shared cannot reach it and the object is built with new.
    std::shared_ptr<SourceGroupCollection> c(new SourceGroupCollection);
    c->watcher_ = mc::DeviceInformationStatics::CreateWatcher(mc::MediaFrameSourceGroup::GetDeviceSelector());
    // The handlers capture only a weak pointer, so the watcher does not keep the collection alive,
    // and events arriving after it is gone do nothing.
    std::weak_ptr<SourceGroupCollection> weak = c;
    // Runs on the watcher's thread; AddGroupById only starts the lookup and finishes
    // asynchronously.
    c->added_ = c->watcher_->Added.add([weak](const mc::DeviceInformation& info) {
        if (auto self = weak.lock()) self->AddGroupById(info.id);
    });
    c->removed_ = c->watcher_->Removed.add([weak](const mc::DeviceInformationUpdate& update) {
        mc::runAsync([weak, id = update.id] {
            if (auto self = weak.lock()) self->RemoveGroupById(id);
        });
    });
    // The re-add is chained after the removal, so an updated group is replaced rather than
    // duplicated or removed after its new copy; the removal's outcome is not checked.
    c->updated_ = c->watcher_->Updated.add([weak](const mc::DeviceInformationUpdate& update) {
        mc::runAsync([weak, id = update.id] {
            if (auto self = weak.lock()) self->RemoveGroupById(id);
        }).then([weak, id = update.id](const mc::AsyncAction&) {
            if (auto self = weak.lock()) self->AddGroupById(id);
        });
    });
    // Started only after all three handlers are attached, so the first Added events are seen.
    c->watcher_->Start();

    // Polls up to 50 times with groupWaitSleep in between (100 ms asked, which a replaced sleeper
    // may change) and returns at the first non-empty list. Groups arriving later are still
    // appended, but the status is already set.
    for (int poll = 0; poll < 50; ++poll) {
        {
            std::lock_guard<std::mutex> lock(c->mutex_);
            if (!c->groups_.empty()) return c;
        }
        groupWaitSleep(std::chrono::milliseconds(100));
    }
    std::lock_guard<std::mutex> lock(c->mutex_);
    // Checked once more under the lock, so a group appended during the last sleep prevents the
    // status.
    if (c->groups_.empty()) setStatus(kNoSourceGroup);
    return c;
}

// Dispose returns early on a second call, so an earlier explicit call makes this a no-op.
SourceGroupCollection::~SourceGroupCollection() { Dispose(); }

std::vector<std::shared_ptr<FrameSourceGroupModel>> SourceGroupCollection::snapshot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so callers iterate without the lock while events change the list.
    return groups_;
}

void SourceGroupCollection::Dispose() {
    std::shared_ptr<mc::DeviceWatcher> watcher;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A second call returns here.
        if (disposed_) return;
        disposed_ = true;
        // The watcher is taken out under the lock but detached and stopped outside it, so handlers
        // that lock mutex_ are not blocked behind the stop.
        watcher.swap(watcher_);
    }
    if (watcher) {
        watcher->Added.remove(added_);
        watcher->Removed.remove(removed_);
        watcher->Updated.remove(updated_);
        watcher->Stop();
    }
}

void SourceGroupCollection::AddGroupById(const std::string& id) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (disposed_) return;
        // An id already listed is not looked up again.
        for (const auto& g : groups_)
            if (g->Id() == id) return;
    }
    // Requires the collection to be owned by a shared_ptr, which create guarantees.
    std::weak_ptr<SourceGroupCollection> weak = shared_from_this();
    mc::MediaFrameSourceGroup::FromIdAsync(id).then(
        [weak](const mc::AsyncOp<std::shared_ptr<mc::MediaFrameSourceGroup>>& op) {
            std::shared_ptr<mc::MediaFrameSourceGroup> group;
            try {
                group = op.get();
            } catch (...) {
                return;  // a failed lookup appends nothing
            }
            auto self = weak.lock();
            // A lookup that yields null, or a collection gone meanwhile, appends nothing.
            if (!self || !group) return;
            auto model = std::make_shared<FrameSourceGroupModel>(group);
            std::lock_guard<std::mutex> lock(self->mutex_);
            // disposed_ is checked again because Dispose may have run during the lookup.
            if (!self->disposed_) self->groups_.push_back(std::move(model));
        });
}

void SourceGroupCollection::RemoveGroupById(const std::string& id) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Removes every entry with the id; an unknown id leaves the list as it is.
    groups_.erase(std::remove_if(groups_.begin(), groups_.end(),
                                 [&](const std::shared_ptr<FrameSourceGroupModel>& g) { return g->Id() == id; }),
                  groups_.end());
}

}  // namespace SDKTemplate
