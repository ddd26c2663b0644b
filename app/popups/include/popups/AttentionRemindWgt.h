/*
 * The attention reminder pop-up: RemindPopupBase's placement, timed hide and daily silence shown
 * over its own form.
 */
#pragma once
// The attention reminder pop-up (see RemindPopupBase).

#include <memory>

#include "popups/RemindPopupBase.h"

namespace Ui {
class AttentionRemindWgt;
}

class AttentionRemindWgt : public RemindPopupBase {
    Q_OBJECT

public:
    explicit AttentionRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    // Out of line, because deleting the unique_ptr needs the full Ui::AttentionRemindWgt type,
    // which is only forward-declared here.
    ~AttentionRemindWgt() override;

private:
    std::unique_ptr<Ui::AttentionRemindWgt> ui;
};
