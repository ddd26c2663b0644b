#pragma once
// The no-person watcher: when nobody has been recognised in front of the screen for a while
// although the camera runs, it shows the no-person notice, which offers the positioning guide.
// The wait starts at 5 s and grows each time the notice is answered. GUI thread.

#include <QObject>
#include <QPointer>
#include <memory>

#include "engine/ClockTimer.h"
#include "engine/FrameResult.h"

class NoPeopleWgt;
class RealTimeGuide;

// The wait after an answered notice: +30 s below 2 minutes, +60 s below an hour, then an hour.
int nextNoPersonWait(int seconds);

class NoPeopleSenzo : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirstWaitSeconds = 5;

    explicit NoPeopleSenzo(const ProgramClock& clock = systemProgramClock());
    ~NoPeopleSenzo() override;

    // One frame result and the presence decided for it.
    void update(bool personPresent, const FrameResult& result);

    int waitSeconds() const { return wait; }
    ClockTimer* waitTimer() const { return timer.get(); }

signals:
    // The positioning guide was shown (true) or finished (false): whoever owns guide mode enters
    // or leaves it; the watcher writes none of it.
    void sigShowGuide(bool shown);
    void sigReleaseAllDlg(bool release);

public slots:
    void slotNoPeopleTimer();
    void slotShowGuideUi(bool show);
    void DelRealTimeGuide(bool finished);

private:
    const ProgramClock& clock;  // also of the notice and the guide
    NoPeopleWgt* notice = nullptr;
    QPointer<RealTimeGuide> guide;
    int wait = kFirstWaitSeconds;
    std::unique_ptr<ClockTimer> timer;
    bool guideShown = false;
};
