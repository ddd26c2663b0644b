/*
 * The distance reminder pop-up: RemindPopupBase's placement, timed hide and daily silence over its
 * own form.
 */
#pragma once
// The distance reminder pop-up (see RemindPopupBase).

#include <memory>

#include "popups/RemindPopupBase.h"

namespace Ui {
class DistanceRemindWgt;
}

class DistanceRemindWgt : public RemindPopupBase {
    Q_OBJECT

public:
    explicit DistanceRemindWgt(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~DistanceRemindWgt() override;

private:
    // The generated form; the base takes its user and close buttons through finishSetup only once
    // the form exists.
    std::unique_ptr<Ui::DistanceRemindWgt> ui;
};
