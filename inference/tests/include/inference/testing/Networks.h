#pragma once
// The generated networks in the build tree (demo, baked, shaped), for tests and benchmarks.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace senzo::inference::testing {

inline std::string networkPath(const std::string& name, const char* suffix) {
    return std::string(SENZO_NETWORKS_DIR) + "/" + name + suffix;
}

inline std::string readNetworkFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The description text of a generated network.
inline std::string description(const std::string& name) { return readNetworkFile(networkPath(name, ".onnxtxt")); }

// A description with dimension `index` of its first input declared as `dim` (for example
// "dim_value: 32" or "dim_param: \"N\""); empty when the description has no such dimension.
inline std::string withInputDim(std::string text, int index, const std::string& dim) {
    std::size_t at = text.find("\n  input {");
    for (int i = 0; i <= index && at != std::string::npos; ++i) at = text.find("dim {", at + 1);
    if (at == std::string::npos) return {};
    const std::size_t open = text.find('{', at) + 1, close = text.find('}', open);
    text.replace(open, close - open, "\n" + dim + "\n");
    return text;
}

inline std::string weightsPath(const std::string& name) { return networkPath(name, ".bin"); }

inline std::vector<std::uint8_t> weights(const std::string& name) {
    const std::string bytes = readNetworkFile(weightsPath(name));
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace senzo::inference::testing
