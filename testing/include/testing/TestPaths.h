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

}  // namespace senzo::testing
