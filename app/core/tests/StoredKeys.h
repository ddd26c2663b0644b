#pragma once
// The settings file's keys as the settings tests take them: from the list of profile fields
// (SENZO_FEATURE_SETTINGS_FIELDS) and the keys writeAll owns.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <type_traits>

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"

namespace storedkeys {

inline QStringList profileFields() {
    QStringList names;
#define SENZO_FIELD_NAME(type, name, adult, child, choices) names << QStringLiteral(#name);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_FIELD_NAME)
#undef SENZO_FIELD_NAME
    return names;
}

// What writeAll writes: its program-wide values and every field of both profiles.
inline QSet<QString> writeAllKeys() {
    QSet<QString> keys = {SettingKeys::cameraEnabled,    SettingKeys::MoreScreenStatusEverSet,
                          SettingKeys::MoreScreenStatus, SettingKeys::experienceImproveEnabled,
                          SettingKeys::autoStartEnabled, SettingKeys::autoUploadEnabled,
                          SettingKeys::adultMode,        SettingKeys::studentModelNum};
    for (const QString& field : profileFields())
        keys << field + SettingKeys::adultSuffix << field + SettingKeys::childSuffix;
    return keys;
}

// A value the field may hold other than its default: another of its numbers, the other state of a
// switch.
template <typename T>
QVariant otherThan(int fieldDefault, const SettingChoices& choices) {
    if constexpr (std::is_same_v<T, int>) {
        for (int value : choices)
            if (value != fieldDefault) return value;
        return fieldDefault;
    } else {
        return fieldDefault == 0;
    }
}

// Every profile key with a value unlike its default that it may hold.
inline std::map<QString, QVariant> otherProfileValues() {
    std::map<QString, QVariant> values;
#define SENZO_OTHER_VALUE(type, name, adultValue, childValue, choices)                                          \
    values[QStringLiteral(#name) + SettingKeys::adultSuffix] = otherThan<type>(int(adultValue), choices.adult); \
    values[QStringLiteral(#name) + SettingKeys::childSuffix] = otherThan<type>(int(childValue), choices.child);
    SENZO_FEATURE_SETTINGS_FIELDS(SENZO_OTHER_VALUE)
#undef SENZO_OTHER_VALUE
    return values;
}

}  // namespace storedkeys
