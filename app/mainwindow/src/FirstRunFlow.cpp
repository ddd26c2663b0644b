/*
 * Runs the first-run flows for a GuideWindow: the tour, the camera consent and the first posture
 * guide. runNewGuide and runFirstPostureGuide block their caller in a nested event loop (FlagWait)
 * until a finish signal sets the flag, and meanwhile tell the frame router that the tour runs or
 * which guide is active. The adult and student guides are made at first use and connected once, so
 * later calls reuse them with their connections.
 */
#include "mainwindow/FirstRunFlow.h"

#include "core/SettingsStore.h"
#include "core/Telemetry.h"
#include "engine/CameraFlags.h"
#include "engine/CameraManager.h"
#include "engine/FrameRouter.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "views/RealTimeStatusWgt.h"

FirstRunFlow::FirstRunFlow(GuideWindow& window, FrameRouter& router, RealTimeStatusWgt& statusPage,
                           const ProgramClock& clock, QObject* parent)
    : QObject(parent), m_window(window), m_router(router), m_statusPage(statusPage), m_clock(clock) {}

// Resets the guides explicitly, adult first and then student, so that both go before the other
// members whatever the order in which they are declared.
FirstRunFlow::~FirstRunFlow() {
    m_adultGuide.reset();
    m_studentGuide.reset();
}

void FirstRunFlow::connectAdultGuide() {
    AdultPostureGuide* guide = m_adultGuide.get();
    connect(guide, &AdultPostureGuide::sigNext, this, &FirstRunFlow::onPostureGuidePageFinished);
    // Back hands control to the window; sigNext instead ends the first posture guide's wait.
    connect(guide, &AdultPostureGuide::sigBack, this, [this] { m_window.backFromPostureGuide(); });
    connect(&gCameraManager, &CameraManager::sigCameraOpened2, guide, &AdultPostureGuide::onCameraOpened);
    connect(guide, &AdultPostureGuide::sigchangeMode, &m_statusPage, &RealTimeStatusWgt::slotChangMode);
    // Its own Close (and the Close of the game started from it) ends guide mode too.
    connect(guide, &AdultPostureGuide::sigClosed, this, [this] { m_window.postureGuideClosed(); });
}

void FirstRunFlow::connectStudentGuide() {
    StudentPostureGuideSenzo* guide = m_studentGuide.get();
    connect(guide, &StudentPostureGuideSenzo::sigFinishGuide, this, &FirstRunFlow::onPostureGuidePageFinished);
    connect(guide, &StudentPostureGuideSenzo::sigFinishGuide, &m_statusPage, &RealTimeStatusWgt::slotChangMode);
    connect(guide, &StudentPostureGuideSenzo::OpenCamera, this, [this] { m_window.cameraOpened(); });
}

// firstRun counts only on the call that makes the guide; later calls return that guide as it is,
// whatever they pass.
AdultPostureGuide& FirstRunFlow::adultGuideMadeOnce(bool firstRun) {
    if (!m_adultGuide) {
        m_adultGuide = std::make_unique<AdultPostureGuide>(firstRun, nullptr);
        connectAdultGuide();
    }
    return *m_adultGuide;
}

StudentPostureGuideSenzo& FirstRunFlow::studentGuideMadeOnce() {
    if (!m_studentGuide) {
        m_studentGuide = std::make_unique<StudentPostureGuideSenzo>(m_clock);
        connectStudentGuide();
    }
    return *m_studentGuide;
}

void FirstRunFlow::runNewGuide() {
    m_router.setTourRunning(true);  // results are dropped meanwhile
    auto tour = std::make_unique<NewGuideWgt>(nullptr);
    connect(tour.get(), &NewGuideWgt::sigNewGuidePageFinished, this, &FirstRunFlow::onNewGuidePageFinished);
    tour->show();
    // Blocks until sigNewGuidePageFinished sets the flag; the tour widget is destroyed when the
    // function returns.
    m_tourFinished.wait();
    m_router.setTourRunning(false);
}

void FirstRunFlow::runFirstCameraConsent() {
    if (adultMode)
        adultGuideMadeOnce(true).showWithCover();
    else
        studentGuideMadeOnce().showStartPage();
    // The guide page chosen above stays up while the permission is asked; it is hidden only when
    // the camera stays off, and the pointer used there is the one made above for the same mode.
    gCameraManager.requestCameraPermission();
    if (!cameraEnabled) {
        if (adultMode)
            m_adultGuide->hide();
        else
            m_studentGuide->hideStartPage();
    }
    setCameraFeatureSwitches(cameraEnabled);
    Telemetry::instance()->trackSwitch(TelemetryKeys::FirstLaunchAllowCameraResult, cameraEnabled, u"CameraAuthority",
                                       u"CameraAuthority");
}

void FirstRunFlow::runFirstPostureGuide() {
    // Without consent nothing is shown and the caller does not wait.
    if (!cameraEnabled) return;
    // Fast mode lasts until a guide's finish signal clears it in onPostureGuidePageFinished.
    gFastMode = true;
    if (adultMode) {
        Telemetry::instance()->trackSwitch(TelemetryKeys::PostureGuide, true, u"Switch", u"Clicked");
        AdultPostureGuide& guide = adultGuideMadeOnce(true);
        m_router.setStudentGuideActive(false);
        guide.resetPage(true);
        guide.showWithoutCover();
    } else {
        StudentPostureGuideSenzo& guide = studentGuideMadeOnce();
        m_router.setStudentGuideActive(true);
        guide.showStartPageCameraWait();
    }
    m_postureGuideFinished.wait();
}

void FirstRunFlow::onPostureGuidePageFinished() {
    m_postureGuideFinished.set();
    gFastMode = false;
}

void FirstRunFlow::onNewGuidePageFinished() { m_tourFinished.set(); }
