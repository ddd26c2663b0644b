/*
 * The posture reminder pop-up: RemindPopupBase's corner placement, timed hide and daily silence
 * over its own form.
 */
#pragma once
// The posture reminder pop-up (see RemindPopupBase).

#include <memory>

#include "popups/RemindPopupBase.h"

namespace Ui {
class PostureRemindWgt;
}

class PostureRemindWgt : public RemindPopupBase {
    Q_OBJECT

public:
    explicit PostureRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    // Out of line, so the forward-declared Ui::PostureRemindWgt is complete where the unique_ptr
    // deletes it.
    ~PostureRemindWgt() override;

private:
    std::unique_ptr<Ui::PostureRemindWgt> ui;
};
