#pragma once
// The modal camera consent dialog: exec() answers 1 after the agree button, 0 after the later
// button or Escape. It stores nothing; the requester keeps the answer.

#include "engine/CameraManager.h"

#include <QDialog>
#include <memory>

namespace Ui {
class RequestAuthorityWgt;
}

class RequestAuthorityWgt : public QDialog {
    Q_OBJECT
public:
    explicit RequestAuthorityWgt(QWidget* parent = nullptr);
    ~RequestAuthorityWgt() override;

    // Replaces the agree button's text (no requester uses it).
    void setOkButtonText(const QString& text);

public slots:
    void onBtnOkClicked();
    void onBtnLaterClicked();

private:
    std::unique_ptr<Ui::RequestAuthorityWgt> ui;
};

// The camera manager's consent prompt over a fresh RequestAuthorityWgt per request.
class RequestAuthorityPrompt : public ConsentPrompt {
public:
    bool askCameraConsent() override;
};
