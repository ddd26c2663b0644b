/*
 * Declares three plain models, each holding display text next to the platform object it describes,
 * with getter and setter pairs, plus the watched group list. Group models own their source-info
 * models, built once from the group, and format models add an equality test against a platform
 * format. The free functions turn models into fixed-width selection records. SourceGroupCollection
 * keeps its list, watcher, handler tokens and disposed flag under one mutex.
 */
#pragma once
// The models offered to the caller's choosers, the selection records built from them, and the
// watched list of the machine's source groups.

#include "Common.h"

#include "platform/mediacapture/MediaCapture.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace SDKTemplate {

// Out-of-range values fall back to "Custom" and "VideoPreview" respectively.
const char* sourceKindName(mc::MediaFrameSourceKind kind);
const char* streamTypeName(mc::MediaStreamType type);

// Each setter replaces one field only; setting SourceInfo does not recompute the display name or
// id.
class FrameSourceInfoModel {
public:
    explicit FrameSourceInfoModel(std::shared_ptr<mc::MediaFrameSourceInfo> info);

    const std::string& DisplayName() const { return displayName_; }
    void DisplayName(std::string v) { displayName_ = std::move(v); }
    const std::string& Id() const { return id_; }
    void Id(std::string v) { id_ = std::move(v); }
    const std::shared_ptr<mc::MediaFrameSourceGroup>& SourceGroup() const { return group_; }
    void SourceGroup(std::shared_ptr<mc::MediaFrameSourceGroup> v) { group_ = std::move(v); }
    const std::shared_ptr<mc::MediaFrameSourceInfo>& SourceInfo() const { return info_; }
    void SourceInfo(std::shared_ptr<mc::MediaFrameSourceInfo> v) { info_ = std::move(v); }

private:
    std::string displayName_;
    std::string id_;
    std::shared_ptr<mc::MediaFrameSourceGroup> group_;
    std::shared_ptr<mc::MediaFrameSourceInfo> info_;
};

// infos_ is filled only by the constructor and has no setter, so replacing the group through
// SourceGroup(v) leaves Id, DisplayName and SourceInfos describing the old one.
class FrameSourceGroupModel {
public:
    explicit FrameSourceGroupModel(std::shared_ptr<mc::MediaFrameSourceGroup> group);

    const std::string& Id() const { return id_; }
    void Id(std::string v) { id_ = std::move(v); }
    const std::string& DisplayName() const { return displayName_; }
    void DisplayName(std::string v) { displayName_ = std::move(v); }
    const std::shared_ptr<mc::MediaFrameSourceGroup>& SourceGroup() const { return group_; }
    void SourceGroup(std::shared_ptr<mc::MediaFrameSourceGroup> v) { group_ = std::move(v); }
    const std::vector<std::shared_ptr<const FrameSourceInfoModel>>& SourceInfos() const { return infos_; }

private:
    std::string id_;
    std::string displayName_;
    std::shared_ptr<mc::MediaFrameSourceGroup> group_;
    std::vector<std::shared_ptr<const FrameSourceInfoModel>> infos_;
};

// "Video | NV12 | 640 x 480 | 30fps"; "?" for a missing size or rate.
std::string formatDisplayText(const mc::MediaFrameFormat& format);

// The display text is computed once from the format given at construction; Format(v) does not
// refresh it.
class FrameFormatModel {
public:
    explicit FrameFormatModel(mc::FormatPtr format);

    const std::string& DisplayName() const { return displayText_; }
    void DisplayName(std::string v) { displayText_ = std::move(v); }
    const mc::FormatPtr& Format() const { return format_; }
    void Format(mc::FormatPtr v) { format_ = std::move(v); }

    // True when both are null, or when major type, subtype, raw frame ratio and any size agree.
    bool MatchesFormat(const mc::FormatPtr& other) const;

private:
    std::string displayText_;
    mc::FormatPtr format_;
};

// Selection records; texts cut to 259 characters.
FrameSourceEntry makeSourceEntry(const std::string& id, const std::string& displayName);
FrameFormatEntry makeFormatEntry(const mc::MediaFrameFormat& format);
// Writes all 260 units: up to 259 of text, then zeros.
void copyText(char16_t (&field)[260], const std::string& utf8);

// The machine's source groups, kept current by a device watcher.
class SourceGroupCollection : public std::enable_shared_from_this<SourceGroupCollection> {
public:
    // Starts watching and waits up to 50 x 100 ms for the first group; status 3 when none came.
    static std::shared_ptr<SourceGroupCollection> create();
    ~SourceGroupCollection();

    // A copy taken under the lock.
    std::vector<std::shared_ptr<FrameSourceGroupModel>> snapshot() const;
    void Dispose();
    void AddGroupById(const std::string& id);
    void RemoveGroupById(const std::string& id);

private:
    // Private, so instances exist only through create and are always owned by a shared_ptr.
    SourceGroupCollection() = default;

    // Mutable so the const snapshot can lock it.
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<FrameSourceGroupModel>> groups_;
    std::shared_ptr<mc::DeviceWatcher> watcher_;
    // Zero until create registers the handlers.
    mc::Event<const mc::DeviceInformation&>::Token added_ = 0;
    mc::Event<const mc::DeviceInformationUpdate&>::Token removed_ = 0, updated_ = 0;
    // Once set, no group is appended and Dispose returns at once.
    bool disposed_ = false;
};

}  // namespace SDKTemplate
