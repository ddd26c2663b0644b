#pragma once
// The adult posture guide: a frameless dialog that shows, live, how the person in front of the
// screen sits (posture figure, screen distance, posture state and one line of advice), fed one
// detection result at a time while the main window runs in guide mode.
//
// First-run mode offers Next, and its Close ends the program. Normal mode offers Back and the
// child posture game; its Close hides the guide and reports that guide mode is over (sigClosed()),
// as does the game's Close when the game was started from here. The guide's owner leaves guide
// mode; the guide itself writes none of it.

#include <QDialog>
#include <QPointer>
#include <memory>

#include "engine/ClockTimer.h"
#include "engine/FrameResult.h"

class StudentPostureGuideSenzo;
class WidgetMoveEventProcessor;

namespace Ui {
class AdultPostureGuide;
}

class AdultPostureGuide : public QDialog {
    Q_OBJECT
public:
    static constexpr int kCameraTipMs = 3000;

    explicit AdultPostureGuide(bool firstRun, QWidget* parent = nullptr,
                               const ProgramClock& clock = systemProgramClock());
    ~AdultPostureGuide() override;

    void resetPage(bool firstRun);
    void showWithCover();
    void showWithoutCover();
    void updateFromFrame(const FrameResult& result);

    // Wraps a text in one advice piece of the advice line.
    static QString advicePiece(const QString& text, bool bold);

    bool isFirstRun() const { return firstRun; }
    StudentPostureGuideSenzo* studentGuide() const { return studentGuideController; }
    ClockTimer* cameraTipTimer() const { return tipTimer.get(); }

signals:
    void sigBack();
    void sigNext();
    void sigchangeMode();
    // The guide was closed in normal mode, or the child game started from it was closed: guide
    // mode is over, the main window stays hidden.
    void sigClosed();

public slots:
    void onCameraOpened();
    void onBtnBackClicked();
    void onBtnNextClicked();
    void onBtnClose();
    void onCameraTipShowTimeout();
    void onBtnCuideClicked();
    void onCloseStuGuide();
    void onFinishStuGuide();
    void onStuGuideClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showNoFace(const FrameResult& result);
    void setFigure(const FrameResult& result, bool tooClose);
    void deleteStudentGuide();
    void applyModeButtons();
    QString cameraWaitOr(const QString& text) const;

    std::unique_ptr<Ui::AdultPostureGuide> ui;
    bool firstRun;
    WidgetMoveEventProcessor* drag = nullptr;
    QPointer<StudentPostureGuideSenzo> studentGuideController;
    const ProgramClock& clock;  // also handed to the student guide
    std::unique_ptr<ClockTimer> tipTimer;
};
