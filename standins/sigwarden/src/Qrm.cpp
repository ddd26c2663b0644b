// Companion file of the signature-validation stand-in. The signature check binding verifies and
// pins it but never loads it.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) std::int32_t QrmRevision() { return 1; }
