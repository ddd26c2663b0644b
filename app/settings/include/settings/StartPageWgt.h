#pragma once
// The welcome window. On the first launch the start-up shows it and waits until the user has
// accepted the agreements and chosen adult or student mode; closing it then ends the program. After
// the first-run guides the same class serves once as a one-second splash with the day counter
// (first-run mode off: closing only hides it).

#include <QPointer>
#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "engine/OpenTimeMeter.h"

class QProgressBar;
class SoftwareLicenseWgt;
class WidgetMoveEventProcessor;

namespace Ui {
class StartPageWgt;
}

class StartPageWgt : public QWidget {
    Q_OBJECT
public:
    explicit StartPageWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock(),
                          const LocalTimeSource& localTime = systemLocalTime());
    ~StartPageWgt() override;

    void setFirstRunMode(bool firstRun);
    void setProgress(int value);
    // Shows the page and repaints its whole form.
    void showPage();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigChangMode();
    void sigStartUse();

public slots:
    void onRadioButtonToggled(bool checked);
    void onBtnStartUse();
    void onBtnAdult();
    void onBtnStudent();
    void onBtnClose();
    void onBtnSoftwareLicense();
    void onBtnElseLicense();
    void onBtnPrivacy();
    void onSoftwareLicenceWgtHide();
    void onElseLicenseWgtHide();
    void onPrivacyWgtHide();
    void onExperienceImproveToggled(bool checked);
    void onLogicalDPIChanged(double dpi);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void updateDayCounter();
    void positionTip(QWidget* button, QWidget* tip);
    void chooseMode(bool adult);
    void reportOpenTime();
    void setAgreementRowGaps();

    std::unique_ptr<Ui::StartPageWgt> ui;
    QProgressBar* progressBar = nullptr;
    QPointer<SoftwareLicenseWgt> softwareLicenceWgt;
    QPointer<SoftwareLicenseWgt> elseLicenseWgt;
    QPointer<SoftwareLicenseWgt> privacyWgt;
    bool firstRunMode = true;
    bool restarting = false;
    const LocalTimeSource& localTime;
    OpenTimeMeter openTime;
    std::unique_ptr<WidgetMoveEventProcessor> mover;
};
