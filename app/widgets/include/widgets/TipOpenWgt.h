#pragma once
// A small self-closing tip: a check mark and one line of text, closed 3000 ms after construction.

#include <QWidget>

class QLabel;
class QTimer;

class TipOpenWgt : public QWidget {
public:
    static constexpr int kCloseDelayMs = 3000;

    TipOpenWgt(const QString& text, QWidget* parent = nullptr);

    QTimer* closeTimer() const { return m_closeTimer; }

private:
    QLabel* m_labelStatus = nullptr;
    QTimer* m_closeTimer = nullptr;
};
