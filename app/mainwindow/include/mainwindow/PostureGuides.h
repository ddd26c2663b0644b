#pragma once
// The posture guides and their first-run flow, and guide mode with them. On a first launch the
// tour, the camera consent over the guide (the adult guide, covered, or the student start page in
// child mode) and, with consent, the posture guide, each waited for in a nested event loop before
// the main window's construction goes on; later the title bar's guide button opens the adult guide.
// The guides are made on first use and kept until this object is deleted.
//
// Guide mode is entered and left here alone: the camera manager's guide rate (which the capture thread
// reads too), the
// main window held back on the way in and let forward on the way out (MainWindowPresence), and
// whether the tour runs or the first-run guide is the student guide, which the frame router asks
// through GuideTargets before it drops a result or hands it to a guide. What guide mode needs of
// the main window comes through GuideWindow. GUI thread only.

#include <QObject>
#include <memory>

#include "engine/Clocks.h"
#include "engine/FrameRouter.h"
#include "mainwindow/GuideFlowParts.h"

class AdultPostureGuide;
class RealTimeStatusWgt;
class StudentPostureGuideSenzo;

// The main window's side of guide mode.
class GuideWindow {
public:
    virtual ~GuideWindow() = default;
    // The guide button's guide takes the window's place: the window hides and its day-report
    // clock stops.
    virtual void hideForGuide() = 0;
    // Guide mode ended by the adult guide's Back (shown: the window shows again and its day-report
    // clock starts) or by its Close or the Close of the game started from it (the window stays in
    // the tray). Either way the window goes to its remembered place and the camera is closed when
    // every detection feature is off.
    virtual void returnFromGuide(bool shown) = 0;
    // The student guide opened the camera.
    virtual void cameraOpened() = 0;
};

class PostureGuides : public QObject, public GuideTargets {
    Q_OBJECT

public:
    // statusPage takes the pictures of the mode a guide changes to.
    PostureGuides(GuideWindow& window, RealTimeStatusWgt& statusPage, const ProgramClock& clock = systemProgramClock(),
                  QObject* parent = nullptr);
    // The adult guide, then the student guide.
    ~PostureGuides() override;

    // In this order, on a first launch with a visible window.
    void runNewGuide();
    void runFirstCameraConsent();
    void runFirstPostureGuide();

    // The guides, each made (and connected) on first use.
    AdultPostureGuide& adultGuideMadeOnce(bool firstRun);
    StudentPostureGuideSenzo& studentGuideMadeOnce();
    AdultPostureGuide* adultGuide() const { return m_adultGuide.get(); }
    StudentPostureGuideSenzo* studentGuide() const { return m_studentGuide.get(); }

    // A posture guide was finished (its Next, or the student guide's end); never cleared.
    bool postureGuideFinished() const { return m_postureGuideFinished.isSet(); }

    // GuideTargets
    bool tourRunning() const override { return m_tourRunning; }
    bool adultGuideExists() const override { return m_adultGuide != nullptr; }
    void updateAdultGuide(const FrameResult& result) override;
    bool studentGuideActive() const override { return m_studentGuideActive; }
    void updateStudentGuide(const FrameResult& result) override;

public slots:
    // The title bar's guide button: the adult guide (in child mode too), with consent.
    void onBtnPostureGuideClicked();
    // The adult guide's Back.
    void onBackFromPostureGuide();
    // The adult guide's own Close (or the coin game's in restart mode): Back's work without
    // showing the window or starting the day-report clock.
    void onPostureGuideClosed();
    void onPostureGuidePageFinished();
    void onNewGuidePageFinished();

private:
    void connectAdultGuide();
    void connectStudentGuide();
    void leaveGuideMode(bool showWindow);

    GuideWindow& m_window;
    RealTimeStatusWgt& m_statusPage;
    const ProgramClock& m_clock;
    std::unique_ptr<AdultPostureGuide> m_adultGuide;
    std::unique_ptr<StudentPostureGuideSenzo> m_studentGuide;
    bool m_tourRunning = false;
    bool m_studentGuideActive = false;
    FlagWait m_tourFinished;
    FlagWait m_postureGuideFinished;
};
