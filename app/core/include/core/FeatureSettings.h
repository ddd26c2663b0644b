#pragma once
// One profile's per-feature values (the settings object, core/Settings.h, holds the five records).

#include <atomic>

// The shortest viewing distance the program recommends, cm: the distance threshold of both profiles
// until a machine's table or the user sets another, and what the past days' distance page calls
// too close.
inline constexpr int kRecommendedDistanceCm = 40;

// (type, name, adult default, child default), in record order. The four detection switches are
// read by the capture thread without a lock, so they are atomic.
#define SENZO_FEATURE_SETTINGS_FIELDS(X)                                      \
    X(int, workTimeDuration, 60, 20)                                          \
    X(int, distanceThreshold, kRecommendedDistanceCm, kRecommendedDistanceCm) \
    X(bool, restCalculateEnabled, true, true)                                 \
    X(bool, restPopEnabled, true, true)                                       \
    X(bool, restVoiceEnabled, false, true)                                    \
    X(bool, restLockEnabled, false, false)                                    \
    X(std::atomic<bool>, distanceCalculateEnabled, true, true)                \
    X(bool, distancePopEnabled, true, true)                                   \
    X(bool, distanceVoiceEnabled, false, true)                                \
    X(std::atomic<bool>, fatigueCalculateEnabled, true, true)                 \
    X(bool, fatiguePopEnabled, true, true)                                    \
    X(bool, fatigueVoiceEnabled, false, true)                                 \
    X(int, fatigueLevel, 6, 6)                                                \
    X(std::atomic<bool>, postureCalculateEnabled, true, true)                 \
    X(bool, posturePopEnabled, true, true)                                    \
    X(bool, postureVoiceEnabled, false, true)                                 \
    X(int, postureLevel, 20, 10)                                              \
    X(std::atomic<bool>, attentionCalculateEnabled, false, true)              \
    X(bool, attentionPopEnabled, false, true)                                 \
    X(bool, attentionVoiceEnabled, false, true)                               \
    X(int, attentionLevel, 15, 8)

struct FeatureSettings {
#define SENZO_DECLARE_FIELD(type, name, adult, child) type name{child};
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

bool operator==(const FeatureSettings& a, const FeatureSettings& b);
inline bool operator!=(const FeatureSettings& a, const FeatureSettings& b) { return !(a == b); }

// The snoozed variant of a profile: rest values, durations, thresholds and levels from the
// profile; the detection, pop-up and voice switches of distance, posture, attention and fatigue
// off.
FeatureSettings makeSnoozedSettings(const FeatureSettings& profile);
