/*
 * Runs the stand-alone start-up steps, each writing a global start-up value. The scale factor goes
 * into QT_SCALE_FACTOR, so chooseScaleFactor must run before the application object exists. The
 * language and region come from the system locale. The style sheet reads gLanguageIndex, so
 * installTranslation must run before buildAppStyleSheet. When the data folder cannot be made, the
 * lock cannot be tried or the settings cannot be made private, the reason goes to standard error
 * and the start goes on.
 */
#include "program/StartupSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StartSwitches.h"
#include "core/StartupValues.h"
#include "platform/LogText.h"
#include "platform/SingleInstance.h"
#include "platform/UserFiles.h"
#include "platform/WindowMessages.h"
#include "platform/XMonitors.h"
#include "widgets/AppFonts.h"

namespace startup {

void registerShowWindowMessage() {
    gShowWindowMessage = platform::winmsg::registerWindowMessage(kShowWindowMessageName);
}

// --- Scale factor ---------------------------------------------------------------------------

std::optional<DesktopMetrics> readDesktopMetrics() {
    // No primary monitor means no metrics, and chooseScaleFactor then falls back to 1.0.
    const auto monitor = platform::primaryXMonitor();
    if (!monitor) return std::nullopt;
    DesktopMetrics metrics;
    metrics.width = monitor->width;
    metrics.height = monitor->height;
    // 3840 px on 677 mm gives about 144 DPI. A width of 0 mm keeps 96.
    if (monitor->widthMm > 0) metrics.logicalDpiX = monitor->width * 25.4 / monitor->widthMm;
    return metrics;
}

// 1920 x 1080 gives h = 1320, below 1768, so 1.0. 2560 x 1440 gives h = 1960 and v = 1240, above
// 1164, so 2.0. 3840 x 2160 gives h = 3240 and v = 1960, above 1746, so 3.0. From a width of 4136
// on, the height no longer matters.
double scaleFactorForDesktop(int width, int height) {
    const int h = width - 600;
    const int v = height - 200;
    if (h < 1768) return 1.0;
    if (h <= 2651) return v <= 1164 ? 1.0 : 2.0;
    if (h <= 3535) return v <= 1746 ? 2.0 : 3.0;
    return 3.0;
}

namespace {
// gScaleFactor and the environment value always agree: 2.0 is written as "2.0".
void applyScaleFactor(double factor) {
    gScaleFactor = factor;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 1));
}
}  // namespace

void chooseScaleFactor() {
    const auto desktop = readDesktopMetrics();
    applyScaleFactor(desktop ? scaleFactorForDesktop(desktop->width, desktop->height) : 1.0);
}

double dpiScaleFactor() {
    const auto desktop = readDesktopMetrics();
    const double ratio = (desktop ? desktop->logicalDpiX : 96.0) / 96.0;
    // At 192 DPI the ratio is 2.0 and floor(1.6 + 0.5) gives 2; at 144 DPI 1.5 gives 1; at 240 DPI
    // 2.5 gives 2. At or below 96 DPI the ratio comes back unrounded, e.g. 72 DPI gives 0.75.
    return ratio > 1.0 ? std::floor(ratio * 0.8 + 0.5) : ratio;
}

void chooseScaleFactorByWidth() {
    const auto desktop = readDesktopMetrics();
    const int width = desktop ? desktop->width : 0;
    // The height is ignored. Without a desktop the width counts as 0, giving 1.0; 2560 gives 2.0
    // and 3840 gives 3.0.
    applyScaleFactor(width < 2000 ? 1.0 : width < 3000 ? 2.0 : 3.0);
}

// --- Data folder, language, region, look ------------------------------------------------------

void setupDataDir() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Private whatever the umask, as every folder of ours; a fresh home may lack the configuration
    // folder itself, so the parents are made too.
    const std::string folder = QFile::encodeName(path).toStdString();
    // On failure, errno's text is shown and gDataDir is still set to the path.
    if (!platform::files::makePrivateFolder(folder))
        std::cerr << "TorvexSenzo: cannot make the data folder " << platform::shownText(folder) << ": "
                  << std::strerror(errno) << std::endl;
    // gDataDir holds UTF-8, while the folder made above used the file-name encoding.
    gDataDir = path.toUtf8().toStdString();
}

namespace {
TranslationChoice translationOf(UiLanguage::Index language) {
    // The path starts with a slash, so installTranslation appends it straight to a folder that has
    // no trailing separator.
    return {QStringLiteral("/languages/%1.qm").arg(QLatin1String(UiLanguage::kFiles[language])), language};
}
}  // namespace

TranslationChoice chooseTranslation(const QStringList& uiLanguages) {
    // An empty list becomes "C", which falls to English. Only the first entry counts: ["fr_FR",
    // "ja_JP"] gives English.
    const QLocale locale(uiLanguages.isEmpty() ? QStringLiteral("C") : uiLanguages.first());
    switch (locale.language()) {
    case QLocale::Chinese:
        // Chinese in China gets simplified Chinese; Chinese in any other country gets traditional.
        return translationOf(locale.country() == QLocale::China ? UiLanguage::SimplifiedChinese
                                                                : UiLanguage::TraditionalChinese);
    case QLocale::Japanese: return translationOf(UiLanguage::Japanese);
    case QLocale::Korean: return translationOf(UiLanguage::Korean);
    case QLocale::Spanish: return translationOf(UiLanguage::Spanish);
    default: return translationOf(UiLanguage::English);
    }
}

bool installTranslation(QTranslator& translator, const QString& programDir) {
    const TranslationChoice choice = chooseTranslation(QLocale::system().uiLanguages());
    gLanguageIndex = choice.languageIndex;
    // An empty programDir means the program's own folder.
    const QString folder = programDir.isEmpty() ? programfolder::forFiles() : programDir;
    const bool loaded = translator.load(folder + choice.file);
    // The translator is installed whether or not it loaded. main ignores the answer.
    QCoreApplication::installTranslator(&translator);
    return loaded;
}

int regionFlagForCode(const QString& isoCode) {
    // The comparison is exact, so "hk" gives Elsewhere.
    return isoCode == QLatin1String("HK") ? UiRegion::HongKong : UiRegion::Elsewhere;
}

void readRegion() {
    // This is set first, so a locale name without a territory leaves Elsewhere.
    gRegionFlag = UiRegion::Elsewhere;
    // "zh_HK": the territory follows the language.
    const QString code = QLocale::system().name().section(QLatin1Char('_'), 1, 1);
    if (code.isEmpty()) return;
    gRegionFlag = regionFlagForCode(code);
}

void addApplicationFonts() {
    for (const char* font :
         {":/TorvexSenzo/Resources/font/fangzheng.TTF", ":/TorvexSenzo/Resources/font/FZLTZCHJW.TTF",
          ":/TorvexSenzo/Resources/font/Gotham-Medium.otf", ":/TorvexSenzo/Resources/font/Gotham-Book.otf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    // The family substitutions are installed after the four fonts are added.
    installFontSubstitutions();
}

QString buildAppStyleSheet() {
    QString family;
    switch (gLanguageIndex) {
    // Each family ends with "}", which closes the "*{" rule so that the QMenu rules follow as
    // rules of their own. English yields "*{font-size:12px;font-family:Segoe UI;}QMenu{...".
    case UiLanguage::SimplifiedChinese: family = QStringLiteral("FZLanTingHeiS-R-GB;}"); break;
    case UiLanguage::TraditionalChinese: family = QStringLiteral("Microsoft JhengHei UI;}"); break;
    case UiLanguage::Japanese: family = QStringLiteral("Yu Gothic UI;}"); break;
    default: family = QStringLiteral("Segoe UI;}"); break;
    }
    return QStringLiteral("*{font-size:12px;font-family:") + family +
           QStringLiteral(
               "QMenu{font-size:13px;color:black;background-color:white;border-radius:3px;"
               "padding:5px;margin:6px;}"
               "QMenu::item:text{padding:6px;}"
               "QMenu::item:selected{color:black;background-color:#EFEFEF;border-radius:3px;}");
}

// --- Second instance, command line, version -----------------------------------------------

bool isAnotherInstanceRunning() {
    std::string why;
    // Only HeldByOther answers true. Failed falls through to the message and runs on as though
    // this were the only instance.
    switch (platform::acquireInstanceLock(kInstanceLockName, &why)) {
    case platform::InstanceLock::Acquired: return false;
    case platform::InstanceLock::HeldByOther: return true;
    case platform::InstanceLock::Failed: break;
    }
    std::cerr << "TorvexSenzo: the single-instance test cannot be made: " << platform::shownText(why) << std::endl;
    return false;
}

void showRunningInstance() {
    using namespace platform::winmsg;
    // The window is found by its title alone, with no class given. A null handle takes the else
    // branch.
    if (const Handle window = findWindow(std::nullopt, std::string(kMainWindowTitle))) {
        // gShowWindowMessage has to be registered first; main calls registerShowWindowMessage
        // before anything else.
        postMessage(window, gShowWindowMessage, 0, 0);
        std::cout << "Find Torvex Senzo window " << std::endl;
    } else {
        std::cout << "Do not find Torvex Senzo window" << std::endl;
    }
}

void parseCommandLine(bool& showWindow, int argc, char** argv) {
    // The loop starts at 0, so the program path is matched too.
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]).trimmed();
        const startswitches::Switch* entry = startswitches::find(argument);
        if (!entry) continue;
        // Any recognised switch hides the window. A later switch with a command or page replaces
        // the earlier one, and one without leaves it. gStartedByCompanion is never set back to
        // false.
        showWindow = false;
        if (entry->byCompanion) gStartedByCompanion = true;
        if (entry->command) gCompanionCommand = entry->command;
        if (entry->settingsPage) gCompanionSettingsPage = entry->settingsPage;
    }
}

std::optional<QPoint> handedPlace(int argc, char** argv) {
    std::optional<QPoint> place;
    // Unlike parseCommandLine this skips argv[0]. A later place overwrites an earlier one, so the
    // last one wins.
    for (int i = 1; i < argc; ++i)
        if (const auto given = startswitches::placeIn(QString::fromLocal8Bit(argv[i]))) place = given;
    return place;
}

void keepSettingsPrivate() {
    const QString why = settings().keepSettingsPrivate();
    // An empty answer means the folder and file were made private.
    if (!why.isEmpty())
        std::cerr << "TorvexSenzo: cannot make the settings file private: " << platform::shownText(why.toStdString())
                  << std::endl;
}

void writeVersionGroup() {
    // The group holds gAppVersion and the program folder with native separators.
    settings().saveVersionGroup(gAppVersion, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

}  // namespace startup
