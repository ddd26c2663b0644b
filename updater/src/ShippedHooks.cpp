// The hooks object of the shipped Patchrun: the system's trust store, the full limits and waits,
// no test configuration file; self-copy mode copies from the running program's own folder.

#include "updater/UpdaterHooks.h"

namespace updater {

const UpdaterHooks& updaterHooks() {
    static const UpdaterHooks hooks;
    return hooks;
}

}  // namespace updater
