/*
 * Runs the posture guides for the main window and its first-run flows. runNewGuide and
 * runFirstPostureGuide block their caller in a nested event loop (FlagWait) until a finish signal
 * sets the flag. The adult and student guides are made at first use and connected once; frame
 * results reach them through updateAdultGuide and updateStudentGuide once they exist. Guide mode
 * holds back the main window's presence and asks the camera for the guide rate; Back or the
 * guide's Close leaves it through leaveGuideMode, which undoes both and returns the window.
 */
#include "mainwindow/PostureGuides.h"

#include "core/Settings.h"
#include "core/Telemetry.h"
#include "engine/CameraManager.h"
#include "guides/AdultPostureGuide.h"
#include "guides/NewGuideWgt.h"
#include "guides/StudentPostureGuideSenzo.h"
#include "views/RealTimeStatusWgt.h"
#include "widgets/MainWindowPresence.h"

PostureGuides::PostureGuides(GuideWindow& window, RealTimeStatusWgt& statusPage, const ProgramClock& clock,
                             QObject* parent)
    : QObject(parent), m_window(window), m_statusPage(statusPage), m_clock(clock) {}

// Resets the guides explicitly, adult first and then student, before the other members go.
PostureGuides::~PostureGuides() {
    m_adultGuide.reset();
    m_studentGuide.reset();
}

void PostureGuides::connectAdultGuide() {
    AdultPostureGuide* guide = m_adultGuide.get();
    connect(guide, &AdultPostureGuide::sigNext, this, &PostureGuides::onPostureGuidePageFinished);
    // Back and Close both end guide mode through leaveGuideMode; only Back shows the window again.
    connect(guide, &AdultPostureGuide::sigBack, this, &PostureGuides::onBackFromPostureGuide);
    connect(&gCameraManager, &CameraManager::sigCameraOpened2, guide, &AdultPostureGuide::onCameraOpened);
    connect(guide, &AdultPostureGuide::sigchangeMode, &m_statusPage, &RealTimeStatusWgt::slotChangMode);
    // Its own Close (and the Close of the game started from it) ends guide mode too.
    connect(guide, &AdultPostureGuide::sigClosed, this, &PostureGuides::onPostureGuideClosed);
}

void PostureGuides::connectStudentGuide() {
    StudentPostureGuideSenzo* guide = m_studentGuide.get();
    // One finish signal both ends the flow's wait and switches the status page's mode.
    connect(guide, &StudentPostureGuideSenzo::sigFinishGuide, this, &PostureGuides::onPostureGuidePageFinished);
    connect(guide, &StudentPostureGuideSenzo::sigFinishGuide, &m_statusPage, &RealTimeStatusWgt::slotChangMode);
    connect(guide, &StudentPostureGuideSenzo::OpenCamera, this, [this] { m_window.cameraOpened(); });
}

// firstRun counts only on the call that makes the guide; later calls return that guide as it is.
AdultPostureGuide& PostureGuides::adultGuideMadeOnce(bool firstRun) {
    if (!m_adultGuide) {
        m_adultGuide = std::make_unique<AdultPostureGuide>(firstRun, nullptr, m_clock);
        connectAdultGuide();
    }
    return *m_adultGuide;
}

StudentPostureGuideSenzo& PostureGuides::studentGuideMadeOnce() {
    if (!m_studentGuide) {
        m_studentGuide = std::make_unique<StudentPostureGuideSenzo>(m_clock);
        connectStudentGuide();
    }
    return *m_studentGuide;
}

void PostureGuides::runNewGuide() {
    // The first-run flows stand in for the window until its construction ends, which allows it
    // again.
    mainWindowPresence().holdBack();
    m_tourRunning = true;  // results are dropped meanwhile
    auto tour = std::make_unique<NewGuideWgt>(nullptr);
    connect(tour.get(), &NewGuideWgt::sigNewGuidePageFinished, this, &PostureGuides::onNewGuidePageFinished);
    tour->show();
    // Blocks until sigNewGuidePageFinished sets the flag; the tour widget is destroyed on return,
    // while the presence stays held back.
    m_tourFinished.wait();
    m_tourRunning = false;
}

void PostureGuides::runFirstCameraConsent() {
    // A first run that comes again (its mark lost) with the consent stored asks nothing and leaves
    // the switches as the user set them; the posture guide that follows needs the camera.
    if (settings().cameraEnabled) {
        gCameraManager.onSigOpenCamera();
        return;
    }
    if (settings().adultMode)
        adultGuideMadeOnce(true).showWithCover();
    else
        studentGuideMadeOnce().showStartPage();
    // The guide page is up while the permission is asked; it is hidden when consent stays off and
    // is left shown when it is granted, and the pointer used there is the one made above for the
    // same mode.
    gCameraManager.requestCameraPermission();
    if (!settings().cameraEnabled) {
        if (settings().adultMode)
            m_adultGuide->hide();
        else
            m_studentGuide->hideStartPage();
    }
    setCameraFeatureSwitches(settings().cameraEnabled);
    Telemetry::instance()->trackSwitch(TelemetryKeys::FirstLaunchAllowCameraResult, settings().cameraEnabled,
                                       u"CameraAuthority", u"CameraAuthority");
}

void PostureGuides::runFirstPostureGuide() {
    // Without consent nothing is shown and the caller does not wait.
    if (!settings().cameraEnabled) return;
    // The guide rate lasts until a finish signal releases it in onPostureGuidePageFinished.
    gCameraManager.requestGuideRate();
    if (settings().adultMode) {
        Telemetry::instance()->trackSwitch(TelemetryKeys::PostureGuide, true, u"Switch", u"Clicked");
        AdultPostureGuide& guide = adultGuideMadeOnce(true);
        m_studentGuideActive = false;
        guide.resetPage(true);
        guide.showWithoutCover();
    } else {
        StudentPostureGuideSenzo& guide = studentGuideMadeOnce();
        m_studentGuideActive = true;
        guide.showStartPageCameraWait();
    }
    // Returns when either guide's finish signal sets the flag.
    m_postureGuideFinished.wait();
}

void PostureGuides::onPostureGuidePageFinished() {
    m_postureGuideFinished.set();
    gCameraManager.releaseGuideRate();
}

void PostureGuides::onNewGuidePageFinished() { m_tourFinished.set(); }

void PostureGuides::onBtnPostureGuideClicked() {
    Telemetry::instance()->trackSwitch(TelemetryKeys::PostureGuide, true, u"Button", u"Clicked");
    // Without stored consent the permission is asked; a refusal ends the click with nothing shown.
    if (!settings().cameraEnabled && !gCameraManager.requestCameraPermission()) return;
    if (!gCameraManager.cameraRunning()) gCameraManager.onSigOpenCamera();
    gCameraManager.requestGuideRate();
    // The button always opens the adult guide and marks the student guide inactive.
    AdultPostureGuide& guide = adultGuideMadeOnce(false);
    guide.resetPage(false);
    mainWindowPresence().holdBack();
    // The window hides before the guide shows; leaving by Back or Close hands it back through
    // leaveGuideMode.
    m_window.hideForGuide();
    guide.show();
    guide.showWithoutCover();
    m_studentGuideActive = false;
}

void PostureGuides::onBackFromPostureGuide() { leaveGuideMode(true); }

void PostureGuides::onPostureGuideClosed() { leaveGuideMode(false); }

// Without it results would go on reaching hidden windows only, and the reminders stop for the rest
// of the run.
void PostureGuides::leaveGuideMode(bool showWindow) {
    mainWindowPresence().letForward();
    gCameraManager.releaseGuideRate();
    // showWindow is true for Back and false for the guide's Close.
    m_window.returnFromGuide(showWindow);
}

// Frames that arrive before a guide is made are ignored.
void PostureGuides::updateAdultGuide(const FrameResult& result) {
    if (m_adultGuide) m_adultGuide->updateFromFrame(result);
}

void PostureGuides::updateStudentGuide(const FrameResult& result) {
    if (m_studentGuide) m_studentGuide->setFrameResult(result);
}
