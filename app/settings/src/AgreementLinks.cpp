/*
 * Helpers the settings pop-ups share for the legal links and the usage-data consent. A host-name
 * check decides whether the privacy link opens the web page on the stored host or the bundled page
 * file. A viewer that has hidden itself is deleted later and its pointer cleared.
 */
#include "settings/AgreementLinks.h"

#include <QDesktopServices>
#include <QRegularExpression>

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "platform/Process.h"

namespace agreements {
namespace {

constexpr int kMaxHostLength = 253;

}  // namespace

bool isPlainHostName(const QString& host) {
    // Each dot-separated label has 1 to 63 letters, digits or hyphens and no hyphen at either end:
    // "a-b.example" passes, while "-a.example", "a..b" and "host." fail.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (host.isEmpty() || host.size() > kMaxHostLength) return false;
    for (const QString& part : host.split(QLatin1Char('.'))) {
        if (!label.match(part).hasMatch()) return false;
    }
    return true;
}

QUrl privacyPageUrl(int languageIndex, const QString& webHost, const std::string& programFolder) {
    // Simplified Chinese always gets the local file, as does any host that fails the check.
    if (!isPlainHostName(webHost) || languageIndex == UiLanguage::SimplifiedChinese) {
        // The desktop's handler is another program: the URL carries the folder's own bytes.
        return programfolder::fileUrl(programFolder + "/Resources/html/" +
                                      SoftwareLicenseWgt::privacyPageName(languageIndex).toStdString());
    }
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(webHost);
    url.setPath(QStringLiteral("/privacy"));
    return url;
}

void openPrivacyPage() {
    const QString host = settings().privacyWebHost();
    QDesktopServices::openUrl(privacyPageUrl(gLanguageIndex, host, platform::executableFolder()));
}

void changeExperienceImproveConsent(bool on) {
    settings().experienceImproveEnabled = true;
    Telemetry::instance()->trackSwitch(TelemetryKeys::ExperienceImprove, on, u"Switch", u"Clicked");
    settings().setExperienceImproveEnabled(on);
}

void releaseViewer(QPointer<SoftwareLicenseWgt>& viewer) {
    // A null pointer does nothing. Deletion is deferred because this runs from the viewer's own
    // sigHide.
    if (!viewer) return;
    viewer->deleteLater();
    viewer = nullptr;
}

}  // namespace agreements
