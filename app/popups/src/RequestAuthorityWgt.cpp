#include "popups/RequestAuthorityWgt.h"

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "ui_RequestAuthorityWgt.h"
#include "widgets/PopupHelpers.h"

namespace {
constexpr int kKoreanMinimumWidth = 560;
}  // namespace

RequestAuthorityWgt::RequestAuthorityWgt(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RequestAuthorityWgt>()) {
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::Dialog);
    raise();
    activateWindow();
    connect(ui->btnOK, &QPushButton::clicked, this, &RequestAuthorityWgt::onBtnOkClicked);
    connect(ui->btnLater, &QPushButton::clicked, this, &RequestAuthorityWgt::onBtnLaterClicked);

    ui->label_title->setText(
        tr("<p style='font-size:19px;font-family:FZLanTingHeiS-DB1-GB;;color: rgb(38, 39, 41);line-height:24px;'>"
           "Allow Torvex Senzo to access your camera?</p>"));
    ui->label_content->setText(
        tr("<p style ='font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;'>"
           "Torvex Senzo digitally provides users the ability to monitor your physical well-being through the "
           "built-in camera. Its main functions include Distance reminder, Posture reminder and Attention "
           "reminder.</p>"));
    ui->label_content2->setText(
        tr("<p style ='font-size:12px;font-family:FZLanTingHeiS-R-GB;color:rgb(52,75,79);line-height:20px;'>"
           "The camera LED light indicator will be on when Torvex Senzo is in use. Images are processed locally. "
           "Torvex Senzo does not collect any personal data.</p>"));
    if (gLanguageIndex == UiLanguage::Korean) setMinimumWidth(kKoreanMinimumWidth);
    if (!parent) placeOverProgramWhenShown(*this);
}

RequestAuthorityWgt::~RequestAuthorityWgt() = default;

void RequestAuthorityWgt::setOkButtonText(const QString& text) { ui->btnOK->setText(text); }

void RequestAuthorityWgt::onBtnOkClicked() { accept(); }

void RequestAuthorityWgt::onBtnLaterClicked() { reject(); }

bool RequestAuthorityPrompt::askCameraConsent() {
    auto* dialog = new RequestAuthorityWgt(nullptr);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    return accepted;
}
