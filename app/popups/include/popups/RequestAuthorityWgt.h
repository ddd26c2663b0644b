#pragma once
// The modal camera consent dialog: exec() answers 1 after the agree button, 0 after the later
// button or Escape. It stores nothing; the requester keeps the answer. It comes as a window that
// comes unasked does (popups::showAnsweringUser): where those go, in sight, taking the keyboard only
// from a window of the program.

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

    // Shows the question and waits for the answer; the program's other windows wait with it.
    int exec() override;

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
