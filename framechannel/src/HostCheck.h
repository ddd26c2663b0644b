#pragma once

#include <string_view>

namespace framechannel {

// Exactly the two programs that may load the library (case matters).
bool isAllowedHostName(std::string_view baseName);

// The running program has an allowed name and its file passes the signature check.
bool hostIsAllowed();

}  // namespace framechannel
