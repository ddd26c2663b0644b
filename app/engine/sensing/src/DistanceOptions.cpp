/*
 * Builds the list of viewing distances offered to the user and, for a device identifier found in a
 * JSON config, applies that entry's values. The standard distances come first, and the
 * large-screen ones are added for a single screen whose diagonal exceeds 20 inches. A matching
 * entry sets the distance threshold of every feature set and the posture guide distance, and on
 * several screens it replaces the list with its own distances.
 */
#include "engine/DistanceOptions.h"

#include "core/ProcessValues.h"
#include "core/Settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantMap>
#include <cmath>

int gPostureGuideDistance = 40;
bool gAioSkuFlag = false;

namespace {
constexpr double kLargeScreenInches = 20.0;
const ProcessValueDefaults distanceDefaults{gPostureGuideDistance, gAioSkuFlag};
}  // namespace

// Appends rather than replaces, so entries already in the list stay. A missing file or a parse
// error returns false and leaves the list unchanged, and a top level that is not an array appends
// nothing.
bool readDistanceConfig(QVariantList& entries, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) return false;
    entries.append(document.array().toVariantList());
    return true;
}

namespace {
// Each distance is offered once; the settings store the distance itself, never its place in the list.
void addOption(QList<int>& options, int cm) {
    if (!options.contains(cm)) options << cm;
}
}  // namespace

QList<int> recommendedDistanceOptions(const ScreenMetrics& screens, const std::string& skuText,
                                      const QString& configPath) {
    QList<int> options;
    for (int cm : kStandardDistanceCm) addOption(options, cm);
    if (screens.screenCount == 1 && screens.physicalDpiX > 0.0 && screens.physicalDpiY > 0.0) {
        // Pixels divided by dots per inch gives inches. For example, 1920/96 = 20 and 1080/96 =
        // 11.25 give a diagonal of about 22.9 inches, which counts as large.
        const double width = screens.desktopWidth / screens.physicalDpiX;
        const double height = screens.desktopHeight / screens.physicalDpiY;
        if (std::sqrt(width * width + height * height) > kLargeScreenInches)
            for (int cm : kLargeScreenDistanceCm) addOption(options, cm);
    }
    if (skuText.empty()) return options;
    const QString sku = QString::fromStdString(skuText);

    const int fm = sku.indexOf(QStringLiteral("FM_"));
    // Changed only when "AIO" occurs after "FM_" in the text; otherwise the flag keeps its earlier
    // value.
    if (fm >= 0 && sku.indexOf(QStringLiteral("AIO"), fm) >= 0)
        gAioSkuFlag = !(sku.contains(QStringLiteral("Velmar")) && sku.contains(QStringLiteral("27QXR")));
    if (sku.contains(QStringLiteral("Velmar AIO-27QXR"))) return options;

    QVariantList entries;
    if (!readDistanceConfig(entries, configPath)) return options;
    for (const QVariant& item : entries) {
        const QVariantMap entry = item.toMap();
        // Entries match by substring of the identifier text, and the first matching entry ends the
        // search.
        if (!sku.contains(entry.value(QStringLiteral("SKUNumber")).toString())) continue;
        const int recommend = entry.value(QStringLiteral("recommend")).toInt();
        for (FeatureSettings* settings :
             {&settings().activeSettings, &settings().childSettings, &settings().adultSettings,
              &settings().adultSnoozedSettings, &settings().childSnoozedSettings})
            settings->distanceThreshold = recommend;
        gPostureGuideDistance = entry.value(QStringLiteral("postureGuide")).toInt();
        // With one screen, the list built above stays as it is; only with several screens is it
        // replaced by the entry's comma-separated distances.
        if (screens.screenCount > 1) {
            options.clear();
            const QStringList parts =
                entry.value(QStringLiteral("distance")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
            for (const QString& part : parts) addOption(options, part.toInt(nullptr, 10));
        }
        break;
    }
    return options;
}
