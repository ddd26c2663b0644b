/*
 * Builds the still cards for the attention, distance, posture, fatigue and rest reminders, each as
 * a tool-tip window. Each constructor fills its form and then applies the window kind through
 * setUpCard. The rest card also styles its countdown digits and their shadow and keeps its lock
 * note clear of the picture's header. It then writes RestRemindWgt's countdown length into both
 * digit labels in place of the form's text.
 */
#include "popups/RemindPics.h"

#include "popups/PopupCommon.h"
#include "popups/RestRemindWgt.h"
#include "ui_AttentionRemindPic.h"
#include "ui_DistanceRemindPic.h"
#include "ui_FatigueRemindPic.h"
#include "ui_PostureRemindPic.h"
#include "ui_RestRemindPic.h"

namespace {
// Where the rest card picture's green header ends, and its countdown block's designed top.
constexpr int kRestHeaderBottom = 119;
constexpr int kRestCountdownTop = 22;

// Form first, then the tool-tip window kind.
template <typename Form>
void setUpCard(QWidget* card, Form& form) {
    form.setupUi(card);
    popups::applyWindowKind(card, popups::kToolTipFlags);
}
}  // namespace

AttentionRemindPic::AttentionRemindPic(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::AttentionRemindPic>()) {
    setUpCard(this, *ui);
}
AttentionRemindPic::~AttentionRemindPic() = default;

DistanceRemindPic::DistanceRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DistanceRemindPic>()) {
    setUpCard(this, *ui);
}
DistanceRemindPic::~DistanceRemindPic() = default;

PostureRemindPic::PostureRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PostureRemindPic>()) {
    setUpCard(this, *ui);
}
PostureRemindPic::~PostureRemindPic() = default;

FatigueRemindPic::FatigueRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FatigueRemindPic>()) {
    setUpCard(this, *ui);
}
FatigueRemindPic::~FatigueRemindPic() = default;

RestRemindPic::RestRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::RestRemindPic>()) {
    setUpCard(this, *ui);
    ui->labelSecond->setStyleSheet(
        QStringLiteral("font-size:50px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(195,239,226,1);"));
    ui->labelSecondShadow->setStyleSheet(
        QStringLiteral("font-size:50px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(71, 71, 71, 1);"));
    // With these constants the block stays at top 22 unless 119 - 4 - note top - note text height
    // falls below 22, in which case it moves up by the difference.
    popups::keepNoteOnHeader(ui->widget, ui->labelLock, kRestCountdownTop, kRestHeaderBottom);
    // The still shows the countdown's real length, not the form's placeholder.
    const QString length = QString::number(RestRemindWgt::kLockSeconds);
    // Both labels get the same text so the shadow stays lined up under the digits.
    ui->labelSecond->setText(length);
    ui->labelSecondShadow->setText(length);
}
RestRemindPic::~RestRemindPic() = default;
