#pragma once
// The agreements page: a small pop-up with the three legal links and the usage-data consent box.
// It hides itself as soon as another window becomes active; its creator places and shows it.
// Agreement viewers open under the page's own parent, so they outlive its closing.

#include <QPointer>
#include <QWidget>
#include <memory>

class SoftwareLicenseWgt;

namespace Ui {
class LicenseSettingsWgt;
}

class LicenseSettingsWgt : public QWidget {
    Q_OBJECT
public:
    explicit LicenseSettingsWgt(QWidget* parent = nullptr);
    ~LicenseSettingsWgt() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onBtnSoftwareLiccense();
    void onBtnElseLicense();
    void onBtnPrivacy();
    void onCheckBoxExperienceImprove(bool on);
    void onSoftwareLicenceWgtHide();
    void onElseLicenseWgtHide();
    void onPrivacyWgtHide();

private:
    QPointer<SoftwareLicenseWgt> softwareLicenceWgt;
    QPointer<SoftwareLicenseWgt> elseLicenseWgt;
    QPointer<SoftwareLicenseWgt> privacyWgt;
    std::unique_ptr<Ui::LicenseSettingsWgt> ui;
};
