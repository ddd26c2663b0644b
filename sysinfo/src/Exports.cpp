#define SYSPROBE_BUILDING
#include "sysinfo/Sysprobe.h"

#include "SysParamMap.h"

extern "C" {

int txAuthGetParam(const char* key, std::string& value) {
    const auto& map = sysprobe::detail::filledParamMap();
    if (!key) return sysprobe::kKeyNotFound;
    auto it = map.find(key);
    if (it == map.end()) return sysprobe::kKeyNotFound;
    value = it->second;
    return sysprobe::kOk;
}

// One body for both upload entry points; nothing in the system uses them.
static int uploadNotSupported() { return sysprobe::kUnsupported; }
int txUploadLog2Async() { return uploadNotSupported(); }
int txUploadLog2Sync() { return uploadNotSupported(); }
}
