#pragma once
// The steps of the program's start-up that stand alone: the show message, the Qt scale factor,
// the data folder, the translation, the region, fonts and style sheet, the second instance, the
// command line and the version group. Each sets the start-up values of core/StartupValues.h it
// names. GUI thread, before the event loop.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/UiLanguage.h"

class QTranslator;

namespace startup {

// The name under which a second instance reaches the running one.
inline constexpr char kShowWindowMessageName[] = "ShowTorvexSenzoWindow";
// The title a second instance searches for.
inline constexpr char kMainWindowTitle[] = "Torvex Senzo";
// The single-instance lock's name.
inline constexpr char kInstanceLockName[] = "TorvexSenzo";

// Registers the show message on the window-message layer; sets gShowWindowMessage.
void registerShowWindowMessage();

// --- Scale factor -------------------------------------------------------------------------

// What the scale rules read of the desktop, in physical pixels.
struct DesktopMetrics {
    int width = 0;
    int height = 0;
    double logicalDpiX = 96.0;  // horizontal dots per inch
};

// The primary monitor of the X display (platform/XMonitors.h, whose seam tests feed) when DISPLAY
// is set and opens; nothing otherwise.
std::optional<DesktopMetrics> readDesktopMetrics();

// The factor for a desktop of width x height: the main window's design size (884 x 582) times
// 2, 3 and 4 across and 2 and 3 down, after 600 and 200 are taken off.
double scaleFactorForDesktop(int width, int height);

// Sets gScaleFactor from the desktop (1.0 without one) and puts it into QT_SCALE_FACTOR with one
// decimal. Runs before the application object exists.
void chooseScaleFactor();

// Two further rules nothing calls: the logical DPI over 96, rounded as the program's pop-ups once
// wanted it above 1; and a factor by the desktop width alone.
double dpiScaleFactor();
void chooseScaleFactorByWidth();

// --- Data folder, language, region, look -------------------------------------------------

// Creates the per-user configuration folder when missing and stores it in gDataDir.
void setupDataDir();

struct TranslationChoice {
    QString file;  // below the program folder, e.g. "/languages/zh_CN.qm"
    int languageIndex = UiLanguage::English;
};

// The translation for the user's UI languages (the first one counts).
TranslationChoice chooseTranslation(const QStringList& uiLanguages);

// Chooses by QLocale::system(), sets gLanguageIndex and installs the translator with the file from
// programDir (the program's own folder by default, whatever bytes its name has:
// programfolder::forFiles). A file that fails to load is installed all the same; the answer says
// whether it loaded.
bool installTranslation(QTranslator& translator, const QString& programDir = QString());

// UiRegion::HongKong for "HK", UiRegion::Elsewhere for every other two-letter region code.
int regionFlagForCode(const QString& isoCode);
// Sets gRegionFlag from the territory of the system locale; UiRegion::Elsewhere when it names none.
void readRegion();

// Adds the four application fonts (results ignored) and the family substitutions.
void addApplicationFonts();

// The application style sheet for gLanguageIndex.
QString buildAppStyleSheet();

// --- Second instance, command line, version ------------------------------------------------

// True when another instance holds the single-instance lock. Otherwise this process now holds
// it for its life (or, when the lock cannot be tried at all, runs on without it and says why on
// standard error).
bool isAnotherInstanceRunning();

// Posts the show message to the running instance's window and says on standard output whether
// it was found.
void showRunningInstance();

// Reads the switches of the user and of the companion program; every argument counts, the
// program path included.
void parseCommandLine(bool& showWindow, int argc, char** argv);

// The main window's place that a restart handed over (startswitches::placeIn), the last one
// given; none without one.
std::optional<QPoint> handedPlace(int argc, char** argv);

// The settings folder and file made private (Settings::keepSettingsPrivate); what refused is
// named on standard error.
void keepSettingsPrivate();

// The settings group "config", rewritten at every start.
void writeVersionGroup();

}  // namespace startup
