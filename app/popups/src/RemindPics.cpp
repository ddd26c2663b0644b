#include "popups/RemindPics.h"

#include "popups/PopupCommon.h"
#include "ui_AttentionRemindPic.h"
#include "ui_DistanceRemindPic.h"
#include "ui_FatigueRemindPic.h"
#include "ui_PostureRemindPic.h"
#include "ui_RestRemindPic.h"

AttentionRemindPic::AttentionRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::AttentionRemindPic>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kToolTipFlags);
}
AttentionRemindPic::~AttentionRemindPic() = default;

DistanceRemindPic::DistanceRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::DistanceRemindPic>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kToolTipFlags);
}
DistanceRemindPic::~DistanceRemindPic() = default;

PostureRemindPic::PostureRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PostureRemindPic>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kToolTipFlags);
}
PostureRemindPic::~PostureRemindPic() = default;

FatigueRemindPic::FatigueRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FatigueRemindPic>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kToolTipFlags);
}
FatigueRemindPic::~FatigueRemindPic() = default;

RestRemindPic::RestRemindPic(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::RestRemindPic>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kToolTipFlags);
    ui->labelSecond->setStyleSheet(QStringLiteral(
        "font-size:50px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(195,239,226,1);"));
    ui->labelSecondShadow->setStyleSheet(QStringLiteral(
        "font-size:50px;font-family:\"Gotham Medium\";font-weight:500;color:rgba(71, 71, 71, 1);"));
}
RestRemindPic::~RestRemindPic() = default;
