#pragma once
// Sysprobe: machine values answered from a process-wide map that is filled through wmic on the
// first lookup. All deliverables share one toolchain, so the value is a std::string.

#include <string>

#if defined(SYSPROBE_BUILDING)
#define SYSPROBE_API __attribute__((visibility("default")))
#else
#define SYSPROBE_API
#endif

namespace sysprobe {
inline constexpr int kOk = 0;
inline constexpr int kUnsupported = 50000;
inline constexpr int kKeyNotFound = 50001;
inline constexpr char kSkuNumberKey[] = "WMICCS_SystemSKUNumber";
inline constexpr char kSystemFamilyKey[] = "WMICCS_SystemFamily";
}  // namespace sysprobe

extern "C" {
// 0 with `value` replaced by the stored text; 50001 when the key is not in the map (the value is
// left unchanged). Keys are compared bytewise.
SYSPROBE_API int txAuthGetParam(const char* key, std::string& value);
// Not supported: always 50000.
SYSPROBE_API int txUploadLog2Async();
SYSPROBE_API int txUploadLog2Sync();
}
