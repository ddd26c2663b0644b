/*
 * Defines two snooze notices about external monitors. ExScreenRemindWgt closes on either close
 * button. Its still-on answer emits sigStillOpenCurava, then closes and reports. Its no-remind
 * answer stops the ExternalMonitor hint for good. ExScreenRemoveRemindWgt tells the user that a
 * monitor was disconnected and which reminders are on again. It composes that message once, at
 * construction, from the four active reminder settings, so a later change to those settings does
 * not alter an open notice.
 */
#include "popups/ExScreenNotices.h"

#include "core/FeatureSettings.h"
#include "core/SettingKeys.h"
#include "core/Settings.h"
#include "core/TelemetryKeys.h"
#include "ui_ExScreenRemindWgt.h"
#include "ui_ExScreenRemoveRemindWgt.h"

ExScreenRemindWgt::ExScreenRemindWgt(const ProgramClock& clock, QWidget* parent)
    : SnoozeNotice(clock, parent), ui(std::make_unique<Ui::ExScreenRemindWgt>()) {
    ui->setupUi(this);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnClose2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnStillOn, &QPushButton::clicked, this, &ExScreenRemindWgt::onBtnStillOn);
    connect(ui->btnNoRemind, &QPushButton::clicked, this, &ExScreenRemindWgt::onBtnNoRemind);
    finishSetup();
}

ExScreenRemindWgt::~ExScreenRemindWgt() = default;

void ExScreenRemindWgt::onBtnStillOn() {
    emit sigStillOpenCurava();
    closeAndReport(TelemetryKeys::StillOnScreens);
}

void ExScreenRemindWgt::onBtnNoRemind() { stopForGood(Hint::ExternalMonitor, TelemetryKeys::NoRemindScreens); }

ExScreenRemoveRemindWgt::ExScreenRemoveRemindWgt(const ProgramClock& clock, QWidget* parent)
    : SnoozeNotice(clock, parent), ui(std::make_unique<Ui::ExScreenRemoveRemindWgt>()) {
    ui->setupUi(this);
    connect(ui->btnClose_2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->btnGot, &QPushButton::clicked, this, &QWidget::close);
    // The four flags are read once here; the label keeps this text for the notice's life.
    finishSetup(ui->labelRemind, composeMessage(settings().activeSettings.distanceCalculateEnabled,
                                                settings().activeSettings.postureCalculateEnabled,
                                                settings().activeSettings.attentionCalculateEnabled,
                                                settings().activeSettings.fatigueCalculateEnabled));
}

ExScreenRemoveRemindWgt::~ExScreenRemoveRemindWgt() = default;

// Builds the sentence from the enabled reminders in a fixed order: distance, posture, attention,
// fatigue. For example, with distance and attention on, the result is "External monitor is
// disconnected, distance and attention reminders are enabled again." inside a paragraph tag.
QString ExScreenRemoveRemindWgt::composeMessage(bool distance, bool posture, bool attention, bool fatigue) {
    const bool listed[] = {distance, posture, attention, fatigue};
    const QString plain[] = {tr(", distance"), tr(", posture"), tr(", attention"), tr(", fatigue")};
    const QString last[] = {tr(", distance"), tr(" and posture"), tr(" and attention"), tr(" and fatigue")};
    // The first name has a translation of its own, so that a language whose list does not follow
    // the opening words with a comma can end them as a sentence.
    const QString first[] = {tr(", distance"), tr(", posture", "first named"), tr(", attention", "first named"),
                             tr(", fatigue", "first named")};
    // The first loop counts the listed names and finds the last one, so the second loop knows
    // where the closing " and" joiner goes: only on the last listed name when two or more are
    // listed.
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
        // Tracing distance and attention: distance is first, so first[0] gives ", distance";
        // attention has index 2, equal to lastIndex, with count 2, so last[2] gives " and
        // attention". A third listed name between them would take its plain ", name" form.
        text += !named ? first[i] : (count >= 2 && i == lastIndex) ? last[i] : plain[i];
        named = true;
    }
    // With nothing listed, no reminder clause is added, and the text ends after the opening words
    // with no closing period.
    if (count == 1)
        text += tr(" reminder is enabled again.");
    else if (count >= 2)
        text += tr(" reminders are enabled again.");
    return text + QStringLiteral("</p>");
}
