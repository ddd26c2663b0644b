#pragma once
// The notice that a health report is waiting: yesterday's in the morning, today's in the evening.
// It sits in the bottom-right corner (clear of the notices on screen when it comes up), hides after 8 seconds on screen (counted on the program clock
// from when it is first shown there) unless the pointer rests on it, never takes the keyboard, and
// hands the view button's click back with its variant (true: evening). It also keeps "UsingData",
// the last day the program ran, which decides whether the morning notice is due.

#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "engine/HealthReportSchedule.h"
#include "popups/OnScreenTimer.h"

namespace Ui {
class HealthReport;
}

class HealthReport : public QWidget, public HealthReportNotice {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 8000;

    explicit HealthReport(QWidget* parent = nullptr, const LocalTimeSource& local = systemLocalTime(),
                          const ProgramClock& clock = systemProgramClock());
    ~HealthReport() override;

    void placeOnScreen();
    // Whether "UsingData" held yesterday; then today goes there, whatever it held.
    bool checkUsedYesterday() override;
    void showMorningReport() override;
    // The hide timer is started only when it does not run yet.
    void showEveningReport() override;
    void hideNotice() override { hide(); }

    bool eveningVariant() const { return m_evening; }
    OnScreenTimer* hideTimer() const { return m_hideTimer.get(); }
    QString text() const;

signals:
    void sigPassClicked(bool evening);
    void sigCloseClicked(bool evening);

public slots:
    void onHideTimeout();
    void onCloseClicked();
    void onPassClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPlaced();

    std::unique_ptr<Ui::HealthReport> ui;
    std::unique_ptr<OnScreenTimer> m_hideTimer;
    bool m_evening = true;
    const LocalTimeSource& m_local;
};
