/*
 * Test paths: the dist, demo and build folders come from build-time macros, and reviewDir also
 * creates its folder. makeTempDir makes a fresh private directory, while writeFile and readFile
 * move whole files as bytes.
 */
#include "testing/TestPaths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace senzo::testing {

std::filesystem::path distDir() { return std::filesystem::path(SENZO_DIST_DIR); }

std::filesystem::path demoDistDir() { return std::filesystem::path(SENZO_DEMO_DIST_DIR); }

std::filesystem::path reviewDir() {
    auto dir = std::filesystem::path(SENZO_BINARY_DIR) / "review";
    // This overload throws if the folder cannot be made.
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path makeTempDir(const std::string& prefix) {
    const char* tmp = std::getenv("TMPDIR");
    // With TMPDIR unset or empty and prefix "x" the pattern is "/tmp/x.XXXXXX", and mkdtemp
    // replaces the six X's in place.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + ".XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    return std::filesystem::path(buf.data());
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    // An error here is dropped, and the open below then fails, so the function returns false.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // False when the file could not be opened or the write failed.
    return static_cast<bool>(out);
}

std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace senzo::testing
