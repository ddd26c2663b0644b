#pragma once
// The generated networks in the build tree (demo, baked, shaped), for tests and benchmarks.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace senzo::inference::testing {

inline std::string networkPath(const std::string& name, const char* suffix)
{
    return std::string(SENZO_NETWORKS_DIR) + "/" + name + suffix;
}

inline std::string readNetworkFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The description text of a generated network.
inline std::string description(const std::string& name)
{
    return readNetworkFile(networkPath(name, ".onnxtxt"));
}

inline std::string weightsPath(const std::string& name)
{
    return networkPath(name, ".bin");
}

inline std::vector<std::uint8_t> weights(const std::string& name)
{
    const std::string bytes = readNetworkFile(weightsPath(name));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace senzo::inference::testing
