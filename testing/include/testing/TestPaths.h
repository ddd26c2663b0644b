#pragma once

#include <filesystem>
#include <string>

namespace senzo::testing {

// The assembled program folder (build/dist).
std::filesystem::path distDir();

// The same program folder with the demo networks (build/dist-demo): demo camera, end-to-end tests.
std::filesystem::path demoDistDir();

// A folder under the build tree for pictures and other files a reviewer may want to look at.
std::filesystem::path reviewDir();

// A fresh folder below TMPDIR, removed by the isolating launcher when the test ends.
std::filesystem::path makeTempDir(const std::string& prefix = "t");

// Writes text to a file, creating parent folders; returns false on any failure.
bool writeFile(const std::filesystem::path& path, const std::string& text);

// Reads a whole file; empty on failure.
std::string readFile(const std::filesystem::path& path);

// Names a program folder can have, as bytes: some are no text in the system's encoding, and Qt's
// names for those have U+FFFD where their bytes are.
struct FolderName {
    const char* what;
    std::string name;
};
inline const FolderName kFolderNames[] = {
    {"plain", "Torvex Senzo"},
    {"UTF-8", "Senzo \xc3\xa9t\xc3\xa9"},
    {"Latin-1", "Senzo \xe9t\xe9"},
    // Bytes that no encoding reads, and an overlong '/'.
    {"no encoding", "Senzo \xe9t\xe9 \xff\xfe \xc0\xaf"},
};

}  // namespace senzo::testing
