#pragma once
// The two scenarios InitScenario runs: scenario 2 reads one source chosen through the caller's
// choosers; scenario 1 reads the colour, depth and infrared sources of a group at once.

#include "Common.h"
#include "FrameRenderer.h"
#include "Models.h"

#include "platform/mediacapture/MediaCapture.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace SDKTemplate {

class Scenario2_FindAvailableSourceGroups : public std::enable_shared_from_this<Scenario2_FindAvailableSourceGroups> {
public:
    Scenario2_FindAvailableSourceGroups(void* user, FrameCallback raw, FrameCallback converted)
        : user_(user), renderer_(user, raw, converted) {}
    ~Scenario2_FindAvailableSourceGroups();

    // Both block the calling thread; errors of the start sequence are thrown to the caller.
    void Start();
    void Stop();

    std::shared_ptr<SourceGroupCollection> groupCollection() const;

private:
    bool openCaptureBegin(mc::AsyncAction& init);
    void selectSource();
    void createReader();
    void startReader();
    mc::AsyncAction applyFormat(const std::shared_ptr<FrameFormatModel>& model);
    void haltReader();
    void closeCapture();

    void* user_;
    SimpleLogger logger_;
    FrameRenderer renderer_;
    mutable std::mutex mutex_;  // guards the members below between the sequential steps
    std::shared_ptr<SourceGroupCollection> collection_;
    std::shared_ptr<FrameSourceGroupModel> chosenGroup_;
    std::shared_ptr<mc::MediaCapture> capture_;
    std::shared_ptr<mc::MediaFrameSource> currentSource_;
    std::shared_ptr<mc::MediaFrameReader> reader_;
    mc::MediaFrameReader::FrameArrivedEvent::Token handlerToken_ = 0;
    bool streaming_ = false;
    mc::AsyncAction chain_ = mc::completedAction();
};

class Scenario1_DisplayDepthColorIR : public std::enable_shared_from_this<Scenario1_DisplayDepthColorIR> {
public:
    Scenario1_DisplayDepthColorIR(void* user, FrameCallback raw, FrameCallback converted);
    ~Scenario1_DisplayDepthColorIR();

    void Start();
    void Stop();

private:
    void pickNextMediaSource();
    bool openGroupCapture(const std::shared_ptr<mc::MediaFrameSourceGroup>& group);
    void startSourceReader(const std::shared_ptr<mc::MediaFrameSource>& source,
                           std::set<mc::MediaFrameSourceKind>& started);
    mc::AsyncAction releaseCapture();

    SimpleLogger logger_;
    std::int32_t groupIndex_ = 0;
    std::map<mc::MediaFrameSourceKind, FrameRenderer> renderers_;
    std::mutex mutex_;
    std::shared_ptr<mc::MediaCapture> capture_;
    std::vector<std::pair<std::shared_ptr<mc::MediaFrameReader>, mc::MediaFrameReader::FrameArrivedEvent::Token>>
        readers_;
};

}  // namespace SDKTemplate
