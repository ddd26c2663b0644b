/*
 * Defines two snooze notices about the power supply. PowerRemindWgt says, in fixed text, that
 * reminders are paused while unplugged. Its still-on answer emits sigStillOpenCurava, then closes
 * and reports; its no-remind answer stops the PowerUnplugged hint for good. PowerPluginRemindWgt
 * says which reminders are back on once power returns. It composes that text once, at
 * construction, from the four active reminder settings, and either of its two buttons closes it.
 */
#include "popups/PowerNotices.h"

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TelemetryKeys.h"
#include "ui_PowerPluginRemindWgt.h"
#include "ui_PowerRemindWgt.h"

PowerRemindWgt::PowerRemindWgt(bool distance, bool posture, bool attention, const ProgramClock& clock, QWidget* parent)
    : SnoozeNotice(clock, parent), ui(std::make_unique<Ui::PowerRemindWgt>()) {
    Q_UNUSED(distance);
    Q_UNUSED(posture);
    Q_UNUSED(attention);
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnClose2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnStillOn, &QPushButton::clicked, this, &PowerRemindWgt::onBtnStillOn);
    connect(ui->btnNoRemind, &QPushButton::clicked, this, &PowerRemindWgt::onBtnNoRemind);
    finishSetup(ui->labelInfo, tr("Not connected to external power supply. To save power, distance, posture, attention "
                                  "and fatigue reminders are temporarily disabled."));
}

PowerRemindWgt::~PowerRemindWgt() = default;

void PowerRemindWgt::onBtnStillOn() {
    emit sigStillOpenCurava();
    closeAndReport(TelemetryKeys::StillOnUnplugin);
}

void PowerRemindWgt::onBtnNoRemind() { stopForGood(Hint::PowerUnplugged, TelemetryKeys::NoRemindUnplugin); }

PowerPluginRemindWgt::PowerPluginRemindWgt(const ProgramClock& clock, QWidget* parent)
    : SnoozeNotice(clock, parent), ui(std::make_unique<Ui::PowerPluginRemindWgt>()) {
    ui->setupUi(this);
    connect(ui->btnClose_2, &QPushButton::clicked, this, &PowerPluginRemindWgt::onClose);
    connect(ui->btnGot, &QPushButton::clicked, this, &PowerPluginRemindWgt::onClose);
    finishSetup(ui->labelRemind, composeMessage(settings().activeSettings.distanceCalculateEnabled,
                                                settings().activeSettings.postureCalculateEnabled,
                                                settings().activeSettings.attentionCalculateEnabled,
                                                settings().activeSettings.fatigueCalculateEnabled));
}

PowerPluginRemindWgt::~PowerPluginRemindWgt() = default;

void PowerPluginRemindWgt::onClose() { close(); }

// Each enabled name picks its joiner by looking at which other names are on. For example,
// distance, posture and fatigue give ", distance", ", posture" (since fatigue follows), then " and
// fatigue", ending "reminders are enabled again."
QString PowerPluginRemindWgt::composeMessage(bool distance, bool posture, bool attention, bool fatigue) {
    // Each piece carries its own joining (or none, where it opens the list); the translations
    // place the punctuation their language needs.
    QString text = QStringLiteral("<p style = 'line-height:24px;'>") + tr("Connected to external power supply");
    if (distance) text += tr(", distance");
    // Posture takes the bare form when it opens the list, a comma when a later name follows, and "
    // and" when it closes a list begun by distance.
    if (posture) text += !distance ? tr("posture") : (attention || fatigue) ? tr(", posture") : tr(" and posture");
    if (attention)
        text += (!distance && !posture) ? tr("attention") : fatigue ? tr(", attention") : tr(" and attention");
    // Fatigue alone gets ", fatigue"; after any other name it is always the last one and takes "
    // and".
    if (fatigue) text += (distance || posture || attention) ? tr(" and fatigue") : tr(", fatigue");
    const int on = int(distance) + int(posture) + int(attention) + int(fatigue);
    // on < 2 also covers zero: with nothing enabled, the singular clause still ends the sentence.
    text += on < 2 ? tr(" reminder is enabled again.") : tr(" reminders are enabled again.");
    return text + QStringLiteral("</p>");
}
