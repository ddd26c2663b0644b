#include "updater/UpdaterState.h"

namespace updater {

UpdaterState::UpdaterState()
    : checkUpdateUrl(std::string("https://") + SENZO_UPDATE_SERVER_HOST + "/torvex/torvex_senzo/updatelist.xml"),
      downloadUrl(std::string("https://") + SENZO_UPDATE_SERVER_HOST +
                  "/torvex/torvex_senzo/TorvexSenzo_v%s_update.exe") {}

}  // namespace updater
