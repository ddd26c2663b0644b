#pragma once
// The camera positioning guide: leads the user, live from the camera, into a position in which the
// detection works. Step 0 is a checklist, step 1 asks to set the screen straight, step 2 shows a
// circle in which a figure follows the face, with arrows and prompts, until the face has stayed in
// the middle for two ticks of a one-second timer; the circle then turns into a disc, the text says
// that monitoring is on and the button finishes the guide (sigFinish(true)).
//
// Its owner feeds it results while it is visible, runs the camera fast while it is open and
// deletes it on sigFinish().

#include <QPixmap>
#include <memory>

#include <QWidget>

#include "engine/ClockTimer.h"
#include "engine/FrameResult.h"
#include "widgets/BandDrag.h"
#include "widgets/PostureFigure.h"

namespace Ui {
class RealTimeGuide;
}

class RealTimeGuide : public QWidget {
    Q_OBJECT
public:
    static constexpr int kConfirmTickMs = 1000;
    // The head's centre counts as in the middle of the circle between these x, edges included.
    static constexpr int kCentreLeft = 236;
    static constexpr int kCentreRight = 276;
    static constexpr figure::Space kFigureSpace{362, {76, 110}};

    explicit RealTimeGuide(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~RealTimeGuide() override;

    void setFrameResult(const FrameResult& result);

    int currentStep() const { return step; }
    int faceCentre() const { return faceCentreX; }
    bool isFaceConfirmed() const { return faceConfirmed; }
    int lastHeadRotation() const { return prevHeadAngle; }
    ClockTimer* confirmationTimer() const { return confirmTimer.get(); }
    const BandDrag& windowDrag() const { return drag; }

signals:
    void sigFinish(bool finished);

public slots:
    void ChangeNum();
    void onBtnClose();
    void onBtnReturnClicked();
    void onBtnMiniClicked();
    void onBtnSureClicked();

protected slots:
    void paintEvent(QPaintEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setStepText(int text);
    void paintFigure(QPainter& painter);

    std::unique_ptr<Ui::RealTimeGuide> ui;
    FrameResult frame;
    int step = 0;
    int faceCentreX = 0;
    int tickCount = 0;
    bool faceConfirmed = false;
    std::unique_ptr<ClockTimer> confirmTimer;
    int prevHeadAngle = 0;
    BandDrag drag;
    figure::Pictures pictures;
    QPixmap personBackground;
    int shownStepText = 0;  // 0: the form's checklist
};
