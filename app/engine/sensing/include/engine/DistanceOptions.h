#pragma once
// The distance options of the settings page, from the screen size and, on machines listed in
// "distance.json" by SKU, the imposed distance threshold and posture-guide distance.

#include <QList>
#include <QString>
#include <QVariantList>
#include <string>

struct ScreenMetrics {
    int screenCount = 1;
    int desktopWidth = 0;  // pixels
    int desktopHeight = 0;
    double physicalDpiX = 96.0;
    double physicalDpiY = 96.0;
};

// Set by recommendedDistanceOptions from the machine's SKU (the settings page asks for the options
// while it is built); read by the settings pages and the adult posture guide.
extern int gPostureGuideDistance;  // cm below which the adult guide asks to move back
extern bool gAioSkuFlag;           // an all-in-one model: no battery snooze

inline constexpr char kDistanceConfigResource[] = ":/TorvexSenzo/Resources/config/distance.json";

// Options in cm, in display order. sku: the machine's SKU number, empty when unknown. May set
// gAioSkuFlag, gPostureGuideDistance and the distanceThreshold of the five settings records.
QList<int> recommendedDistanceOptions(const ScreenMetrics& screens, const std::string& sku,
                                      const QString& configPath = QString::fromLatin1(kDistanceConfigResource));
// The options for the current screens: widgets/ScreenDistanceOptions.h.

// Appends the table's entries (variant maps); false when the file cannot be read or parsed.
bool readDistanceConfig(QVariantList& entries, const QString& path = QString::fromLatin1(kDistanceConfigResource));
