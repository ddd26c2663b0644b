#pragma once
// Process-wide values set by the start-up sequence and read across the program, plus the shared
// constants. All are touched from the GUI thread only.

#include <QString>
#include <string>

extern unsigned int gShowWindowMessage;  // id of the registered "ShowTorvexSenzoWindow" message
extern double gScaleFactor;              // QT_SCALE_FACTOR chosen at start-up: 1.0, 2.0 or 3.0
extern std::string gDataDir;             // per-user data folder (UTF-8), where the record files live
extern int gLanguageIndex;               // a UiLanguage (core/UiLanguage.h)
extern int gRegionFlag;                  // a UiRegion (core/UiLanguage.h)
extern bool gStartModeChosen;            // the start page's adult/student choice was made
extern bool gStartedByCompanion;         // a hidden-start switch of the companion was given
extern int gCompanionCommand;            // companion command code not yet handed over, 0 = none
extern int gCompanionSettingsPage;       // companion settings-page code not yet handed over, 0 = none

extern const QString gAppVersion;  // "2.0.74"
extern const QString gTileNormalStyle;
extern const QString gTileAlertStyle;

// The machine is a convertible model (machine model probe).
extern bool gConvertibleModel;

// Camera field of view in degrees and the high-resolution flag (field-of-view lookup).
extern float gCameraFovDegrees;
extern bool gHighResolutionCamera;
