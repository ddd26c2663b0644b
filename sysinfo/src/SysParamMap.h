#pragma once
// Internals of Sysprobe, linked by its tests.

#include <map>
#include <string>

namespace sysprobe::detail {

using ParamMap = std::map<std::string, std::string>;

// Inserts "WMICBIOS_<Name>" = value for each "Name=Value" line; the first value of a key wins.
void parseBiosOutput(const std::string& output, ParamMap& map);

// The value line of a one-property answer (header line, then value), without trailing blanks
// and line ends; empty when there is no value line.
std::string parseComputerSystemOutput(const std::string& output);

// Runs wmic with the given arguments and returns what it printed (at most 4096 bytes).
std::string runWmic(const std::string& arguments);

// The process-wide map, filled once (thread-safe) before it is returned.
const ParamMap& filledParamMap();

// The wmic program: by default "wmic" in the folder of the Sysprobe library itself.
void setWmicPathForTesting(const std::string& path);
std::string wmicPath();

}  // namespace sysprobe::detail
