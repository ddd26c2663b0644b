#pragma once
// Field of view of the machine's camera, looked up once by its USB ids in the table "fov.json".
// Results go to gCameraFovDegrees and gHighResolutionCamera (core/StartupValues.h); a camera that
// is not in the table keeps the defaults.

#include <QList>
#include <QString>
#include <QVariant>
#include <string>
#include <utility>
#include <vector>

using CameraIdPair = std::pair<std::string, std::string>;  // (vendor, product) as found

void lookupCameraFov();

// The cameras' (vendor, product) ids in enumeration order. Always succeeds.
bool listCameraIds(std::vector<CameraIdPair>& ids);

// Vendor and product of one device path: the four characters four after the first "vid" and after
// the first "pid"; false when either is missing or too close to the end.
bool parseCameraIdFromPath(const std::string& path, CameraIdPair& id);

bool loadFovTable(QList<QVariant>& entries);

// The table that loadFovTable reads; the embedded resource by default.
extern const QString kDefaultFovTablePath;
void setFovTablePath(const QString& path);

// Text in the user's default code page.
std::string wideToLocal8Bit(const std::u16string& text);
