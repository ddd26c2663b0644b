#pragma once
// What a version is, for both ends of the update protocol: the updater takes no other from a
// list, and the desktop program compares no other with its own. One to four dot-separated fields
// of one to five decimal digits ("2", "2.0.74", "00002.1"); nothing else is a version: no sign,
// blank, empty field or letter, and no field can overflow. Versions compare field by field as
// numbers, a missing field counting 0: "2.0" is 2.0.0, older than 2.0.74, and 2.0.74.1 is newer.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace updater {

inline constexpr std::size_t kMaxVersionFields = 4;
inline constexpr std::size_t kMaxVersionFieldDigits = 5;

// The fields of a version, missing ones 0.
using VersionFields = std::array<std::uint32_t, kMaxVersionFields>;

// The fields of `text`, or nothing when it is no version.
inline std::optional<VersionFields> parseVersion(std::string_view text) {
    VersionFields fields{};
    std::size_t field = 0, digits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0 || ++field == kMaxVersionFields) return std::nullopt;
            digits = 0;
        } else if (c >= '0' && c <= '9' && ++digits <= kMaxVersionFieldDigits) {
            fields[field] = fields[field] * 10 + static_cast<std::uint32_t>(c - '0');
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;  // empty, or ends with a dot
    return fields;
}

// Below 0 when `a` is older than `b`, 0 the same version, above 0 newer.
inline int compareVersions(const VersionFields& a, const VersionFields& b) { return a < b ? -1 : (b < a ? 1 : 0); }

}  // namespace updater
