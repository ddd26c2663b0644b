#pragma once
// Every key of the settings store, in one place: the lists below make the constants, and the
// settings file names on standard error a key that none of them (nor a profile field of
// SENZO_FEATURE_SETTINGS_FIELDS or a per-mode key, each with both suffixes) names. A new key goes into one of the lists.

namespace SettingKeys {

inline constexpr char kOrganisation[] = "Torvex";
inline constexpr char kApplication[] = "TorvexSenzo";

// Program-wide values.
#define SENZO_PROGRAM_SETTING_KEYS(X) \
    X(everLaunched)                   \
    X(cameraEnabled)                  \
    X(MoreScreenStatusEverSet)        \
    X(MoreScreenStatus)               \
    X(studentModelNum)                \
    X(autoStartEnabled)               \
    X(autoUploadEnabled)              \
    X(experienceImproveEnabled)       \
    X(adultMode)                      \
    X(canCloseHintShow)               \
    X(canAutoRunHintShow)             \
    X(canPowerUnPluginHintShow)       \
    X(canExMonitorConnectHintShow)    \
    X(snoozeUnplugin)                 \
    X(snoozeExMonitor)

// Per-day silence dates ("M-d"); the spelling is the stored one.
#define SENZO_DAY_SETTING_KEYS(X) \
    X(restPopTodayDiabled)        \
    X(distancePopTodayDiabled)    \
    X(posturePopTodayDiabled)     \
    X(attentionPopTodayDiabled)   \
    X(fatiguePopTodayDiabled)     \
    X(reportPopTodayDiabled)

// Group "config", written at each start.
#define SENZO_CONFIG_SETTING_KEYS(X) \
    X(AttentionVer)                  \
    X(DistanceVer)                   \
    X(PostureVer)                    \
    X(TimeVer)                       \
    X(Version)                       \
    X(InstallPath)

// Owned by other parts of the program (delPath by the updater too); privacyWebHost is the host of
// the web privacy page (empty: the local page beside the program for every language).
#define SENZO_OTHER_SETTING_KEYS(X) \
    X(UsingData)                    \
    X(firstDay)                     \
    X(termsAgreed)                  \
    X(cameraCapturePeriod)          \
    X(delPath)                      \
    X(privacyWebHost)

// What a later switch-on brings back, one set per mode (stored with the mode's suffix): whether the
// master switch holds the mode's switches off, the five switches it turns back on with their pop-ups
// and voice prompts, and the rest lock kept while the rest switch is off.
#define SENZO_MODE_SETTING_KEYS(X)    \
    X(masterOff)                      \
    X(savedRestCalculateEnabled)      \
    X(savedDistanceCalculateEnabled)  \
    X(savedPostureCalculateEnabled)   \
    X(savedAttentionCalculateEnabled) \
    X(savedFatigueCalculateEnabled)   \
    X(savedRestPopEnabled)            \
    X(savedDistancePopEnabled)        \
    X(savedPosturePopEnabled)         \
    X(savedAttentionPopEnabled)       \
    X(savedFatiguePopEnabled)         \
    X(savedRestVoiceEnabled)          \
    X(savedDistanceVoiceEnabled)      \
    X(savedPostureVoiceEnabled)       \
    X(savedAttentionVoiceEnabled)     \
    X(savedFatigueVoiceEnabled)       \
    X(savedRestLockEnabled)

#define SENZO_DECLARE_SETTING_KEY(name) inline constexpr char name[] = #name;
SENZO_PROGRAM_SETTING_KEYS(SENZO_DECLARE_SETTING_KEY)
SENZO_DAY_SETTING_KEYS(SENZO_DECLARE_SETTING_KEY)
SENZO_CONFIG_SETTING_KEYS(SENZO_DECLARE_SETTING_KEY)
SENZO_OTHER_SETTING_KEYS(SENZO_DECLARE_SETTING_KEY)
SENZO_MODE_SETTING_KEYS(SENZO_DECLARE_SETTING_KEY)
#undef SENZO_DECLARE_SETTING_KEY

inline constexpr char adultSuffix[] = "_Adult";
inline constexpr char childSuffix[] = "_Child";
inline constexpr char configGroup[] = "config";

}  // namespace SettingKeys
