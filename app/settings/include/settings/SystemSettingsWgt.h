#pragma once
// The small form of the system settings pop-up: start at log-on and the two snooze boxes. The
// program never shows it; the settings page builds one at its first refresh only to apply the
// stored auto-start choice through setAutoStart. Building it runs no slot: each box is set from
// its value before it is connected.

#include <QWidget>
#include <memory>

namespace Ui {
class SystemSettingsWgt;
}

class SystemSettingsWgt : public QWidget {
    Q_OBJECT
public:
    explicit SystemSettingsWgt(QWidget* parent = nullptr);
    ~SystemSettingsWgt() override;

    void setAutoStart(bool on);
    void writeSetting(const QString& key, bool value);
    // Hides the pop-up when another window becomes active.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sigSnoozeUnpluggedStatusChanged();
    void sigSnoozeExMonitorStatusChanged();

public slots:
    void onCheckBoxAutoStartToggled(bool on);
    void onCheckBoxSnoozeUnpluggedToggled(bool on);
    void onCheckBoxSnoozeExpMoniotorsToggled(bool on);

private:
    std::unique_ptr<Ui::SystemSettingsWgt> ui;
};
