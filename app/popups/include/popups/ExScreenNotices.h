#pragma once
// The two external-monitor notices. Each is placed, armed to close itself (8 s in English, 6 s
// otherwise) and, for the removal notice, filled in its constructor; the caller then shows it.

#include <QWidget>
#include <memory>

class QTimer;
namespace Ui {
class ExScreenRemindWgt;
class ExScreenRemoveRemindWgt;
}  // namespace Ui

class ExScreenRemindWgt : public QWidget {
    Q_OBJECT

public:
    explicit ExScreenRemindWgt(QWidget* parent = nullptr);
    ~ExScreenRemindWgt() override;

    QTimer* autoCloseTimer() const { return m_autoClose; }

signals:
    void sigStillOpenCurava();

public slots:
    void onBtnNoRemind();
    void onBtnStillOn();

private:
    std::unique_ptr<Ui::ExScreenRemindWgt> ui;
    QTimer* m_autoClose;
};

class ExScreenRemoveRemindWgt : public QWidget {
    Q_OBJECT

public:
    explicit ExScreenRemoveRemindWgt(QWidget* parent = nullptr);
    ~ExScreenRemoveRemindWgt() override;

    // The message naming the features that are on again, in the order distance, posture,
    // attention, fatigue.
    static QString composeMessage(bool distance, bool posture, bool attention, bool fatigue);

    QTimer* autoCloseTimer() const { return m_autoClose; }

private:
    std::unique_ptr<Ui::ExScreenRemoveRemindWgt> ui;
    QTimer* m_autoClose;
};
