#pragma once
// The guided flows of a first launch and the posture guides they share with the title bar's guide
// button: the tour, the camera consent over the guide (the adult guide, covered, or the student
// start page in child mode) and, with consent, the posture guide, each waited for in a nested
// event loop before the main window's construction goes on. The guides are made on first use and
// kept until the flow is deleted. While the tour runs frame results are dropped, and while a guide
// runs they go to it (the frame router's flags). What the flows need of the main window comes
// through GuideWindow. GUI thread only.

#include <QObject>
#include <memory>

#include "engine/Clocks.h"
#include "mainwindow/GuideFlowParts.h"

class AdultPostureGuide;
class FrameRouter;
class RealTimeStatusWgt;
class StudentPostureGuideSenzo;

// The main window's answers to the guides.
class GuideWindow {
public:
    virtual ~GuideWindow() = default;
    virtual void backFromPostureGuide() = 0;  // the adult guide's Back
    virtual void postureGuideClosed() = 0;    // its Close, or the Close of the game started from it
    virtual void cameraOpened() = 0;          // the student guide opened the camera
};

class FirstRunFlow : public QObject {
    Q_OBJECT

public:
    // statusPage takes the pictures of the mode a guide changes to.
    FirstRunFlow(GuideWindow& window, FrameRouter& router, RealTimeStatusWgt& statusPage,
                 const ProgramClock& clock = systemProgramClock(), QObject* parent = nullptr);
    // The adult guide, then the student guide.
    ~FirstRunFlow() override;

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

public slots:
    void onPostureGuidePageFinished();
    void onNewGuidePageFinished();

private:
    void connectAdultGuide();
    void connectStudentGuide();

    GuideWindow& m_window;
    FrameRouter& m_router;
    RealTimeStatusWgt& m_statusPage;
    const ProgramClock& m_clock;
    std::unique_ptr<AdultPostureGuide> m_adultGuide;
    std::unique_ptr<StudentPostureGuideSenzo> m_studentGuide;
    FlagWait m_tourFinished;
    FlagWait m_postureGuideFinished;
};
