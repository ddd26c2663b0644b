#pragma once
// One profile's per-feature values (the settings object, core/Settings.h, holds the five records).

#include <atomic>
#include <cstddef>

// The shortest viewing distance the program recommends, cm: the distance threshold of both profiles
// until a machine's table or the user sets another, and what the past days' distance page calls
// too close.
inline constexpr int kRecommendedDistanceCm = 40;

// The values a numbered setting may hold, in the order the settings page offers them.
class SettingChoices {
public:
    template <std::size_t N>
    constexpr SettingChoices(const int (&values)[N]) : m_values(values), m_count(N) {}
    constexpr const int* begin() const { return m_values; }
    constexpr const int* end() const { return m_values + m_count; }
    constexpr std::size_t size() const { return m_count; }
    constexpr int operator[](std::size_t i) const { return m_values[i]; }
    constexpr bool contains(int value) const {
        for (int v : *this)
            if (v == value) return true;
        return false;
    }

private:
    const int* m_values;
    std::size_t m_count;
};

// A field's values in each profile. A file value outside them is read as if it were absent.
struct ProfileChoices {
    SettingChoices adult;
    SettingChoices child;
    constexpr const SettingChoices& of(bool adultProfile) const { return adultProfile ? adult : child; }
};

// The distance options (engine/DistanceOptions.h): every screen offers the standard list, one
// large screen adds its own; kAnyDistanceCm is what some screen or machine offers.
inline constexpr int kStandardDistanceCm[] = {30, 35, 40, 45, 50};
inline constexpr int kLargeScreenDistanceCm[] = {50, 60, 70, 80, 90};
inline constexpr int kAnyDistanceCm[] = {30, 35, 40, 45, 50, 60, 70, 80, 90};
static_assert(
    [] {
        for (int cm : kAnyDistanceCm)
            if (!SettingChoices(kStandardDistanceCm).contains(cm) &&
                !SettingChoices(kLargeScreenDistanceCm).contains(cm))
                return false;
        for (int cm : kStandardDistanceCm)
            if (!SettingChoices(kAnyDistanceCm).contains(cm)) return false;
        for (int cm : kLargeScreenDistanceCm)
            if (!SettingChoices(kAnyDistanceCm).contains(cm)) return false;
        return true;
    }(),
    "kAnyDistanceCm is the standard and the large-screen options together");

namespace settingchoices {
inline constexpr int kOnOffValues[] = {0, 1};
inline constexpr int kAdultWorkMinutes[] = {30, 60, 120, 180};
inline constexpr int kChildWorkMinutes[] = {20, 40, 60, 120};
// Levels in the order of the page's buttons Low, Middle, High.
inline constexpr int kPostureSeconds[] = {30, 20, 10};
inline constexpr int kAttentionSeconds[] = {15, 10, 8};
inline constexpr int kFatigueLevels[] = {8, 6, 4};
}  // namespace settingchoices

inline constexpr ProfileChoices kSwitchChoices{settingchoices::kOnOffValues, settingchoices::kOnOffValues};
inline constexpr ProfileChoices kWorkMinuteChoices{settingchoices::kAdultWorkMinutes,
                                                   settingchoices::kChildWorkMinutes};
inline constexpr ProfileChoices kDistanceChoices{kAnyDistanceCm, kAnyDistanceCm};
inline constexpr ProfileChoices kPostureLevelChoices{settingchoices::kPostureSeconds, settingchoices::kPostureSeconds};
inline constexpr ProfileChoices kAttentionLevelChoices{settingchoices::kAttentionSeconds,
                                                       settingchoices::kAttentionSeconds};
inline constexpr ProfileChoices kFatigueLevelChoices{settingchoices::kFatigueLevels, settingchoices::kFatigueLevels};

// (type, name, adult default, child default, the values it may hold), in record order. The four
// detection switches are read by the capture thread without a lock, so they are atomic.
#define SENZO_FEATURE_SETTINGS_FIELDS(X)                                                        \
    X(int, workTimeDuration, 60, 20, kWorkMinuteChoices)                                        \
    X(int, distanceThreshold, kRecommendedDistanceCm, kRecommendedDistanceCm, kDistanceChoices) \
    X(bool, restCalculateEnabled, true, true, kSwitchChoices)                                   \
    X(bool, restPopEnabled, true, true, kSwitchChoices)                                         \
    X(bool, restVoiceEnabled, false, true, kSwitchChoices)                                      \
    X(bool, restLockEnabled, false, false, kSwitchChoices)                                      \
    X(std::atomic<bool>, distanceCalculateEnabled, true, true, kSwitchChoices)                  \
    X(bool, distancePopEnabled, true, true, kSwitchChoices)                                     \
    X(bool, distanceVoiceEnabled, false, true, kSwitchChoices)                                  \
    X(std::atomic<bool>, fatigueCalculateEnabled, true, true, kSwitchChoices)                   \
    X(bool, fatiguePopEnabled, true, true, kSwitchChoices)                                      \
    X(bool, fatigueVoiceEnabled, false, true, kSwitchChoices)                                   \
    X(int, fatigueLevel, 6, 6, kFatigueLevelChoices)                                            \
    X(std::atomic<bool>, postureCalculateEnabled, true, true, kSwitchChoices)                   \
    X(bool, posturePopEnabled, true, true, kSwitchChoices)                                      \
    X(bool, postureVoiceEnabled, false, true, kSwitchChoices)                                   \
    X(int, postureLevel, 20, 10, kPostureLevelChoices)                                          \
    X(std::atomic<bool>, attentionCalculateEnabled, false, true, kSwitchChoices)                \
    X(bool, attentionPopEnabled, false, true, kSwitchChoices)                                   \
    X(bool, attentionVoiceEnabled, false, true, kSwitchChoices)                                 \
    X(int, attentionLevel, 15, 8, kAttentionLevelChoices)

// Each default is one of its field's values.
#define SENZO_CHECK_DEFAULT_CHOICE(type, name, adultValue, childValue, choices)                       \
    static_assert(choices.adult.contains(int(adultValue)) && choices.child.contains(int(childValue)), \
                  #name "'s defaults are among its values");
SENZO_FEATURE_SETTINGS_FIELDS(SENZO_CHECK_DEFAULT_CHOICE)
#undef SENZO_CHECK_DEFAULT_CHOICE

struct FeatureSettings {
#define SENZO_DECLARE_FIELD(type, name, adult, child, choices) type name{child};
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_DECLARE_FIELD)
#undef SENZO_DECLARE_FIELD

    FeatureSettings() = default;  // the child defaults
    FeatureSettings(const FeatureSettings& other) { *this = other; }
    FeatureSettings& operator=(const FeatureSettings& other);

    static FeatureSettings adultDefaults();
    static FeatureSettings childDefaults() { return FeatureSettings(); }

    // No pop-up and no voice prompt of any feature is on: what the tray panel shows as "do not
    // disturb".
    bool doNotDisturb() const;
};

// The values of a numbered field (workTimeDuration, distanceThreshold and the three levels).
const ProfileChoices& choicesOf(int FeatureSettings::*field);

bool operator==(const FeatureSettings& a, const FeatureSettings& b);
inline bool operator!=(const FeatureSettings& a, const FeatureSettings& b) { return !(a == b); }

// The snoozed variant of a profile: rest values, durations, thresholds and levels from the
// profile; the detection, pop-up and voice switches of distance, posture, attention and fatigue
// off.
FeatureSettings makeSnoozedSettings(const FeatureSettings& profile);
