// The agreement viewer and its pages, the privacy link and the consent box of the three windows
// that carry them, the agreements page and the settings pop-up.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextEdit>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "SettingsTestSupport.h"
#include "engine/DistanceOptions.h"
#include "UrlRecorder.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "platform/Displays.h"
#include "platform/AutoStart.h"
#include "settings/LicenseSettingsWgt.h"
#include "settings/SoftwareLicenseWgt.h"
#include "settings/StartPageWgt.h"
#include "settings/SystemSwitches.h"
#include "settings/UserSettingWgt.h"
#include "testing/ReviewShots.h"
#include "testing/TestPaths.h"
#include "widgets/MainWindowPresence.h"

namespace {

// Both helpers find the viewer's children by object name and dereference the result without
// checking it.
QString text(const SoftwareLicenseWgt& viewer) { return viewer.findChild<QTextEdit*>("textEdit")->toPlainText(); }
QString title(const SoftwareLicenseWgt& viewer) { return viewer.findChild<QLabel*>("labelTitle")->text(); }

// Lines of a text file, blanks trimmed, empty ones dropped.
QStringList linesOf(const std::string& path) {
    // simplified() collapses runs of whitespace, so these lines can be matched against a
    // simplified page whatever its wrapping. A missing file yields an empty list.
    QStringList lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const QString trimmed = QString::fromStdString(line).simplified();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines;
}

class AgreementViewer : public SettingsTest {
protected:
    // Undoes the page-folder and display overrides that individual tests set.
    void TearDown() override {
        SoftwareLicenseWgt::setPageFolderForTesting({});
        platform::setDisplaysForTesting(nullptr);
        SettingsTest::TearDown();
    }
};

TEST_F(AgreementViewer, ShowsThePageOfItsTypeAndLanguage) {
    struct Row {
        int type;
        int language;
        QString title;
        QString contains;  // empty: the text stays empty
    };
    const QString licenceEn = "Torvex Senzo Software License Agreement";
    const QString licenceZh = QStringLiteral("Torvex Senzo 软件许可协议");
    std::vector<Row> rows;
    // Languages 0 to 5 for types 0 and 1; only language 1 expects the Chinese licence title in the
    // text.
    for (int language = 0; language <= 5; ++language) {
        rows.push_back({0, language, "Software License Agreement", language == 1 ? licenceZh : licenceEn});
        rows.push_back({1, language, "Other Agreements", "Third-party"});
    }
    // Types outside the known ones leave both the title and the text empty.
    rows.push_back({3, 0, "", ""});
    rows.push_back({-1, 1, "", ""});
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + ", language " + std::to_string(r.language));
        gLanguageIndex = r.language;
        SoftwareLicenseWgt viewer(r.type, nullptr);
        EXPECT_EQ(title(viewer), r.title);
        if (r.contains.isEmpty()) {
            EXPECT_TRUE(text(viewer).isEmpty());
        } else if (r.type != 1) {
            EXPECT_TRUE(text(viewer).contains(r.contains)) << text(viewer).left(200).toStdString();
        }
    }
}

// Simplified Chinese has its own licence and privacy page; every other language shows the English
// one alone (the other agreements are one English page for all), never a page of two languages.
TEST_F(AgreementViewer, EachLanguageShowsItsOwnPagesOnly) {
    // Ranges for CJK symbols through unified ideographs, Hangul syllables, and halfwidth and
    // fullwidth forms.
    const QRegularExpression cjk("[\\x{3000}-\\x{9FFF}\\x{AC00}-\\x{D7AF}\\x{FF00}-\\x{FFEF}]");
    for (int language = 0; language <= 5; ++language) {
        gLanguageIndex = language;
        for (const int type : {SoftwareLicenseWgt::kSoftwareLicence, SoftwareLicenseWgt::kOtherAgreements,
                               SoftwareLicenseWgt::kPrivacyPolicy}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", language " + std::to_string(language));
            SoftwareLicenseWgt viewer(type, nullptr);
            const QString page = text(viewer);
            if (type == SoftwareLicenseWgt::kPrivacyPolicy) {
                EXPECT_EQ(title(viewer), "Privacy Policy");
                EXPECT_EQ(page.contains("Torvex Senzo Privacy Policy"), language != 1);
                EXPECT_EQ(page.contains(QStringLiteral("Torvex Senzo 隐私政策")), language == 1);
            }
            // The Chinese licence and privacy pages must lack the English title and common English
            // words. continue skips the CJK check, which applies only to English pages.
            if (language == 1 && type != SoftwareLicenseWgt::kOtherAgreements) {
                EXPECT_FALSE(page.contains("Torvex Senzo Software License Agreement"));
                EXPECT_FALSE(page.contains(QRegularExpression("\\b(the|and|your)\\b"))) << page.left(200).toStdString();
                continue;
            }
            const QRegularExpressionMatch found = cjk.match(page);
            // The message shows 80 characters around the match. std::max keeps the start at 0 or
            // above.
            EXPECT_FALSE(found.hasMatch()) << page.mid(std::max(0, found.capturedStart() - 40), 80).toStdString();
        }
    }
}

TEST_F(AgreementViewer, OtherAgreementsCarryTheNetworksNoticeAndLicencesWhole) {
    SoftwareLicenseWgt viewer(SoftwareLicenseWgt::kOtherAgreements, nullptr);
    const QString page = text(viewer).simplified();
    // Every non-blank line of each file must appear in the page, so each notice and licence is
    // carried whole.
    for (const char* file : {"NOTICE", "LICENSE-Apache-2.0.txt", "LICENSE-MIT-packaging.txt"}) {
        SCOPED_TRACE(file);
        for (const QString& line : linesOf(std::string(SENZO_REALNETS_DIR) + "/" + file))
            EXPECT_TRUE(page.contains(line)) << line.toStdString();
    }
}

TEST_F(AgreementViewer, ThePrivacyPagesLieBesideTheProgramAsInTheResources) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The page read from pagePath must declare UTF-8 and match the file beside the program
        // byte for byte.
        QFile resource(SoftwareLicenseWgt::pagePath(SoftwareLicenseWgt::kPrivacyPolicy, language));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
        const QByteArray page = resource.readAll();
        EXPECT_TRUE(page.contains("charset=UTF-8"));
        const auto beside = senzo::testing::distDir() / "Resources" / "html" /
                            SoftwareLicenseWgt::privacyPageName(language).toStdString();
        EXPECT_EQ(QByteArray::fromStdString(senzo::testing::readFile(beside)), page);
    }
}

TEST_F(AgreementViewer, AnUnreadablePageKeepsItsTitleOverAnEmptyText) {
    // A fresh, empty folder gives the viewer no page to read.
    SoftwareLicenseWgt::setPageFolderForTesting(QString::fromStdString(senzo::testing::makeTempDir("pages").string()));
    SoftwareLicenseWgt viewer(SoftwareLicenseWgt::kSoftwareLicence, nullptr);
    EXPECT_EQ(title(viewer), "Software License Agreement");
    EXPECT_TRUE(text(viewer).isEmpty());
}

TEST_F(AgreementViewer, OpensAtTheSharedPositionMovesItWhenDraggedAndHidesBeforeItsSignal) {
    // Room for the page at the main window's place (the offscreen screen is narrower than it).
    platform::FakeDisplays screen;
    // One 1920×1080 screen at scale 1.0 whose work area is 1040 high.
    screen.screens = {{QRect(0, 0, 1920, 1080), 1.0, 96.0, QRect(0, 0, 1920, 1040)}};
    platform::setDisplaysForTesting(&screen);
    mainWindowPresence().recordPlace(QPoint(120, 90));
    SoftwareLicenseWgt viewer(SoftwareLicenseWgt::kSoftwareLicence, nullptr);
    viewer.show();
    // Opens at the place recorded in mainWindowPresence.
    EXPECT_EQ(viewer.pos(), QPoint(120, 90));
    EXPECT_TRUE(viewer.windowFlags() & Qt::FramelessWindowHint);

    QLabel* strip = viewer.findChild<QLabel*>("labelTitleBar");
    // Global positions go from (200,120) to (260,150), a shift of (60,30). From (120,90) the
    // window should end at (180,120), and the shared place should follow.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(200, 120), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(260, 150), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(260, 150), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(strip, &press);
    QApplication::sendEvent(strip, &move);
    QApplication::sendEvent(strip, &release);
    EXPECT_EQ(viewer.pos(), QPoint(180, 120));
    EXPECT_EQ(mainWindowPresence().place(), QPoint(180, 120));

    bool visibleAtSignal = true;
    // The check inside the slot shows that the viewer is already hidden when sigHide fires.
    QObject::connect(&viewer, &SoftwareLicenseWgt::sigHide, [&] { visibleAtSignal = viewer.isVisible(); });
    viewer.findChild<QPushButton*>("btnOK")->click();
    EXPECT_FALSE(visibleAtSignal);
}

// The three windows with a privacy link and a consent box, each with a parent for its viewers.
struct LinkWindow {
    // A name for the trace, plus a factory that takes the parent used for viewers.
    const char* name;
    std::function<QWidget*(QWidget* host)> make;
    std::function<void(QWidget*)> prepare = nullptr;
};

const LinkWindow kLinkWindows[] = {
    {"start page", [](QWidget*) { return new StartPageWgt; }},
    {"agreements page", [](QWidget* host) { return new LicenseSettingsWgt(host); }},
    {"settings pop-up", [](QWidget* host) { return new UserSettingWgt(host); }},
};

class LinksAndConsent : public SettingsTest {
protected:
    // Writes the privacy host into the same QSettings store that the windows read.
    void setPrivacyHost(const QString& host) {
        QSettings(SettingKeys::kOrganisation, SettingKeys::kApplication).setValue(SettingKeys::privacyWebHost, host);
    }
    QWidget host;
    UrlRecorder urls;
};

TEST_F(LinksAndConsent, ThePrivacyLinkOpensTheLocalPageOrTheWebPage) {
    const QUrl local =
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Resources/html/PrivacyAgreement.html");
    const QUrl localChinese =
        QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/Resources/html/PrivacyAgreement_zh_cn.html");
    // An absolute path must give exactly three slashes after file:.
    ASSERT_TRUE(local.toString().startsWith("file:///"));
    ASSERT_FALSE(local.toString().startsWith("file:////"));
    const QUrl web("https://privacy.torvex.example/privacy");
    struct Row {
        const char* what;
        QString host;  // stored; a null text stores nothing
        bool webForOthers;
    };
    // Only a bare, well-formed host name sends non-Chinese languages to the web page. A path,
    // port, user, scheme, blank, leading hyphen, empty label or 64-character label falls back to
    // the local page.
    const Row rows[] = {
        {"no host", QString(), false},
        {"empty host", "", false},
        {"host", "privacy.torvex.example", true},
        {"with a path", "privacy.torvex.example/x", false},
        {"with a port", "privacy.torvex.example:8443", false},
        {"with a user", "me@privacy.torvex.example", false},
        {"with a scheme", "https://privacy.torvex.example", false},
        {"with a blank", " privacy.torvex.example", false},
        {"label starting with a hyphen", "-privacy.torvex.example", false},
        {"empty label", "privacy..example", false},
        {"label of 64 characters", QString(64, 'a') + ".example", false},
    };
    for (const LinkWindow& window : kLinkWindows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(window.name) + ", " + r.what);
            clearStore();
            // A null host leaves the key absent, unlike an empty one.
            if (!r.host.isNull()) setPrivacyHost(r.host);
            std::unique_ptr<QWidget> w(window.make(&host));
            for (int language = 0; language <= 5; ++language) {
                gLanguageIndex = language;
                w->findChild<QPushButton*>("btnPrivacy")->click();
                // Language 1 always opens the local Chinese page, whatever the host.
                const QUrl expected = language == 1 ? localChinese : r.webForOthers ? web : local;
                EXPECT_EQ(urls.take(), QList<QUrl>({expected})) << "language " << language;
            }
        }
    }
    // The link opens a URL, never a viewer.
    EXPECT_TRUE(host.findChildren<SoftwareLicenseWgt*>().isEmpty());
}

TEST_F(LinksAndConsent, TheConsentBoxReportsItsChangeEitherWayThenTakesEffect) {
    for (const LinkWindow& window : kLinkWindows) {
        SCOPED_TRACE(window.name);
        clearStore();
        clearRecordedEvents();
        settings().experienceImproveEnabled = true;
        std::unique_ptr<QWidget> w(window.make(&host));
        auto* box = w->findChild<QCheckBox*>("checkBox_ExperienceImprove");
        {
            // Checking the box while its signals are blocked runs no slot, so the first click
            // turns consent off.
            const QSignalBlocker quiet(box);
            box->setChecked(true);
        }
        box->click();
        EXPECT_FALSE(settings().experienceImproveEnabled);
        EXPECT_EQ(storedValues().value("experienceImproveEnabled").toString(), "false");
        Telemetry::instance()->trackSwitch(TelemetryKeys::AppOpen, true, u"AppLaunch", u"AppLaunch");
        box->click();
        EXPECT_TRUE(settings().experienceImproveEnabled);
        EXPECT_EQ(storedValues().value("experienceImproveEnabled").toString(), "true");
        // The switch-off is recorded, then the switch-on, once each and in that order.
        EXPECT_EQ(recordedEvents(), std::vector<std::string>({"Switch/Clicked ExperienceImprove=Off",
                                                              "Switch/Clicked ExperienceImprove=On"}));
    }
}

// Another window becomes active, as a window manager would report it.
void activate(QWidget& active, QWidget& watcher) {
    // Makes active the window a window manager would report and sends ActivationChange straight to
    // the watcher, so its eventFilter runs.
    QApplication::setActiveWindow(&active);
    QEvent change(QEvent::ActivationChange);
    QApplication::sendEvent(&watcher, &change);
}

class AgreementsPage : public SettingsTest {
protected:
    QWidget host;
};

TEST_F(AgreementsPage, ShowsTheConsentItIsBuiltWithAndSendsNothing) {
    for (const bool consent : {true, false}) {
        settings().experienceImproveEnabled = consent;
        LicenseSettingsWgt page(&host);
        // The box shows the consent the page was built with; the expectations after the loop show
        // that building it records and stores nothing.
        EXPECT_EQ(page.findChild<QCheckBox*>("checkBox_ExperienceImprove")->isChecked(), consent);
        EXPECT_TRUE(page.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(page.windowFlags() & Qt::Tool);
        EXPECT_TRUE(page.isWindow());
        EXPECT_TRUE(page.isHidden());
    }
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(storedValues().isEmpty());
}

TEST_F(AgreementsPage, ClosesWhenAnotherWindowBecomesActiveAndItsViewerStays) {
    host.show();
    LicenseSettingsWgt page(&host);
    page.show();
    // Activating the page itself keeps it open; activating the host closes it.
    activate(page, page);
    EXPECT_TRUE(page.isVisible());
    activate(host, page);
    EXPECT_FALSE(page.isVisible());

    page.show();
    activate(page, page);
    page.findChild<QPushButton*>("btnSoftwareLicense")->click();
    const QList<SoftwareLicenseWgt*> viewers = host.findChildren<SoftwareLicenseWgt*>();
    // The viewer's parent is the host, so it outlives the page's closing.
    ASSERT_EQ(viewers.size(), 1) << "the viewer belongs to the page's parent";
    QPointer<SoftwareLicenseWgt> viewer = viewers.first();
    activate(*viewer, page);
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(viewer->isVisible());

    // OK only schedules deletion. The QPointer becomes null once DeferredDelete events are
    // processed.
    viewer->findChild<QPushButton*>("btnOK")->click();
    EXPECT_FALSE(viewer.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    // The hide slots are then called with no viewer left.
    page.onSoftwareLicenceWgtHide();
    page.onPrivacyWgtHide();
}

class SettingsPopup : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // Each test starts with no auto-start entry, and with pauses logged instead of slept.
        platform::autostart::removeEntry(systemsettings::kAutoStartEntryName);
        UserSettingWgt::setPauseForTesting([this](int ms) { log.push_back("pause " + std::to_string(ms)); });
    }
    void TearDown() override {
        // Clearing the hook lets later tests sleep for real.
        UserSettingWgt::setPauseForTesting(nullptr);
        SettingsTest::TearDown();
    }
    template <typename T>
    static T* child(QWidget& w, const char* name) {
        return w.findChild<T*>(name);
    }

    QWidget host;
    std::vector<std::string> log;
};

TEST_F(SettingsPopup, AfterConstruction) {
    for (const bool aio : {false, true}) {
        SCOPED_TRACE(aio ? "all-in-one" : "with battery");
        gAioSkuFlag = aio;
        // All settings are on, yet every box stays unchecked, because the constructor reads none
        // of them; showWithSettings does.
        settings().autoStartEnabled = settings().snoozeUnplugin = settings().snoozeExMonitor =
            settings().experienceImproveEnabled = true;
        UserSettingWgt popup(&host);
        for (const char* box : {"checkBoxAutoStart", "checkBoxSnoozeUnplugged", "checkBoxSnoozeExpandedMoniotors",
                                "checkBox_ExperienceImprove"})
            EXPECT_FALSE(child<QCheckBox>(popup, box)->isChecked()) << box;
        EXPECT_EQ(child<QCheckBox>(popup, "checkBoxSnoozeUnplugged")->isHidden(), aio);
        auto* update = child<QPushButton>(popup, "btnUpdate");
        EXPECT_FALSE(update->isEnabled());
        EXPECT_EQ(update->toolTip(), "Currently the latest version");
        EXPECT_EQ(child<QLabel>(popup, "label_version")->text(), "V2.0.74");
        EXPECT_EQ(popup.size(), QSize(225, 356));
        EXPECT_TRUE(popup.windowFlags() & Qt::Tool);
        EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(popup.testAttribute(Qt::WA_TranslucentBackground));
    }
    EXPECT_TRUE(recordedEvents().empty());
    EXPECT_TRUE(storedValues().isEmpty());
}

// The three agreement links stand in rows of one height at one spacing, each text level with its
// icon, in every language (a Spanish row once kept a height made for a text that wrapped).
TEST_F(SettingsPopup, TheAgreementLinksAreEvenRowsInEveryLanguage) {
    // Each language loads its translation before the pop-up is built, so layouts use the
    // translated texts.
    for (const auto& language : senzo::testing::kUiLanguages) {
        SCOPED_TRACE(language.file);
        gLanguageIndex = language.index;
        senzo::testing::ScopedTranslation translation(language.file);
        ASSERT_TRUE(translation.loaded());
        UserSettingWgt popup(&host);
        popup.show();
        QApplication::processEvents();
        const std::pair<const char*, const char*> rows[] = {
            {"label_7", "btnSoftwareLicense"}, {"label_11", "btnElseLicense"}, {"label_12", "btnPrivacy"}};
        std::vector<int> centres;
        for (const auto& [icon, link] : rows) {
            SCOPED_TRACE(link);
            const QRect i = child<QLabel>(popup, icon)->geometry();
            const QRect l = child<QPushButton>(popup, link)->geometry();
            // Each link is level with its icon to within 1 px, and all links are as high as
            // btnPrivacy.
            EXPECT_LE(std::abs(i.center().y() - l.center().y()), 1);
            EXPECT_EQ(l.height(), child<QPushButton>(popup, "btnPrivacy")->height());
            centres.push_back(l.center().y());
        }
        // Equal gaps between the first and second centres and the second and third.
        EXPECT_EQ(centres[1] - centres[0], centres[2] - centres[1]);
    }
}

TEST_F(SettingsPopup, TheFirstShowingRunsTheSlotOfEveryBoxThatIsOn) {
    const std::string entry = systemsettings::autoStartCommand(QCoreApplication::applicationDirPath().toStdString());
    struct Row {
        const char* what;
        bool autoStart;
        bool aio;
        std::vector<std::string> events;
        std::string exec;
    };
    // With auto start off, there is no AutoStart event, no entry and no stored autoStartEnabled.
    // The hidden box on all-in-one still reports.
    const Row rows[] = {
        {"all on",
         true,
         false,
         {"Switch/Clicked SnoozeUnplugged=On", "Switch/Clicked SnoozeExternalMonitor=On", "Switch/Clicked AutoStart=On",
          "Switch/Clicked ExperienceImprove=On"},
         entry},
        {"auto start off",
         false,
         false,
         {"Switch/Clicked SnoozeUnplugged=On", "Switch/Clicked SnoozeExternalMonitor=On",
          "Switch/Clicked ExperienceImprove=On"},
         ""},
        {"all on, all-in-one (the hidden box still runs)",
         true,
         true,
         {"Switch/Clicked SnoozeUnplugged=On", "Switch/Clicked SnoozeExternalMonitor=On", "Switch/Clicked AutoStart=On",
          "Switch/Clicked ExperienceImprove=On"},
         entry},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        clearStore();
        clearRecordedEvents();
        platform::autostart::removeEntry(systemsettings::kAutoStartEntryName);
        gAioSkuFlag = r.aio;
        settings().snoozeUnplugin = settings().snoozeExMonitor = settings().experienceImproveEnabled = true;
        settings().autoStartEnabled = r.autoStart;
        UserSettingWgt popup(&host);
        QSignalSpy unplugged(&popup, &UserSettingWgt::sigSnoozeUnpluggedStatusChanged);
        QSignalSpy monitor(&popup, &UserSettingWgt::sigSnoozeExMonitorStatusChanged);
        popup.showWithSettings();
        EXPECT_TRUE(popup.isVisible());
        EXPECT_EQ(recordedEvents(), r.events);
        EXPECT_EQ(unplugged.count(), 1);
        EXPECT_EQ(monitor.count(), 1);
        EXPECT_EQ(platform::autostart::readExec(systemsettings::kAutoStartEntryName), r.exec);
        const QVariantMap stored = storedValues();
        EXPECT_EQ(stored.value("snoozeUnplugin").toString(), "true");
        EXPECT_EQ(stored.value("snoozeExMonitor").toString(), "true");
        EXPECT_EQ(stored.value("experienceImproveEnabled").toString(), "true");
        // autoStartEnabled is stored only when its slot ran.
        EXPECT_EQ(stored.contains("autoStartEnabled"), r.autoStart);

        // A second showing with unchanged settings changes no box, so nothing is recorded and the
        // spies stay at one.
        clearRecordedEvents();
        popup.hide();
        popup.showWithSettings();
        EXPECT_TRUE(recordedEvents().empty()) << "nothing changed in between";
        EXPECT_EQ(unplugged.count(), 1);
    }
}

TEST_F(SettingsPopup, ANewVersionEnablesTheUpdateButton) {
    for (const int language : {0, 1, 5}) {
        SCOPED_TRACE(language);
        gLanguageIndex = language;
        UserSettingWgt popup(&host);
        popup.sigNewVersionDownloded();
        auto* update = child<QPushButton>(popup, "btnUpdate");
        EXPECT_TRUE(update->isEnabled());
        EXPECT_EQ(update->toolTip(), "New version detected");
        // Language 5 expects the 12 px size.
        EXPECT_TRUE(update->styleSheet().contains(language == 5 ? "font-size:12px" : "font-size:14px"))
            << update->styleSheet().toStdString();
        EXPECT_TRUE(update->styleSheet().contains("rgb(0, 145, 173)"));
        EXPECT_EQ(update->cursor().shape(), Qt::PointingHandCursor);
        // Only the update button's style changes.
        EXPECT_EQ(child<QPushButton>(popup, "btnSoftwareLicense")->styleSheet(), "");

        std::vector<std::string> atSignal;
        // The event list captured at the signal shows the click is tracked before
        // sigUpdateBtnClicked.
        QObject::connect(&popup, &UserSettingWgt::sigUpdateBtnClicked, [&] { atSignal = recordedEvents(); });
        clearRecordedEvents();
        update->click();
        EXPECT_EQ(atSignal, std::vector<std::string>({"Button/Clicked Update=On"}));
    }
}

TEST_F(SettingsPopup, APressOnTheConsentCaptionTogglesTheBoxThenPauses) {
    UserSettingWgt popup(&host);
    auto* box = child<QCheckBox>(popup, "checkBox_ExperienceImprove");
    QObject::connect(box, &QCheckBox::toggled, [&](bool on) { log.push_back(on ? "on" : "off"); });
    auto* caption = child<QLabel>(popup, "label");
    // The left and the right button both toggle the box, and each toggle comes before its logged
    // pause.
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), button, button, Qt::NoModifier);
        QApplication::sendEvent(caption, &press);
    }
    EXPECT_EQ(log, std::vector<std::string>({"on", "pause 200", "off", "pause 200"}));
    EXPECT_EQ(recordedEvents(), std::vector<std::string>(
                                    {"Switch/Clicked ExperienceImprove=On", "Switch/Clicked ExperienceImprove=Off"}));
}

TEST_F(SettingsPopup, ClosesWhenAnotherWindowBecomesActive) {
    host.show();
    UserSettingWgt popup(&host);
    popup.showWithSettings();
    // Activation of the pop-up itself keeps it visible; activation of the host closes it.
    activate(popup, popup);
    EXPECT_TRUE(popup.isVisible());
    activate(host, popup);
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(SettingsPopup, ALinkWhoseViewerIsOpenBringsThatViewerForward) {
    UserSettingWgt popup(&host);
    for (const char* link : {"btnSoftwareLicense", "btnElseLicense"}) {
        SCOPED_TRACE(link);
        child<QPushButton>(popup, link)->click();
        // The second click raises the open viewer, so only one exists per kind, parented to the
        // host.
        child<QPushButton>(popup, link)->click();
        const QList<SoftwareLicenseWgt*> viewers = host.findChildren<SoftwareLicenseWgt*>();
        ASSERT_EQ(viewers.size(), 1) << "one viewer per kind, under the pop-up's parent";
        QPointer<SoftwareLicenseWgt> viewer = viewers.first();
        viewer->findChild<QPushButton*>("btnOK")->click();
        EXPECT_FALSE(viewer.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(viewer.isNull());
    }
    // Called with no privacy viewer ever opened.
    popup.onPrivacyWgtHide();
}

}  // namespace
