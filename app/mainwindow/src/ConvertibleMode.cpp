#include "mainwindow/ConvertibleMode.h"

#include "core/ProcessValues.h"
#include "core/Settings.h"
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
    if (mode == gLastDeviceMode) return;
    // A hold in place always ends with its mode, whatever the tray shows while it holds.
    if (!parts_.isMasterOn() && !(settings().deviceModeHold && !cameraFacesAway(mode))) return;
    gLastDeviceMode = mode;
    // A hold, not a pause: the profile and a pause of the user's stay as they are, so that the
    // mode's end (or a restart) brings back what the user chose.
    settings().setDeviceModeHold(cameraFacesAway(mode));
    settingPage_.showSettingsInForce();
    parts_.closeCamera();
    if (cameraFacesAway(mode))
        notice_.showRemind();
    else
        notice_.hide();
}
