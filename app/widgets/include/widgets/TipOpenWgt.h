#pragma once
// A small self-closing tip: a check mark and one line of text, closed 3000 ms after construction.

#include <QWidget>
#include <memory>

#include "engine/ClockTimer.h"

class QLabel;

class TipOpenWgt : public QWidget {
public:
    static constexpr int kCloseDelayMs = 3000;

    TipOpenWgt(const QString& text, QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~TipOpenWgt() override;

    ClockTimer* closeTimer() const { return m_closeTimer.get(); }

private:
    QLabel* m_labelStatus = nullptr;
    std::unique_ptr<ClockTimer> m_closeTimer;
};
