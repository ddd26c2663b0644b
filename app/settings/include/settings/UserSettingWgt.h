#pragma once
// The settings pop-up beside the main window: start at log-on, the two snoozes, the usage-data
// consent, the version with the update button, and the three legal links. Every change is stored at
// once and reported. It hides itself as soon as another window becomes active; hiding keeps its
// state. The boxes start off and are set from the settings by showWithSettings, so the first
// showing runs the slot of every box whose value is on.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class SoftwareLicenseWgt;

namespace Ui {
class UserSettingWgt;
}

class UserSettingWgt : public QWidget {
    Q_OBJECT
public:
    explicit UserSettingWgt(QWidget* parent = nullptr);
    ~UserSettingWgt() override;

    void showWithSettings();
    void setAutoStart(bool on);
    void writeSetting(const QString& key, bool value);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // The GUI thread's pause after a press on the consent box's caption (200 ms); tests record it.
    using Pause = std::function<void(int ms)>;
    static void setPauseForTesting(Pause pause);

signals:
    void sigSnoozeUnpluggedStatusChanged();
    void sigSnoozeExMonitorStatusChanged();
    void sigUpdateBtnClicked();

public slots:
    // A new version was offered and postponed, or its update failed: the update button becomes
    // usable.
    void sigNewVersionDownloded();
    void onCheckBoxAutoStartToggled(bool on);
    void onCheckBoxSnoozeUnpluggedToggled(bool on);
    void onCheckBoxSnoozeExpMoniotorsToggled(bool on);
    void onBtnUpdateClicked();
    void onBtnSoftwareLiccense();
    void onBtnElseLicense();
    void onBtnPrivacy();
    void onCheckBoxExperienceImprove(bool on);
    void onSoftwareLicenceWgtHide();
    void onElseLicenseWgtHide();
    void onPrivacyWgtHide();

private:
    void initVersionLabel();
    // A link whose viewer is still open brings that viewer forward instead of opening another.
    void openOrRaise(QPointer<SoftwareLicenseWgt>& viewer, int type, void (UserSettingWgt::*onHide)());

    std::unique_ptr<Ui::UserSettingWgt> ui;
    QPointer<SoftwareLicenseWgt> softwareLicenceWgt;
    QPointer<SoftwareLicenseWgt> elseLicenseWgt;
    QPointer<SoftwareLicenseWgt> privacyWgt;
};
