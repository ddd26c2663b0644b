/*
 * Builds the process-wide binding's configuration from the executable's folder, both build-time
 * pinned digests and the project public key.
 */
#include "platform/SignatureCheck.h"

#include "platform/ProjectKey.h"
#include "senzo/PinnedDigests.h"

namespace platform {

SignatureBinding::Config SignatureCheck::pinnedConfig() {
    return {platform::executableFolder(), senzo::build::kPinnedSigwardenDigest, senzo::build::kPinnedQrmDigest,
            platform::trust::projectPublicKey()};
}

}  // namespace platform
