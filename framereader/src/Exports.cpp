// The exports. No exception leaves them: errors of the start and stop sequences end the
// sequence at that step and show only through the status code.

#include "Common.h"
#include "Internal.h"
#include "Scenarios.h"

#include <mutex>

namespace SDKTemplate {
namespace {

struct ScenarioSlots {
    std::mutex mutex;
    std::shared_ptr<Scenario1_DisplayDepthColorIR> scenario1;
    std::shared_ptr<Scenario2_FindAvailableSourceGroups> scenario2;
};

ScenarioSlots& scenarioSlots() {
    static ScenarioSlots s;
    return s;
}

// Puts the new object into its slot. The old one's readers are stopped first, so that no frame
// callback carries the old user data once InitScenario returns and the old object is never torn
// down from inside its own frame handler.
template <typename T>
void replaceAndStart(std::shared_ptr<T> ScenarioSlots::*slot, std::shared_ptr<T> fresh) {
    auto& s = scenarioSlots();
    std::shared_ptr<T> old;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        old = s.*slot;
    }
    if (old) {
        try {
            old->Stop();
        } catch (...) {
        }
        // The old readers' last frames may have written their status meanwhile; this start's
        // status begins again at "start entered".
        setStatus(kStartEntered);
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.*slot = fresh;
    }
    old.reset();
    fresh->Start();
}

}  // namespace

std::shared_ptr<SourceGroupCollection> scenario2Collection() {
    auto& s = scenarioSlots();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.scenario2 ? s.scenario2->groupCollection() : nullptr;
}

}  // namespace SDKTemplate

using namespace SDKTemplate;

extern "C" {

FRAMEPUMP_API void InitScenario(std::int32_t scenario, void* user, FrameCallback raw, FrameCallback converted) {
    try {
        setStatus(kStartEntered);
        if (scenario == 1)
            replaceAndStart(&ScenarioSlots::scenario1,
                            std::make_shared<Scenario1_DisplayDepthColorIR>(user, raw, converted));
        else
            replaceAndStart(&ScenarioSlots::scenario2,
                            std::make_shared<Scenario2_FindAvailableSourceGroups>(user, raw, converted));
    } catch (...) {
        // The start sequence ended at the failing step; the status tells how far it got.
    }
}

FRAMEPUMP_API void FinitScenario() {
    auto& s = scenarioSlots();
    std::shared_ptr<Scenario1_DisplayDepthColorIR> one;
    std::shared_ptr<Scenario2_FindAvailableSourceGroups> two;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        one = s.scenario1;
        two = s.scenario2;
    }
    if (one) {
        try {
            one->Stop();
        } catch (...) {
        }
    }
    if (two) {
        slots().groupChooser.store(nullptr);
        slots().sourceChooser.store(nullptr);
        slots().formatChooser.store(nullptr);
        try {
            two->Stop();
        } catch (...) {
        }
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.scenario1.reset();
        s.scenario2.reset();
    }
    one.reset();
    two.reset();
    setStatus(kStopped);
    slots().logger.store(nullptr);
}

FRAMEPUMP_API std::int32_t GetMCStatus() { return slots().status.load(); }

FRAMEPUMP_API void SetLoggerCallback(LoggerCallback logger) { slots().logger.store(logger); }

FRAMEPUMP_API void SetSelectFrameSourceGroupModel(SelectFrameSourceCallback chooser) {
    slots().groupChooser.store(chooser);
}

FRAMEPUMP_API void SetSelectFrameSourceInfoModel(SelectFrameSourceCallback chooser) {
    slots().sourceChooser.store(chooser);
}

FRAMEPUMP_API void SetSelectFrameFormatModel(SelectFrameFormatCallback chooser) {
    slots().formatChooser.store(chooser);
}

struct FrameHold {
    std::shared_ptr<mc::SoftwareBitmap> bitmap;
};

FRAMEPUMP_API FrameHold* HoldFrame(const std::uint8_t* data) {
    auto bitmap = SDKTemplate::deliveredBitmap(data);
    return bitmap ? new FrameHold{std::move(bitmap)} : nullptr;
}

FRAMEPUMP_API void ReleaseFrame(FrameHold* hold) { delete hold; }

}  // extern "C"
