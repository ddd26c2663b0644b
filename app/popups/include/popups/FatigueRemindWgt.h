/*
 * The fatigue reminder pop-up: RemindPopupBase's corner placement, timed hide and daily silence
 * over its own form.
 */
#pragma once
// The fatigue reminder pop-up (see RemindPopupBase).

#include <memory>

#include "popups/RemindPopupBase.h"

namespace Ui {
class FatigueRemindWgt;
}

class FatigueRemindWgt : public RemindPopupBase {
    Q_OBJECT

public:
    // clock: the program clock the hide timer counts on; it must outlive this window.
    explicit FatigueRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~FatigueRemindWgt() override;

private:
    std::unique_ptr<Ui::FatigueRemindWgt> ui;
};
