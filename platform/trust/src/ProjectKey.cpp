/*
 * Hands out the build-time signing public key as one function-local static.
 */
#include "platform/ProjectKey.h"

#include "senzo/SigningPublicKey.h"

namespace platform::trust {

const PublicKey& projectPublicKey() {
    static const PublicKey key = senzo::build::kSigningPublicKey;
    return key;
}

}  // namespace platform::trust
