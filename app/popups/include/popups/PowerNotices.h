#pragma once
// The two power notices: gone to battery (the camera features are snoozed; keep them on, or never
// show this again) and back on mains (which reminders are on again). Placement and auto-close are
// those of every snooze notice (SnoozeNotice.h).

#include <memory>

#include "popups/SnoozeNotice.h"

namespace Ui {
class PowerRemindWgt;
class PowerPluginRemindWgt;
}  // namespace Ui

class PowerRemindWgt : public SnoozeNotice {
    Q_OBJECT

public:
    // The three switch values are taken but do not change what is shown.
    PowerRemindWgt(bool distance, bool posture, bool attention, const ProgramClock& clock = systemProgramClock(),
                   QWidget* parent = nullptr);
    ~PowerRemindWgt() override;

signals:
    void sigStillOpenCurava();

public slots:
    void onBtnStillOn();
    void onBtnNoRemind();

private:
    std::unique_ptr<Ui::PowerRemindWgt> ui;
};

class PowerPluginRemindWgt : public SnoozeNotice {
    Q_OBJECT

public:
    // Lists the camera features that are on in activeSettings.
    explicit PowerPluginRemindWgt(const ProgramClock& clock = systemProgramClock(), QWidget* parent = nullptr);
    ~PowerPluginRemindWgt() override;

    // The message for the features that are on, in the order distance, posture, attention,
    // fatigue, each piece translated on its own.
    static QString composeMessage(bool distance, bool posture, bool attention, bool fatigue);

public slots:
    void onClose();

private:
    std::unique_ptr<Ui::PowerPluginRemindWgt> ui;
};
