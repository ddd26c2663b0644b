#pragma once
// Start-up steps of the updater: arguments, temporary folder, download folder name and its record,
// the test configuration file.

#include "updater/SharedSettings.h"
#include "updater/UpdaterState.h"

#include <cstddef>
#include <string>

namespace updater {

// Limits of the temporary folder path, "/" included: it must fit a buffer of 130 characters with
// its terminating NUL and have at least 4 characters.
inline constexpr std::size_t kTempPathBuffer = 130;
inline constexpr std::size_t kShortestTempPath = 4;

// The test configuration file, looked up in the working directory.
inline constexpr const char* kTestConfigFile = "update-test.cfg";

// Decimal as the command line and the configuration give numbers: leading white space and a sign
// allowed, reading stops at the first non-digit, no digits give 0. Magnitudes beyond the type
// give its limit; a minus sign before an unsigned number wraps it, as strtoul does.
std::int32_t decimalInt32(const std::string& text);
std::uint32_t decimalUint32(const std::string& text);

// Takes the program path and the five positional arguments into `state`; false with fewer.
bool takeArguments(UpdaterState& state, int argc, const char* const* argv);
// The seven argument lines of the log.
void logArguments(const UpdaterState& state);

// Sets tempDir (when still empty) from the temporary location the desktop program also uses,
// with "/" appended; false when it is outside the limits above.
bool readTempDir(UpdaterState& state);

// A GUID in braces ("{XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX}", third group in lower case) from
// the system's random source; when none can be made, or `forceNoGuid`, another unique name of the
// same form.
std::string newFolderName(bool forceNoGuid);

// Writes "delPath" to the shared settings, whose file is made readable by its owner only; false
// (nothing written) when the settings cannot be written.
bool recordDelPath(const std::string& folderName);

// Reads the test configuration file into `state`. True when the file is missing or every line was
// accepted; false at the first empty line or line without a colon (values taken before it stay).
bool loadUpdateConfig(UpdaterState& state, const std::string& path = kTestConfigFile);

}  // namespace updater
