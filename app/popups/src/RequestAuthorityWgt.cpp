#include "popups/RequestAuthorityWgt.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "ui_RequestAuthorityWgt.h"
#include "popups/KeyboardOnShow.h"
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
    // Neither button answers Enter by itself: Enter says "Later", or presses the button the user
    // moved the focus to.
    popups::answerEscapeAndEnter(*this, *ui->btnLater, *ui->btnLater);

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
    if (!parent) placeOverProgramWhenShown(*this);  // a showing that comes unasked is placed as such
}

RequestAuthorityWgt::~RequestAuthorityWgt() = default;

void RequestAuthorityWgt::setOkButtonText(const QString& text) { ui->btnOK->setText(text); }

namespace {

// The user's input to the program's other windows waits while the question does, as under a modal
// dialog: Qt's own modality cannot be had here, for a window that is modal as it shows is handed
// the keyboard by the window system at once.
class OthersWait : public QObject {
public:
    explicit OthersWait(const QWidget& question) : question_(question) { qApp->installEventFilter(this); }
    ~OthersWait() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            return widget && widget->window() != &question_;
        }
        default: return false;
        }
    }

private:
    const QWidget& question_;
};

}  // namespace

int RequestAuthorityWgt::exec() {
    // Asked at a start in the tray as well (the start at log-on), while the user types elsewhere: it
    // comes like every window that comes unasked, and a key typed in another program answers
    // nothing. The program waits for the answer, as for any modal dialog.
    setResult(QDialog::Rejected);
    const QPointer<RequestAuthorityWgt> alive(this);
    QEventLoop answered;
    connect(this, &QDialog::finished, &answered, &QEventLoop::quit);
    popups::showAnsweringUser(*this);
    if (!isVisible()) return result();
    setWindowModality(Qt::ApplicationModal);  // shown: the keyboard stays where it is
    {
        const OthersWait others(*this);
        answered.exec(QEventLoop::DialogExec);
    }
    if (!alive) return QDialog::Rejected;
    setWindowModality(Qt::NonModal);
    return result();
}

void RequestAuthorityWgt::onBtnOkClicked() { accept(); }

void RequestAuthorityWgt::onBtnLaterClicked() { reject(); }

bool RequestAuthorityPrompt::askCameraConsent() {
    auto* dialog = new RequestAuthorityWgt(nullptr);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    return accepted;
}
