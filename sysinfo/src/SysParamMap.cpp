/*
 * Fills Sysprobe's key/value map by running a wmic program three times and parsing its text: once
 * for the BIOS listing and once for each of two computer-system properties. filledParamMap does
 * this once per process under std::call_once. runWmic finds the program through wmicPath and
 * bounds each run in time and output size. A run that fails to start gives empty output, which
 * leaves no BIOS keys but still stores both computer-system keys with empty values.
 */
#include "SysParamMap.h"

#include <chrono>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/Process.h"

namespace sysprobe::detail {
namespace {

constexpr std::chrono::milliseconds kWmicDeadline{4000};
constexpr std::size_t kWmicOutputLimit = 4096;

// Guards the test override, which may be set while another thread reads the path.
std::mutex gPathMutex;
std::string gWmicPathOverride;

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // Splits on whitespace, so no single argument can contain spaces.
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

}  // namespace

void parseBiosOutput(const std::string& output, ParamMap& map) {
    std::size_t start = 0;
    // The <= lets a final line without a line feed still be read; empty output gives one empty
    // line, which is skipped.
    while (start <= output.size()) {
        std::size_t end = output.find('\n', start);
        std::string line = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = (end == std::string::npos) ? output.size() + 1 : end + 1;

        std::size_t eq = line.find('=');
        // A line of only carriage returns has no last non-CR character and is skipped. A line
        // "=\r" yields the bare prefix key with an empty value.
        std::size_t last = line.find_last_not_of('\r');
        if (eq == std::string::npos || last == std::string::npos) continue;
        std::string key = "WMICBIOS_" + line.substr(0, eq);
        // Keeps everything after the first "=" up to the last non-CR, so trailing spaces stay:
        // "Version=ABC  \r\r" gives "ABC  ".
        std::string value = last > eq ? line.substr(eq + 1, last - eq) : std::string();
        map.emplace(std::move(key), std::move(value));  // an existing key keeps its first value
    }
}

std::string parseComputerSystemOutput(const std::string& output) {
    std::size_t nl = output.find('\n');
    if (nl == std::string::npos) return {};
    // Spaces count as blanks here, unlike in the BIOS parser, so trailing padding is dropped while
    // leading spaces are kept.
    std::size_t last = output.find_last_not_of(" \r\n");
    // When the last non-blank is at or before the header's line feed, there is no value line.
    if (last == std::string::npos || last <= nl) return {};
    // Takes everything after the first line feed up to the last non-blank, so any further lines
    // would be included too.
    return output.substr(nl + 1, last - nl);
}

void setWmicPathForTesting(const std::string& path) {
    std::lock_guard<std::mutex> lock(gPathMutex);
    gWmicPathOverride = path;
}

std::string wmicPath() {
    {
        std::lock_guard<std::mutex> lock(gPathMutex);
        if (!gWmicPathOverride.empty()) return gWmicPathOverride;
    }
    // Beside the library, never through PATH.
    std::string folder = platform::folderOfLoadedObject(reinterpret_cast<const void*>(&wmicPath));
    return folder.empty() ? std::string() : folder + "/wmic";
}

std::string runWmic(const std::string& arguments) {
    std::string path = wmicPath();
    if (path.empty()) return {};
    platform::Argv argv{path};
    for (auto& w : splitWords(arguments)) argv.push_back(w);
    // The child's output is drained past the limit and the child killed at the deadline, so a
    // chatty or hung wmic can neither block itself nor outlive the query.
    auto result = platform::runAndCollect(argv, kWmicDeadline, kWmicOutputLimit);
    // Only a run that did not start is turned into empty output.
    return result.started ? result.output : std::string();
}

const ParamMap& filledParamMap() {
    static ParamMap map;
    static std::once_flag once;
    std::call_once(once, [] {
        parseBiosOutput(runWmic("bios list full"), map);
        // Assigned with [], so both keys exist even when wmic gave nothing; BIOS keys carry the
        // WMICBIOS_ prefix and cannot collide with them.
        map["WMICCS_SystemFamily"] = parseComputerSystemOutput(runWmic("COMPUTERSYSTEM get SystemFamily"));
        map["WMICCS_SystemSKUNumber"] = parseComputerSystemOutput(runWmic("COMPUTERSYSTEM get SystemSKUNumber"));
    });
    return map;
}

}  // namespace sysprobe::detail
