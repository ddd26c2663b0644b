/*
 * Defines the telemetry event keys once, in the X-macro SENZO_TELEMETRY_KEYS, and expands that
 * list twice: into one char16_t text constant per key, and into kAll, an array of those constants
 * in list order whose length is kCount. A key is added by adding X(name) to the list. A key's text
 * is always its own identifier, so the identifier must be exactly the text the events carry.
 */
#pragma once
// The event-key vocabulary shared by every part of the desktop program.

#include <cstddef>

// clang-format off
#define SENZO_TELEMETRY_KEYS(X)                                                                  \
    X(AdultMode) X(AppClose) X(AppOpen) X(UsingTime) X(AttentionLevel_Adult)                     \
    X(AttentionLevel_Child) X(AttentionRemind_Adult) X(AttentionRemind_Child)                     \
    X(AutoLockScreen_Adult) X(AutoLockScreen_Child) X(AutoStart) X(AutoUpload)                    \
    X(cameraCapturePeriod_Adult) X(cameraCapturePeriod_Child) X(DataLog_Adult) X(DataLog_Child)   \
    X(DistanceRemind_Adult) X(DistanceRemind_Child) X(DistanceThreshold_Adult)                    \
    X(DistanceThreshold_Child) X(ExperienceImprove) X(FatigueLevel_Adult) X(FatigueLevel_Child)   \
    X(FatigueRemind_Adult) X(FatigueRemind_Child) X(FirstLaunchAllowCameraResult)                 \
    X(FirstLaunchChooseAdultMode) X(NewGuideWgtDone) X(NewGuideWgtNext) X(NoRemindScreens)        \
    X(NoRemindUnplugin) X(OpenDayReportTime) X(PageAttentionReport) X(PageDayReport)              \
    X(PageDistanceReport) X(PageFatigueReport) X(PagePostureReport) X(PageWorkTimeReport)         \
    X(Popup_Adult) X(Popup_Child) X(PostureGuide) X(PostureGuideBtnBack) X(PostureGuideBtnClose)  \
    X(PostureLevel_Adult) X(PostureLevel_Child) X(PostureRemind_Adult) X(PostureRemind_Child)     \
    X(PowerByAC) X(RestRemind_Adult) X(RestRemind_Child) X(ScreenCount) X(SettingsClicked)        \
    X(Curava_Adult) X(Curava_Child) X(SnoozeExternalMonitor) X(SnoozeUnplugged) X(StartPageTime)  \
    X(StillOnScreens) X(StillOnUnplugin) X(StudentGuideJump) X(StudentGuideFinish)                \
    X(StudentGuideOpenTime) X(StudentGuideTryAgain) X(StudentStart) X(StudentStartClose)          \
    X(StudentStartJump) X(StudentStartOpenTime) X(StudentTimeClose) X(StudentTimeJump)            \
    X(StudentTimeOpenTime) X(Update) X(VoiceRemind_Adult) X(VoiceRemind_Child)                    \
    X(WorkTimeDuration_Adult) X(WorkTimeDuration_Child)
// clang-format on

namespace TelemetryKeys {

// u## #name pastes the u prefix onto the stringised name, so X(AppOpen) gives a constant AppOpen
// with the UTF-16 text u"AppOpen". Being inline constexpr, it has one definition shared by every
// file that includes the header.
#define SENZO_DECLARE_TELEMETRY_KEY(name) inline constexpr const char16_t* name = u## #name;
SENZO_TELEMETRY_KEYS(SENZO_DECLARE_TELEMETRY_KEY)
#undef SENZO_DECLARE_TELEMETRY_KEY

// Every key, in vocabulary order.
#define SENZO_LIST_TELEMETRY_KEY(name) name,
inline constexpr const char16_t* kAll[] = {SENZO_TELEMETRY_KEYS(SENZO_LIST_TELEMETRY_KEY)};
#undef SENZO_LIST_TELEMETRY_KEY
// The element count of kAll, which is the number of X entries in the list.
inline constexpr std::size_t kCount = sizeof(kAll) / sizeof(kAll[0]);

}  // namespace TelemetryKeys
