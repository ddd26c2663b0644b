/*
 * Defines the process-wide startup values with their starting contents, plus a few fixed display
 * and version strings. All but gShowWindowMessage are passed together to a ProcessValueDefaults
 * object.
 */
#include "core/StartupValues.h"

#include "core/ProcessValues.h"
#include "core/UiLanguage.h"

unsigned int gShowWindowMessage = 0;
double gScaleFactor = 0.0;
std::string gDataDir;
// Simplified Chinese is the language until something else sets this index.
int gLanguageIndex = UiLanguage::SimplifiedChinese;
int gRegionFlag = UiRegion::Elsewhere;
bool gStartModeChosen = false;
bool gStartedByCompanion = false;
int gCompanionCommand = 0;
int gCompanionSettingsPage = 0;

// Telemetry widens this text byte by byte, so it must stay plain ASCII.
const QString gAppVersion = QStringLiteral("2.0.74");
const QString gTileNormalStyle = QStringLiteral("font-size:26px;color:rgba(0,0,0,1);");
const QString gTileAlertStyle = QStringLiteral("font-size:26px;color:rgba(255,99,0,1);");

bool gConvertibleModel = false;

// The camera field-of-view lookup leaves this 70-degree value when no camera or table row matches,
// and the tests expect exactly that.
float gCameraFovDegrees = 70.0f;
bool gHighResolutionCamera = false;

namespace {
// gShowWindowMessage is the registration's; it stays.
const ProcessValueDefaults startupDefaults{
    gScaleFactor,         gDataDir,          gLanguageIndex,         gRegionFlag,       gStartModeChosen,
    gStartedByCompanion,  gCompanionCommand, gCompanionSettingsPage, gConvertibleModel, gCameraFovDegrees,
    gHighResolutionCamera};
}  // namespace
