#include "mainwindow/ConvertibleMode.h"

#include "core/ProcessValues.h"
#include "guides/SwivoxModeWgt.h"
#include "platform/ForeignRegistry.h"
#include "settings/SettingPage.h"

int gLastDeviceMode = 0;

namespace {
const ProcessValueDefaults deviceModeDefaults{gLastDeviceMode};
}  // namespace

namespace {
// The device modes in which the camera does not face the user.
bool cameraFacesAway(int mode) { return mode == 2 || mode == 4; }
}  // namespace

ConvertibleModeHandler::ConvertibleModeHandler(SettingPage& settingPage, SwivoxModeWgt& notice,
                                               ConvertibleModeParts& parts, QObject* parent)
    : QObject(parent), settingPage_(settingPage), notice_(notice), parts_(parts) {}

void ConvertibleModeHandler::SwivoChangMode() {
    using platform::RegistryScope;
    const QString brindle = QStringLiteral("Brindle");
    if (platform::findRegistryChildGroup(RegistryScope::Machine, brindle).isEmpty()) return;
    const int mode = platform::readRegistryInt(RegistryScope::Machine, brindle, QStringLiteral("Mode"), 0);
    if (mode == gLastDeviceMode || !parts_.isMasterOn()) return;
    gLastDeviceMode = mode;
    if (cameraFacesAway(mode)) {
        settingPage_.ChangeCamera(false);
        parts_.closeCamera();
        notice_.showRemind();
    } else {
        settingPage_.ChangeCamera(true);
        parts_.closeCamera();
        notice_.hide();
    }
}
