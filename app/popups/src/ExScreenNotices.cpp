#include "popups/ExScreenNotices.h"

#include <QSettings>

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/Telemetry.h"
#include "popups/PopupCommon.h"
#include "ui_ExScreenRemindWgt.h"
#include "ui_ExScreenRemoveRemindWgt.h"

ExScreenRemindWgt::ExScreenRemindWgt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ExScreenRemindWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopToolFlags);
    popups::placeInCorner(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnClose2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnStillOn, &QPushButton::clicked, this, &ExScreenRemindWgt::onBtnStillOn);
    connect(ui->btnNoRemind, &QPushButton::clicked, this, &ExScreenRemindWgt::onBtnNoRemind);
    m_autoClose = popups::armNoticeAutoClose(this);
}

ExScreenRemindWgt::~ExScreenRemindWgt() = default;

void ExScreenRemindWgt::onBtnStillOn() {
    emit sigStillOpenCurava();
    close();
    Telemetry::instance()->trackSwitch(TelemetryKeys::StillOnScreens, true, u"Button", u"Clicked");
}

void ExScreenRemindWgt::onBtnNoRemind() {
    canExMonitorConnectHintShow = false;
    {
        QSettings settings(SettingKeys::kOrganisation, SettingKeys::kApplication);
        settings.setValue(QString::fromLatin1(SettingKeys::canExMonitorConnectHintShow), false);
    }
    close();
    Telemetry::instance()->trackSwitch(TelemetryKeys::NoRemindScreens, true, u"Button", u"Clicked");
}

ExScreenRemoveRemindWgt::ExScreenRemoveRemindWgt(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ExScreenRemoveRemindWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kStayOnTopToolFlags);
    popups::placeInCorner(this);
    connect(ui->btnClose_2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnGot, &QPushButton::clicked, this, &QWidget::close);
    ui->labelRemind->setText(composeMessage(activeSettings.distanceCalculateEnabled, activeSettings.postureCalculateEnabled,
                                            activeSettings.attentionCalculateEnabled, activeSettings.fatigueCalculateEnabled));
    m_autoClose = popups::armNoticeAutoClose(this);
}

ExScreenRemoveRemindWgt::~ExScreenRemoveRemindWgt() = default;

QString ExScreenRemoveRemindWgt::composeMessage(bool distance, bool posture, bool attention, bool fatigue) {
    const bool listed[] = {distance, posture, attention, fatigue};
    const QString plain[] = {tr(", distance"), tr(", posture"), tr(", attention"), tr(", fatigue")};
    const QString last[] = {tr(", distance"), tr(" and posture"), tr(" and attention"), tr(" and fatigue")};
    // The first name has a translation of its own, so that a language whose list does not follow
    // the opening words with a comma can end them as a sentence.
    const QString first[] = {tr(", distance"), tr(", posture", "first named"), tr(", attention", "first named"),
                             tr(", fatigue", "first named")};
    int count = 0;
    int lastIndex = -1;
    for (int i = 0; i < 4; ++i) {
        if (listed[i]) {
            ++count;
            lastIndex = i;
        }
    }
    QString text = QStringLiteral("<p style = 'line-height:24px;'>") + tr("External monitor is disconnected");
    bool named = false;
    for (int i = 0; i < 4; ++i) {
        if (!listed[i]) continue;
        text += !named ? first[i] : (count >= 2 && i == lastIndex) ? last[i] : plain[i];
        named = true;
    }
    if (count == 1)
        text += tr(" reminder is enabled again.");
    else if (count >= 2)
        text += tr(" reminders are enabled again.");
    return text + QStringLiteral("</p>");
}
