#pragma once
// Every key of the settings store, in one place.

namespace SettingKeys {

inline constexpr char kOrganisation[] = "Torvex";
inline constexpr char kApplication[] = "TorvexSenzo";

inline constexpr char everLaunched[] = "everLaunched";
inline constexpr char cameraEnabled[] = "cameraEnabled";
inline constexpr char MoreScreenStatusEverSet[] = "MoreScreenStatusEverSet";
inline constexpr char MoreScreenStatus[] = "MoreScreenStatus";
inline constexpr char studentModelNum[] = "studentModelNum";
inline constexpr char autoStartEnabled[] = "autoStartEnabled";
inline constexpr char autoUploadEnabled[] = "autoUploadEnabled";
inline constexpr char experienceImproveEnabled[] = "experienceImproveEnabled";
inline constexpr char adultMode[] = "adultMode";
inline constexpr char canCloseHintShow[] = "canCloseHintShow";
inline constexpr char canAutoRunHintShow[] = "canAutoRunHintShow";
inline constexpr char canPowerUnPluginHintShow[] = "canPowerUnPluginHintShow";
inline constexpr char canExMonitorConnectHintShow[] = "canExMonitorConnectHintShow";
inline constexpr char snoozeUnplugin[] = "snoozeUnplugin";
inline constexpr char snoozeExMonitor[] = "snoozeExMonitor";

// Per-day silence dates ("M-d"); the spelling is the stored one.
inline constexpr char restPopTodayDiabled[] = "restPopTodayDiabled";
inline constexpr char distancePopTodayDiabled[] = "distancePopTodayDiabled";
inline constexpr char posturePopTodayDiabled[] = "posturePopTodayDiabled";
inline constexpr char attentionPopTodayDiabled[] = "attentionPopTodayDiabled";
inline constexpr char fatiguePopTodayDiabled[] = "fatiguePopTodayDiabled";
inline constexpr char reportPopTodayDiabled[] = "reportPopTodayDiabled";

inline constexpr char adultSuffix[] = "_Adult";
inline constexpr char childSuffix[] = "_Child";

// What a later switch-on brings back, one set per mode (with the mode's suffix): whether the master
// switch holds the mode's switches off, the five switches it turns back on, and the rest lock kept
// while the rest switch is off.
inline constexpr char masterOff[] = "masterOff";
inline constexpr char savedRestCalculateEnabled[] = "savedRestCalculateEnabled";
inline constexpr char savedDistanceCalculateEnabled[] = "savedDistanceCalculateEnabled";
inline constexpr char savedPostureCalculateEnabled[] = "savedPostureCalculateEnabled";
inline constexpr char savedAttentionCalculateEnabled[] = "savedAttentionCalculateEnabled";
inline constexpr char savedFatigueCalculateEnabled[] = "savedFatigueCalculateEnabled";
inline constexpr char savedRestLockEnabled[] = "savedRestLockEnabled";

// Group "config", written at each start.
inline constexpr char configGroup[] = "config";
inline constexpr char AttentionVer[] = "AttentionVer";
inline constexpr char DistanceVer[] = "DistanceVer";
inline constexpr char PostureVer[] = "PostureVer";
inline constexpr char TimeVer[] = "TimeVer";
inline constexpr char Version[] = "Version";
inline constexpr char InstallPath[] = "InstallPath";

// Owned by other parts of the program.
inline constexpr char UsingData[] = "UsingData";
inline constexpr char firstDay[] = "firstDay";
inline constexpr char termsAgreed[] = "termsAgreed";
inline constexpr char cameraCapturePeriod[] = "cameraCapturePeriod";
inline constexpr char delPath[] = "delPath";

// Host of the web privacy page (empty: the local page beside the program for every language).
inline constexpr char privacyWebHost[] = "privacyWebHost";

}  // namespace SettingKeys
