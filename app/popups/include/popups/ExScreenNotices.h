#pragma once
// The two external-monitor notices: a second monitor came (the camera features are snoozed; keep
// them on, or never show this again) and it went (which reminders are on again). Placement and
// auto-close are those of every snooze notice (SnoozeNotice.h).

#include <memory>

#include "popups/SnoozeNotice.h"

namespace Ui {
class ExScreenRemindWgt;
class ExScreenRemoveRemindWgt;
}  // namespace Ui

class ExScreenRemindWgt : public SnoozeNotice {
    Q_OBJECT

public:
    explicit ExScreenRemindWgt(const ProgramClock& clock = systemProgramClock(), QWidget* parent = nullptr);
    ~ExScreenRemindWgt() override;

signals:
    void sigStillOpenCurava();

public slots:
    void onBtnNoRemind();
    void onBtnStillOn();

private:
    std::unique_ptr<Ui::ExScreenRemindWgt> ui;
};

class ExScreenRemoveRemindWgt : public SnoozeNotice {
    Q_OBJECT

public:
    explicit ExScreenRemoveRemindWgt(const ProgramClock& clock = systemProgramClock(), QWidget* parent = nullptr);
    ~ExScreenRemoveRemindWgt() override;

    // The message naming the features that are on again, in the order distance, posture,
    // attention, fatigue.
    static QString composeMessage(bool distance, bool posture, bool attention, bool fatigue);

private:
    std::unique_ptr<Ui::ExScreenRemoveRemindWgt> ui;
};
