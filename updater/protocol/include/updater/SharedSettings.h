#pragma once
// The settings both programs use: the updater records the name of its download folder there and
// the desktop program reads it (updater/UpdateFolder.h).

namespace updater {

inline constexpr const char* kSettingsOrganisation = "Torvex";
inline constexpr const char* kSettingsApplication = "TorvexSenzo";
inline constexpr const char* kDelPathKey = "delPath";

}  // namespace updater
