/*
 * Finds the field of view of the machine's camera. It lists the camera device paths, takes a
 * vendor and product id out of each, picks one, and looks it up in a JSON table. The table is a Qt
 * resource by default, and setFovTablePath can replace it. A matching entry sets
 * gCameraFovDegrees, and also gHighResolutionCamera when the entry has a HighResolution member.
 * With no match, or with a table that cannot be read or parsed, both keep their values.
 */
#include "core/CameraFov.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariantMap>
#include <cctype>

#include "core/StartupValues.h"
#include "platform/CameraDevices.h"
#include "platform/CodePage.h"

const QString kDefaultFovTablePath = QStringLiteral(":/TorvexSenzo/Resources/config/fov.json");

namespace {

// The table read by every later lookup; it holds the default path until setFovTablePath is called.
QString gFovTablePath = kDefaultFovTablePath;

// Cameras passed over when another one is present.
bool isPassedOver(const std::string& id) { return id == "5986 2147" || id == "04F2 B764"; }

}  // namespace

void setFovTablePath(const QString& path) { gFovTablePath = path; }

std::string wideToLocal8Bit(const std::u16string& text) {
    return platform::toUserCodePage(QString::fromStdU16String(text)).toStdString();
}

// Takes the four characters that start one character after the first "vid" and the first "pid": in
// "usb#vid_1a2b&pid_3c4d#" they are "1a2b" and "3c4d". Fails when either marker is missing or
// fewer than nine characters start at it.
bool parseCameraIdFromPath(const std::string& path, CameraIdPair& id) {
    const std::size_t vid = path.find("vid");
    const std::size_t pid = path.find("pid");
    if (vid == std::string::npos || pid == std::string::npos) return false;
    if (vid + 8 >= path.size() || pid + 8 >= path.size()) return false;
    id = {path.substr(vid + 4, 4), path.substr(pid + 4, 4)};
    return true;
}

bool listCameraIds(std::vector<CameraIdPair>& ids) {
    ids.clear();
    for (const std::string& devicePath : platform::cameraDevicePaths()) {
        // Each path goes to wide text and then to the user's code page before it is searched.
        const std::string path = wideToLocal8Bit(QString::fromStdString(devicePath).toStdU16String());
        CameraIdPair id;
        if (parseCameraIdFromPath(path, id)) ids.push_back(id);
    }
    return true;
}

// False when the file cannot be opened or its JSON does not parse; a document that is not an array
// gives an empty list.
bool loadFovTable(QList<QVariant>& entries) {
    QFile file(gFovTablePath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) return false;
    entries = document.toVariant().toList();
    return true;
}

void lookupCameraFov() {
    std::vector<CameraIdPair> ids;
    listCameraIds(ids);

    std::string id;
    // Takes the first id that is not passed over. When every id is passed over, the last one is
    // kept, and with no camera the id stays empty. Ids are upper-cased, so a table ID matches only
    // as upper-case "VVVV PPPP" text.
    for (const CameraIdPair& pair : ids) {
        id = pair.first + " " + pair.second;
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!isPassedOver(id)) break;
    }

    QList<QVariant> entries;
    if (!loadFovTable(entries)) return;
    const QString wanted = QString::fromStdString(id);
    for (const QVariant& entry : entries) {
        const QVariantMap map = entry.toMap();
        // The first entry whose ID equals the id ends the search. Its FOV goes through toFloat,
        // which gives 0 when the member is absent or not a number. A HighResolution member sets
        // the flag whatever its value is.
        if (!map.contains(QStringLiteral("ID")) || map.value(QStringLiteral("ID")).toString() != wanted) continue;
        gCameraFovDegrees = map.value(QStringLiteral("FOV")).toFloat();
        if (map.contains(QStringLiteral("HighResolution"))) gHighResolutionCamera = true;
        return;
    }
}
