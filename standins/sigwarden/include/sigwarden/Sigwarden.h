#pragma once
// Stand-in for the maker's signature-validation library: four entry points, each taking one
// pointer and returning 0 when the signature is valid. Texts are UTF-16 (char16_t).
// Files are checked against the project's public key.

#include <cstdint>

namespace sigwarden {

enum Status : std::int32_t {
    kValid = 0,
    kBadArgument = 1,  // null pointer or text that is no valid UTF-16
    kUnreadable = 2,   // missing, not a regular file, or cannot be read
    kNotSigned = 3,
    kBadSignature = 4,  // damaged, or signed by another key
    kNotAnImage = 5,    // ValidateAssembly: neither an ELF nor a PE image
};

using ValidateFn = std::int32_t (*)(const void*);

}  // namespace sigwarden

extern "C" {
std::int32_t ValidateAssembly(const char16_t* path);
std::int32_t ValidateCertFile(const char16_t* path);
std::int32_t ValidateXmlFile(const char16_t* path);
std::int32_t ValidateXmlString(const char16_t* xml);
}
