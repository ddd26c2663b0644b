#pragma once
// The public key the system's own files are signed with (fixed when the build tree is made).

#include "platform/Trust.h"

namespace platform::trust {

const PublicKey& projectPublicKey();

}  // namespace platform::trust
