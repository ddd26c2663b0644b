#pragma once
// The rest reminder: the usage text for 6 seconds, or, with the lock option on, a 60-second
// countdown that locks the workstation at zero.

#include <QWidget>
#include <memory>

class QTimer;
namespace Ui {
class RestRemindWgt;
}

class RestRemindWgt : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHideAfterMs = 6000;
    static constexpr int kLockTickMs = 1000;
    static constexpr int kLockSeconds = 60;

    explicit RestRemindWgt(QWidget* parent = nullptr);
    ~RestRemindWgt() override;

    // minutes: continuous work time at this reminder. The mode follows restLockEnabled now.
    void showRemind(int minutes);
    void setUsageText(int minutes);

    QTimer* hideTimer() const { return m_hideTimer.get(); }
    QTimer* lockTimer() const { return m_lockTimer.get(); }
    int lockCountdown() const { return m_lockCountdown; }

public slots:
    void onHideTimeout();
    void onLockTimeout();
    void onBtnCloseClicked();
    void onBtnUserClicked();

private:
    std::unique_ptr<Ui::RestRemindWgt> ui;
    std::unique_ptr<QTimer> m_hideTimer;
    std::unique_ptr<QTimer> m_lockTimer;
    int m_lockCountdown = kLockSeconds;
};
