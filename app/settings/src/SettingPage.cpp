/*
 * The settings dialog ties its switches, combos, checkboxes and level buttons to the per-profile
 * FeatureSettings. Each change is written through settings() with setFeatureValue and saveEdit and
 * reported to Telemetry under the adult or child key. Two tables drive the per-feature work:
 * fieldsOf gives each feature's member pointers, telemetry keys and change signal, and
 * levelControl turns a strictness button id into its stored value. A camera feature must pass the
 * camera manager's consent gate before it turns on; a refusal unchecks its switch, and when no
 * detection is left the page asks for the camera to close. refreshFromSettings rebuilds every
 * control with the control connections cut, and ChangeCamera pauses and restores all switches,
 * recording what it turned off so that a later start or a restart can bring it back.
 */
#include "settings/SettingPage.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>
#include <algorithm>

#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "engine/CameraManager.h"
#include "guides/InfomationWgt.h"
#include "settings/SystemSettingsWgt.h"
#include "ui_SettingPage.h"
#include "widgets/ScreenDistanceOptions.h"

// The fields, keys, telemetry and signal of one feature switch.
struct SettingPage::FeatureFields {
    // Exactly one of the two calculate pointers is set in each row; calculateEnabled chooses by
    // which one is non-null.
    std::atomic<bool> FeatureSettings::*atomicCalculate;  // the four camera features
    bool FeatureSettings::*plainCalculate;                // rest
    bool FeatureSettings::*pop;
    bool FeatureSettings::*voice;
    // trackSwitch chooses between the two keys by the profile active at the time of the call.
    const char16_t* adultTelemetry;
    const char16_t* childTelemetry;
    // Emitted through this pointer with the calculate value as stored after the change.
    void (SettingPage::*changed)(bool);
};

// A strictness row: its field and telemetry. The button ids Low, Middle, High stand for the field's
// values in their order (choicesOf).
struct SettingPage::LevelControl {
    // The FeatureSettings member the row writes.
    int FeatureSettings::*level;
    const char16_t* adultTelemetry;
    const char16_t* childTelemetry;
    // Indexes the adult list of choicesOf by button id, whatever the mode: id 2 (High) gives the
    // third adult value.
    int valueOf(int id) const { return choicesOf(level).adult[static_cast<std::size_t>(id)]; }
};

namespace {

// The three ids are also the indexes valueOf uses, so their order must follow the order of the
// choices list.
constexpr int kLowId = 0;
constexpr int kMiddleId = 1;
constexpr int kHighId = 2;
// Minimum width of the rest lock checkbox in every language except English.
constexpr int kNonEnglishLockMinWidth = 110;
constexpr int kComboIconSide = 14;

// A function-local static, so a test can set it before a page is built; an empty source means
// recommendedDistanceOptions is used.
SettingPage::DistanceOptionsSource& distanceOptionsSource() {
    static SettingPage::DistanceOptionsSource source;
    return source;
}

// Lets the same code read an atomic flag reached through a member pointer.
bool load(const std::atomic<bool>& flag) { return flag.load(); }

}  // namespace

// One row per Feature, indexed by its value, so the rows must stay in the enum's order: Rest,
// Distance, Posture, Attention, Fatigue.
const SettingPage::FeatureFields& SettingPage::fieldsOf(Feature feature) {
    using TK = const char16_t*;
    static const FeatureFields table[FeatureCount] = {
        {nullptr, &FeatureSettings::restCalculateEnabled, &FeatureSettings::restPopEnabled,
         &FeatureSettings::restVoiceEnabled, TK(TelemetryKeys::RestRemind_Adult), TK(TelemetryKeys::RestRemind_Child),
         &SettingPage::sigTimeCalculateEnableChanged},
        {&FeatureSettings::distanceCalculateEnabled, nullptr, &FeatureSettings::distancePopEnabled,
         &FeatureSettings::distanceVoiceEnabled, TK(TelemetryKeys::DistanceRemind_Adult),
         TK(TelemetryKeys::DistanceRemind_Child), &SettingPage::sigDistanceCalculateEnableChanged},
        {&FeatureSettings::postureCalculateEnabled, nullptr, &FeatureSettings::posturePopEnabled,
         &FeatureSettings::postureVoiceEnabled, TK(TelemetryKeys::PostureRemind_Adult),
         TK(TelemetryKeys::PostureRemind_Child), &SettingPage::sigPostureCalculateEnableChanged},
        {&FeatureSettings::attentionCalculateEnabled, nullptr, &FeatureSettings::attentionPopEnabled,
         &FeatureSettings::attentionVoiceEnabled, TK(TelemetryKeys::AttentionRemind_Adult),
         TK(TelemetryKeys::AttentionRemind_Child), &SettingPage::sigAttentionCalculateEnableChanged},
        {&FeatureSettings::fatigueCalculateEnabled, nullptr, &FeatureSettings::fatiguePopEnabled,
         &FeatureSettings::fatigueVoiceEnabled, TK(TelemetryKeys::FatigueRemind_Adult),
         TK(TelemetryKeys::FatigueRemind_Child), &SettingPage::sigFatigueCalculateEnableChanged},
    };
    return table[feature];
}

// Posture and attention have their own rows; every other value, Rest and Distance included, gets
// fatigue's row.
const SettingPage::LevelControl& SettingPage::levelControl(Feature feature) {
    static const LevelControl posture{&FeatureSettings::postureLevel, TelemetryKeys::PostureLevel_Adult,
                                      TelemetryKeys::PostureLevel_Child};
    static const LevelControl attention{&FeatureSettings::attentionLevel, TelemetryKeys::AttentionLevel_Adult,
                                        TelemetryKeys::AttentionLevel_Child};
    static const LevelControl fatigue{&FeatureSettings::fatigueLevel, TelemetryKeys::FatigueLevel_Adult,
                                      TelemetryKeys::FatigueLevel_Child};
    return feature == Posture ? posture : feature == Attention ? attention : fatigue;
}

// Works on any FeatureSettings (active, profile, adult or child), reading the plain flag for rest
// and the atomic one for the others.
bool SettingPage::calculateEnabled(const FeatureSettings& settings, Feature feature) {
    const FeatureFields& f = fieldsOf(feature);
    return f.plainCalculate ? settings.*f.plainCalculate : load(settings.*f.atomicCalculate);
}

// initDistanceOptions reads the source only in the constructor, so the change affects pages built
// afterwards.
void SettingPage::setDistanceOptionsSourceForTesting(DistanceOptionsSource source) {
    distanceOptionsSource() = std::move(source);
}

SettingPage::SettingPage(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::SettingPage>()) {
    ui->setupUi(this);
    // The camera period combo and its label are hidden, yet its slot stays connected below.
    ui->comboBox_CameraPeriod->hide();
    ui->label_4->hide();

    ui->widgetTipOpen->hide();
    ui->widgetTipOpen->adjustSize();
    // adjustSize runs first so the tip's final width is known, then the tip is centred
    // horizontally at its current y.
    ui->widgetTipOpen->move((width() - ui->widgetTipOpen->width()) / 2, ui->widgetTipOpen->y());

    for (QComboBox* combo : {ui->comboBox_mode, ui->comboBox_workTime, ui->comboBox_distance}) {
        combo->setView(new QListView(combo));
        combo->setFocusPolicy(Qt::NoFocus);
    }
    ui->comboBox_workTime->setIconSize(QSize(kComboIconSide, kComboIconSide));
    ui->comboBox_distance->setIconSize(QSize(kComboIconSide, kComboIconSide));
    if (gLanguageIndex != UiLanguage::English) ui->checkBox_restLock->setMinimumWidth(kNonEnglishLockMinWidth);

    // The work times are the values the settings keep for each profile, in the labels' order.
    const ProfileChoices& workTimes = choicesOf(&FeatureSettings::workTimeDuration);
    // The labels must match the choices lists in count and order, because the combo index is both
    // the label position and the key of the value maps.
    childWorkTimeValues = QList<int>(workTimes.child.begin(), workTimes.child.end());
    buildComboMaps(childWorkTimeIndexOf, childWorkTimeValueAt, childWorkTimeValues);
    childWorkTimeLabels = QStringList{tr("20min"), tr("40min"), tr("1hr"), tr("2hr")};
    adultWorkTimeValues = QList<int>(workTimes.adult.begin(), workTimes.adult.end());
    buildComboMaps(adultWorkTimeIndexOf, adultWorkTimeValueAt, adultWorkTimeValues);
    adultWorkTimeLabels = QStringList{tr("30min"), tr("1hr"), tr("2hr"), tr("3hr")};

    initDistanceOptions();

    // The groups have no parent, so the destructor deletes them.
    postureLevelGroup = new QButtonGroup();
    attentionLevelGroup = new QButtonGroup();
    fatigueLevelGroup = new QButtonGroup();
    postureLevelGroup->addButton(ui->btnPostureLevelLow, kLowId);
    postureLevelGroup->addButton(ui->btnPostureLevelMiddle, kMiddleId);
    postureLevelGroup->addButton(ui->btnPostureLevelHigh, kHighId);
    attentionLevelGroup->addButton(ui->btnAttentionLevelLow, kLowId);
    attentionLevelGroup->addButton(ui->btnAttentionLevelMiddle, kMiddleId);
    attentionLevelGroup->addButton(ui->btnAttentionLevelHigh, kHighId);
    fatigueLevelGroup->addButton(ui->btnFatigueLevelLow, kLowId);
    fatigueLevelGroup->addButton(ui->btnFatigueLevelMiddle, kMiddleId);
    fatigueLevelGroup->addButton(ui->btnFatigueLevelHigh, kHighId);

    // This connection is kept outside controlConnections, so refreshFromSettings neither cuts it
    // nor makes it again.
    connect(ui->comboBox_CameraPeriod, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingPage::onComboxCameraPeriodIndexChanged);
    connectControls(true);
}

SettingPage::~SettingPage() {
    delete postureLevelGroup;
    delete attentionLevelGroup;
    delete fatigueLevelGroup;
}

// ---- telemetry ---------------------------------------------------------------------------

void SettingPage::trackSwitch(const char16_t* adultKey, const char16_t* childKey, bool value) {
    // Telemetry gets the key of the profile active at the time of the call.
    Telemetry::instance()->trackSwitch(settings().adultMode ? adultKey : childKey, value, u"Switch", u"Clicked");
}

void SettingPage::trackValue(const char16_t* adultKey, const char16_t* childKey, int value) {
    Telemetry::instance()->trackValue(settings().adultMode ? adultKey : childKey, value, u"ComboBox", u"Changed");
}

// ---- camera consent, close and reopen ----------------------------------------------------

bool SettingPage::ensureCameraForFeature(bool enable) {
    // Turning off needs no camera. Turning on fails only when consent is not granted, and a camera
    // that is not running is asked to reopen.
    if (!enable) return true;
    if (!requestCameraPermission()) return false;
    if (!gCameraManager.cameraRunning()) emit sigReOpenCamera();
    return true;
}

// The camera manager's gate asks (nothing with the consent stored, once per user action); the
// refusal is explained where the question came, not again for the other roads of the same action.
bool SettingPage::requestCameraPermission() {
    const CameraConsent consent = gCameraManager.askConsent();
    // Only newly given consent opens the camera here; the other outcomes just reach
    // consentGranted.
    if (consent == CameraConsent::Given) emit sigOpenCamera();
    if (consent == CameraConsent::Refused) {
        // Modal; the dialog is deleted once exec returns.
        auto* info = new InfomationWgt(nullptr);
        info->setText(tr("You cannot use this feature without turning on the camera."));
        info->exec();
        delete info;
    }
    return consentGranted(consent);
}

// A refusal switched every camera feature off in the settings: the switches show it.
void SettingPage::showConsentRefused() {
    // Rereads the settings into the switches with the connections cut, then closes the camera if
    // no detection is left.
    refreshFromSettings();
    closeCameraIfUnused();
}

// Rest is not counted, because only the four detections use the camera.
bool SettingPage::isAnyDetectionEnabled() const {
    return settings().activeSettings.distanceCalculateEnabled || settings().activeSettings.attentionCalculateEnabled ||
           settings().activeSettings.postureCalculateEnabled || settings().activeSettings.fatigueCalculateEnabled;
}

void SettingPage::closeCameraIfUnused() {
    if (isAnyDetectionEnabled()) return;
    emit sigCloseCamera();
    // Besides the close, only attention and fatigue are told they are off.
    emit sigAttentionCalculateEnableChanged(false);
    emit sigFatigueCalculateEnableChanged(false);
}

void SettingPage::reopenCameraIfNeeded() {
    // Returns when no detection is on or the camera already runs; a failed consent resyncs the
    // page as a refusal.
    if (!isAnyDetectionEnabled() || gCameraManager.cameraRunning()) return;
    if (!ensureCameraForFeature(true)) showConsentRefused();
}

// ---- sub-controls ------------------------------------------------------------------------

QPushButton* SettingPage::switchOf(Feature feature) const {
    // Any value other than the first four gives the fatigue switch.
    switch (feature) {
    case Rest: return ui->switchRest;
    case Distance: return ui->switchDistance;
    case Posture: return ui->switchPosture;
    case Attention: return ui->switchAttention;
    default: return ui->switchFatigue;
    }
}

// The widgets each switch enables and disables; the level rows list their buttons from High to
// Low.
QList<QWidget*> SettingPage::subControls(Feature feature) const {
    switch (feature) {
    case Rest: return {ui->labelRestTime, ui->comboBox_workTime, ui->checkBox_restLock};
    case Distance: return {ui->labelDistance, ui->comboBox_distance};
    case Posture:
        return {ui->labelPostureLevel, ui->btnPostureLevelHigh, ui->btnPostureLevelMiddle, ui->btnPostureLevelLow};
    case Attention:
        return {ui->labelAttentionLevel, ui->btnAttentionLevelHigh, ui->btnAttentionLevelMiddle,
                ui->btnAttentionLevelLow};
    default: return {ui->labelFatigueLevel, ui->btnFatigueLevelHigh, ui->btnFatigueLevelMiddle, ui->btnFatigueLevelLow};
    }
}

void SettingPage::enableRestControls(bool enabled) {
    for (QWidget* w : subControls(Rest)) w->setEnabled(enabled);
}

void SettingPage::enableCameraControls(Feature feature) {
    // The controls stay disabled while the camera has failed, even when the feature is on; only
    // camera features have an atomic flag to read.
    const bool enabled =
        !gCameraManager.cameraFailed() && load(settings().activeSettings.*fieldsOf(feature).atomicCalculate);
    for (QWidget* w : subControls(feature)) w->setEnabled(enabled);
}

void SettingPage::enableDistanceControls() { enableCameraControls(Distance); }
void SettingPage::enablePostureControls() { enableCameraControls(Posture); }
void SettingPage::enableAttentionControls() { enableCameraControls(Attention); }
void SettingPage::enableFatigueControls() { enableCameraControls(Fatigue); }

// ---- feature switches --------------------------------------------------------------------

void SettingPage::applyCameraSwitch(Feature feature, bool on) {
    // Order: camera check, calculate flag, sub-controls, pop-up and voice following the switch,
    // checkbox resync, then saving pop-up and voice. The calculate flag itself is saved by the
    // caller.
    const FeatureFields& f = fieldsOf(feature);
    if (!ensureCameraForFeature(on)) {
        // Unchecking runs the switch's slot again with false, which completes the switch-off.
        switchOf(feature)->setChecked(false);
        showConsentRefused();
        return;
    }
    settings().setFeatureValue(f.atomicCalculate, on);
    // Fatigue's sub-controls are enabled only after its pop-up and voice are saved; the other
    // features enable them first.
    if (feature != Fatigue) enableCameraControls(feature);
    settings().setFeatureValue(f.pop, on);
    settings().setFeatureValue(f.voice, on);
    showReminderForms();
    settings().saveEdit(f.pop);
    settings().saveEdit(f.voice);
    if (feature == Fatigue) enableCameraControls(feature);
    // Emits the stored flag rather than the argument.
    emit(this->*f.changed)(load(settings().activeSettings.*f.atomicCalculate));
    // Turning off may leave no detection, in which case the camera is closed.
    if (!on) closeCameraIfUnused();
}

void SettingPage::applyDistanceSwitch(bool on) { applyCameraSwitch(Distance, on); }
void SettingPage::applyPostureSwitch(bool on) { applyCameraSwitch(Posture, on); }
void SettingPage::applyAttentionSwitch(bool on) { applyCameraSwitch(Attention, on); }
void SettingPage::applyFatigueSwitch(bool on) { applyCameraSwitch(Fatigue, on); }

void SettingPage::onCameraSwitchToggled(Feature feature, bool on) {
    // Marks one user action for the consent gate, so a toggle that leads to further toggles asks
    // at most once.
    const ConsentScope action;
    const FeatureFields& f = fieldsOf(feature);
    switch (feature) {
    case Distance: applyDistanceSwitch(on); break;
    case Posture: applyPostureSwitch(on); break;
    case Attention: applyAttentionSwitch(on); break;
    default: applyFatigueSwitch(on); break;
    }
    // Saved after the apply step: the apply only saves pop-up and voice.
    settings().saveEdit(f.atomicCalculate);
    trackSwitch(f.adultTelemetry, f.childTelemetry, on);
    // Only posture and attention change the tray text.
    if (feature == Posture || feature == Attention) emit sigChangeTrayText();
}

void SettingPage::onSwitchDistanceToggled(bool on) { onCameraSwitchToggled(Distance, on); }
void SettingPage::onSwitchPostureToggled(bool on) { onCameraSwitchToggled(Posture, on); }
void SettingPage::onSwitchAttentionToggled(bool on) { onCameraSwitchToggled(Attention, on); }
void SettingPage::onSwitchFatigueToggled(bool on) { onCameraSwitchToggled(Fatigue, on); }

// Works like applyCameraSwitch, without a camera, and also handles the rest lock.
void SettingPage::applyRestSwitch(bool on) {
    const FeatureFields& f = fieldsOf(Rest);
    enableRestControls(on);
    settings().setFeatureValue(f.plainCalculate, on);
    settings().setFeatureValue(f.pop, on);
    settings().setFeatureValue(f.voice, on);
    showReminderForms();

    // Each profile keeps its own remembered lock, and the reference writes straight into it.
    bool& savedLock = settings().adultMode ? savedAdultRestLock : savedChildRestLock;
    bool lock = savedLock;
    // Off: the profile's lock is remembered and stored, and the lock is forced off. On: the
    // remembered lock comes back. A profile lock that is on becomes off when rest is switched off
    // and on again when rest is switched back on.
    if (!on) {
        // The profile's: the device mode may hold the lock off in activeSettings.
        savedLock = settings().profileSettings().restLockEnabled;
        settings().storeSavedRestLock(settings().adultMode, savedLock);
        lock = false;
    }
    settings().setFeatureValue(&FeatureSettings::restLockEnabled, lock);
    // The checkbox shows the active value, which can differ from the value just set.
    ui->checkBox_restLock->setChecked(settings().activeSettings.restLockEnabled);

    settings().saveEdit(f.pop);
    settings().saveEdit(f.voice);
    settings().saveEdit(&FeatureSettings::restLockEnabled);
    // Emits the stored flag. The camera check that follows matters only when this is a switch-off.
    emit sigTimeCalculateEnableChanged(settings().activeSettings.restCalculateEnabled);
    if (!on) closeCameraIfUnused();
}

void SettingPage::onSwitchRestToggled(bool on) {
    const FeatureFields& f = fieldsOf(Rest);
    applyRestSwitch(on);
    // Written also while snoozed: the profile's unchanged value.
    settings().saveProfileValue(f.plainCalculate);
    trackSwitch(f.adultTelemetry, f.childTelemetry, on);
}

// setRestLock writes the lock, and the edit is saved right away.
void SettingPage::onCheckBoxRestLockToggled(bool on) {
    settings().setRestLock(on);
    settings().saveEdit(&FeatureSettings::restLockEnabled);
    trackSwitch(TelemetryKeys::AutoLockScreen_Adult, TelemetryKeys::AutoLockScreen_Child, on);
}

// Tracks the form first, then sets it for every feature that is shown on or kept on in the
// profile; features that are fully off keep their value.
void SettingPage::onRemindFormToggled(RemindForm form, bool on) {
    if (form == RemindForm::Pop)
        trackSwitch(TelemetryKeys::Popup_Adult, TelemetryKeys::Popup_Child, on);
    else
        trackSwitch(TelemetryKeys::VoiceRemind_Adult, TelemetryKeys::VoiceRemind_Child, on);
    for (int i = Rest; i < FeatureCount; ++i) {
        const auto feature = static_cast<Feature>(i);
        // A feature a snooze holds off is still on in the profile, and comes back with this form.
        if (switchOf(feature)->isChecked() || calculateEnabled(settings().profileSettings(), feature))
            settings().setFeatureValue(form == RemindForm::Pop ? fieldsOf(feature).pop : fieldsOf(feature).voice, on);
    }
    // The form is saved for all five features, changed or not.
    for (int i = Rest; i < FeatureCount; ++i) {
        const FeatureFields& f = fieldsOf(static_cast<Feature>(i));
        settings().saveEdit(form == RemindForm::Pop ? f.pop : f.voice);
    }
}

void SettingPage::onCheckBoxPopToggled(bool on) { onRemindFormToggled(RemindForm::Pop, on); }
void SettingPage::onCheckBoxVoiceToggled(bool on) { onRemindFormToggled(RemindForm::Voice, on); }

// ---- value controls ----------------------------------------------------------------------

void SettingPage::onComboxWorkTimeIndexChanged(int index) {
    // The combo index is looked up in the active profile's map; an index the map lacks gives
    // QMap::value's default of 0.
    const int minutes = settings().adultMode ? adultWorkTimeValueAt.value(index) : childWorkTimeValueAt.value(index);
    settings().setFeatureValue(&FeatureSettings::workTimeDuration, minutes);
    settings().saveEdit(&FeatureSettings::workTimeDuration);
    trackValue(TelemetryKeys::WorkTimeDuration_Adult, TelemetryKeys::WorkTimeDuration_Child,
               settings().activeSettings.workTimeDuration);
}

void SettingPage::onComboBoxDistanceIndexChanged(int index) {
    // Uses the maps fillDistanceCombo built, so an inserted in-force entry resolves too.
    const int cm = distanceValueAt.value(index);
    settings().setFeatureValue(&FeatureSettings::distanceThreshold, cm);
    settings().saveEdit(&FeatureSettings::distanceThreshold);
    trackValue(TelemetryKeys::DistanceThreshold_Adult, TelemetryKeys::DistanceThreshold_Child,
               settings().activeSettings.distanceThreshold);
}

void SettingPage::onLevelToggled(Feature feature, int id, bool checked) {
    // The group also reports the button that lost its check.
    if (!checked || id < kLowId || id > kHighId) return;
    const LevelControl& level = levelControl(feature);
    // The value comes from valueOf, and the stored value, not the id, is what gets tracked.
    const int value = level.valueOf(id);
    settings().setFeatureValue(level.level, value);
    settings().saveEdit(level.level);
    trackValue(level.adultTelemetry, level.childTelemetry, settings().activeSettings.*level.level);
}

void SettingPage::onPostureLevelBtnsToggled(int id, bool checked) { onLevelToggled(Posture, id, checked); }
void SettingPage::onAttentionLevelBtnsToggled(int id, bool checked) { onLevelToggled(Attention, id, checked); }
void SettingPage::onFatigueLevelBtnsToggled(int id, bool checked) { onLevelToggled(Fatigue, id, checked); }

void SettingPage::onComboxCameraPeriodIndexChanged(int index) {
    // An index outside the period table keeps the stored period, which is saved again.
    const int period = index >= 0 && index < static_cast<int>(std::size(kCameraCapturePeriodsMs))
                           ? kCameraCapturePeriodsMs[index]
                           : settings().storedCameraCapturePeriod();
    settings().saveCameraCapturePeriod(period);
    // Always the adult key, whatever the mode.
    Telemetry::instance()->trackValue(TelemetryKeys::cameraCapturePeriod_Adult, period, u"ComboBox", u"Changed");
}

// ---- mode, refresh, requests of other parts ----------------------------------------------

void SettingPage::onComboxModeIndexChanged(int index) {
    // Index 0 is adult and 1 is child; any other index, such as -1 from a cleared combo, is
    // ignored.
    if (index != 0 && index != 1) return;
    setAdultMode(index == 0);
    emit sigChangMode();
}

void SettingPage::setAdultMode(bool adult) {
    // Order matters: the active settings are chosen for the new mode before the controls are
    // refreshed from them. The camera is closed when the new profile needs none and reopened when
    // it does, and only then is the mode saved.
    const ConsentScope action;
    settings().setAdultMode(adult);
    settings().selectActiveSettings();
    refreshFromSettings();
    closeCameraIfUnused();
    reopenCameraIfNeeded();
    settings().saveAdultMode();
    Telemetry::instance()->trackSwitch(TelemetryKeys::AdultMode, adult, u"Switch", u"Clicked");
}

void SettingPage::refreshFromSettings() {
    // With the connections cut, the setChecked and setCurrentIndex calls below do not run the
    // slots that would write settings and telemetry again.
    connectControls(false);
    syncReminderBoxes();
    ui->switchRest->setChecked(settings().activeSettings.restCalculateEnabled);
    enableRestControls(settings().activeSettings.restCalculateEnabled);
    ui->switchDistance->setChecked(settings().activeSettings.distanceCalculateEnabled);
    enableDistanceControls();
    ui->switchPosture->setChecked(settings().activeSettings.postureCalculateEnabled);
    enablePostureControls();
    ui->switchAttention->setChecked(settings().activeSettings.attentionCalculateEnabled);
    enableAttentionControls();
    ui->switchFatigue->setChecked(settings().activeSettings.fatigueCalculateEnabled);
    enableFatigueControls();
    // Fill comes before select, because filling may add the threshold in force as an entry of its
    // own.
    fillDistanceCombo();
    selectDistanceEntry();

    // All five listeners get the current state, whether or not it changed.
    emit sigTimeCalculateEnableChanged(settings().activeSettings.restCalculateEnabled);
    emit sigDistanceCalculateEnableChanged(settings().activeSettings.distanceCalculateEnabled);
    emit sigPostureCalculateEnableChanged(settings().activeSettings.postureCalculateEnabled);
    emit sigFatigueCalculateEnableChanged(settings().activeSettings.fatigueCalculateEnabled);
    emit sigAttentionCalculateEnableChanged(settings().activeSettings.attentionCalculateEnabled);

    // The mode combo uses the same indexes that onComboxModeIndexChanged reads.
    if (settings().adultMode) {
        ui->comboBox_mode->setCurrentIndex(0);
        fillWorkTimeCombo(adultWorkTimeLabels);
        selectWorkTimeEntry(adultWorkTimeIndexOf);
    } else {
        ui->comboBox_mode->setCurrentIndex(1);
        fillWorkTimeCombo(childWorkTimeLabels);
        selectWorkTimeEntry(childWorkTimeIndexOf);
    }
    ui->checkBox_restLock->setChecked(settings().activeSettings.restLockEnabled);

    for (Feature feature : {Posture, Attention, Fatigue}) {
        const LevelControl& level = levelControl(feature);
        QButtonGroup* group = feature == Posture     ? postureLevelGroup
                              : feature == Attention ? attentionLevelGroup
                                                     : fatigueLevelGroup;
        for (int id = kLowId; id <= kHighId; ++id) {
            // The button whose value equals the stored level is checked; a level that matches none
            // leaves the group as it was.
            if (level.valueOf(id) == settings().activeSettings.*level.level) group->button(id)->setChecked(true);
        }
    }
    // Repaints now so the new states show before anything else runs.
    ui->widgetHealthSetting->repaint();
    connectControls(true);

    // What a pause and the rest switches left in the file, read once: a restart between the
    // switch-off and the switch-on brings back what the same run would.
    if (!heldRecordsRead) {
        heldRecordsRead = true;
        for (bool adult : {true, false}) {
            const Settings::HeldSwitches record = settings().storedHeldSwitches(adult);
            (adult ? masterOffAdult : masterOffChild) = record.held;
            if (!record.held) continue;
            (adult ? savedAdultSwitches : savedChildSwitches) = record.switches;
            (adult ? heldAdultForms : heldChildForms) = {record.pops, record.voices};
        }
        // The remembered rest locks are loaded in the same first pass.
        savedAdultRestLock = settings().storedSavedRestLock(true);
        savedChildRestLock = settings().storedSavedRestLock(false);
    }
    // A record the master switch holds keeps the switches from before it turned them off: the
    // profile is all off by now, and copying it would leave master-on nothing to restore.
    for (int i = Rest; i < FeatureCount; ++i) {
        if (!masterOffAdult)
            savedAdultSwitches[static_cast<std::size_t>(i)] =
                calculateEnabled(settings().adultSettings, static_cast<Feature>(i));
        if (!masterOffChild)
            savedChildSwitches[static_cast<std::size_t>(i)] =
                calculateEnabled(settings().childSettings, static_cast<Feature>(i));
    }

    // Applied once per page through a temporary SystemSettingsWgt.
    if (!autoStartApplied) {
        autoStartApplied = true;
        SystemSettingsWgt system(nullptr);
        system.setAutoStart(settings().autoStartEnabled);
    }
}

// false cuts every stored connection. true connects only when none are stored, so repeated calls
// never connect a slot twice.
void SettingPage::connectControls(bool connectThem) {
    if (!connectThem) {
        for (const QMetaObject::Connection& c : controlConnections) disconnect(c);
        controlConnections.clear();
        return;
    }
    if (!controlConnections.empty()) return;
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    controlConnections = std::vector<QMetaObject::Connection>{
        connect(ui->comboBox_mode, indexChanged, this, &SettingPage::onComboxModeIndexChanged),
        connect(ui->switchRest, &QPushButton::toggled, this, &SettingPage::onSwitchRestToggled),
        connect(ui->switchDistance, &QPushButton::toggled, this, &SettingPage::onSwitchDistanceToggled),
        connect(ui->switchPosture, &QPushButton::toggled, this, &SettingPage::onSwitchPostureToggled),
        connect(ui->switchAttention, &QPushButton::toggled, this, &SettingPage::onSwitchAttentionToggled),
        connect(ui->switchFatigue, &QPushButton::toggled, this, &SettingPage::onSwitchFatigueToggled),
        connect(ui->checkBox_restLock, &QCheckBox::toggled, this, &SettingPage::onCheckBoxRestLockToggled),
        connect(ui->checkBox_Pop, &QCheckBox::toggled, this, &SettingPage::onCheckBoxPopToggled),
        connect(ui->checkBox_Voice, &QCheckBox::toggled, this, &SettingPage::onCheckBoxVoiceToggled),
        connect(ui->comboBox_workTime, indexChanged, this, &SettingPage::onComboxWorkTimeIndexChanged),
        connect(ui->comboBox_distance, indexChanged, this, &SettingPage::onComboBoxDistanceIndexChanged),
        connect(postureLevelGroup, &QButtonGroup::idToggled, this, &SettingPage::onPostureLevelBtnsToggled),
        connect(attentionLevelGroup, &QButtonGroup::idToggled, this, &SettingPage::onAttentionLevelBtnsToggled),
        connect(fatigueLevelGroup, &QButtonGroup::idToggled, this, &SettingPage::onFatigueLevelBtnsToggled),
    };
}

void SettingPage::showReminderForms() {
    // The boxes' own slots would set that form for every feature that is on.
    const QSignalBlocker pop(ui->checkBox_Pop);
    const QSignalBlocker voice(ui->checkBox_Voice);
    syncReminderBoxes();
}

void SettingPage::syncReminderBoxes() {
    const FeatureSettings& a = settings().activeSettings;
    // Fatigue is not consulted.
    ui->checkBox_Pop->setChecked(a.restPopEnabled || a.distancePopEnabled || a.posturePopEnabled ||
                                 a.attentionPopEnabled);
    ui->checkBox_Voice->setChecked(a.restVoiceEnabled || a.distanceVoiceEnabled || a.postureVoiceEnabled ||
                                   a.attentionVoiceEnabled);
}

// Clearing and adding items changes the current index; callers run this while the connections are
// cut.
void SettingPage::fillWorkTimeCombo(const QStringList& labels) {
    ui->comboBox_workTime->clear();
    ui->comboBox_workTime->addItems(labels);
}

// A duration missing from the map leaves the combo on the entry that addItems selected, the first
// one.
void SettingPage::selectWorkTimeEntry(const QMap<int, int>& indexOf) {
    const auto it = indexOf.find(settings().activeSettings.workTimeDuration);
    if (it != indexOf.end()) ui->comboBox_workTime->setCurrentIndex(it.value());
}

// Example: options 40, 50, 60 with 55 in force give 40, 50, 55, 60; with 70 in force find_if
// reaches the end and 70 is appended.
void SettingPage::fillDistanceCombo() {
    // A threshold this screen does not offer is still the one in force (kept from a larger screen,
    // or set by the machine's table): it has its own entry, before the first larger option.
    QList<int> shown = distanceValues;
    const int inForce = settings().activeSettings.distanceThreshold;
    if (!shown.contains(inForce))
        shown.insert(
            std::find_if(shown.begin(), shown.end(), [inForce](int cm) { return cm > inForce; }) - shown.begin(),
            inForce);
    // The maps are rebuilt from the shown list; distanceValues keeps the plain options, so an
    // inserted entry lasts only until the next fill.
    buildComboMaps(distanceIndexOf, distanceValueAt, shown);
    ui->comboBox_distance->clear();
    // Each label is the number with the translated unit, such as 55 followed by "cm".
    for (int cm : shown) ui->comboBox_distance->addItem(QString::number(cm) + tr("cm"));
}

void SettingPage::selectDistanceEntry() {
    const auto it = distanceIndexOf.find(settings().activeSettings.distanceThreshold);
    if (it != distanceIndexOf.end()) ui->comboBox_distance->setCurrentIndex(it.value());
}

void SettingPage::buildComboMaps(QMap<int, int>& indexOf, QMap<int, int>& valueAt, const QList<int>& values) {
    indexOf.clear();
    valueAt.clear();
    for (int i = 0; i < values.size(); ++i) {
        indexOf[values[i]] = i;  // a value listed twice maps to its last entry
        valueAt[i] = values[i];
    }
}

// The maps built here are replaced by the first fillDistanceCombo.
void SettingPage::initDistanceOptions() {
    const DistanceOptionsSource& source = distanceOptionsSource();
    distanceValues = source ? source() : recommendedDistanceOptions();
    buildComboMaps(distanceIndexOf, distanceValueAt, distanceValues);
}

void SettingPage::enableFromOutside(Feature feature, bool on) {
    const ConsentScope action;
    QPushButton* button = switchOf(feature);
    // When the state changes, setChecked runs the switch's slot through the connection, including
    // the consent check.
    button->setChecked(on);
    // The switch's final state: a refused consent leaves it off, and then so is the feature.
    settings().setActiveValue(fieldsOf(feature).atomicCalculate, button->isChecked());
}

void SettingPage::onSigEnableDistance(bool on) { enableFromOutside(Distance, on); }
void SettingPage::onSigEnablePosture(bool on) { enableFromOutside(Posture, on); }
void SettingPage::onSigEnableAttention(bool on) { enableFromOutside(Attention, on); }
void SettingPage::onSigEnableFatigue(bool on) { enableFromOutside(Fatigue, on); }

// Same sequence as a mode change without changing the mode, all within one consent scope.
void SettingPage::showSettingsInForce() {
    const ConsentScope action;
    refreshFromSettings();
    closeCameraIfUnused();
    reopenCameraIfNeeded();
}

void SettingPage::onSigRestorePowerPluginStatus() { showSettingsInForce(); }

// Each box's own slot runs and sets that form for every feature that is on.
void SettingPage::onBtnRemindClicked(bool on) {
    ui->checkBox_Pop->setChecked(on);
    ui->checkBox_Voice->setChecked(on);
}

// Goes through the switch's slot like a click would.
void SettingPage::setRestSwitchChecked(bool on) { ui->switchRest->setChecked(on); }

void SettingPage::ChangeCamera(bool on) {
    // Start with several camera features held asks once for all of them.
    const ConsentScope action;
    const bool adult = settings().adultMode;
    // The saved switches, held forms and pause flag all belong to the active profile.
    std::array<bool, FeatureCount>& saved = adult ? savedAdultSwitches : savedChildSwitches;
    HeldForms& heldForms = adult ? heldAdultForms : heldChildForms;
    bool& masterOff = adult ? masterOffAdult : masterOffChild;
    if (on) {
        // Each switch turned on takes its pop-up and voice prompt as they were: those the pause
        // held, else the profile's where a snooze or the device mode held the feature.
        const bool fromPause = masterOff;
        // Copied before any switch moves: toggling a switch changes the profile, and the pause's
        // forms are read afterwards.
        const HeldForms forms = heldForms;
        const FeatureSettings before = settings().profileSettings();
        // Clearing the stored record first means a restart after this point no longer restores the
        // pause.
        if (masterOff) {
            masterOff = false;
            settings().storeHeldSwitches(adult, {});
        }
        // A copy, since a refused consent during the loop runs refreshFromSettings, which rewrites
        // the saved switches now that the pause is over.
        const std::array<bool, FeatureCount> restore = saved;
        for (Feature feature : {Rest, Distance, Attention, Posture, Fatigue})
            switchOf(feature)->setChecked(restore[feature]);
        for (int i = Rest; i < FeatureCount; ++i) {
            const auto feature = static_cast<Feature>(i);
            const FeatureFields& f = fieldsOf(feature);
            // Skips a feature whose switch ended off, for example after a refusal. Outside a pause
            // it also skips one the profile had off before, which keeps the forms its own slot
            // gave it.
            if (!switchOf(feature)->isChecked() || (!fromPause && !calculateEnabled(before, feature))) continue;
            const auto at = static_cast<std::size_t>(i);
            settings().setFeatureValue(f.pop, fromPause ? forms.pops[at] : before.*f.pop);
            settings().setFeatureValue(f.voice, fromPause ? forms.voices[at] : before.*f.voice);
            settings().saveEdit(f.pop);
            settings().saveEdit(f.voice);
        }
        showReminderForms();
        // Only the four camera switches decide whether the camera opens.
        if (ui->switchDistance->isChecked() || ui->switchAttention->isChecked() || ui->switchPosture->isChecked() ||
            ui->switchFatigue->isChecked())
            emit sigOpenCamera();
        return;
    }
    // A feature a snooze or the device mode holds off shows its switch off, yet the profile keeps
    // it on: the pause holds it too.
    const FeatureSettings& profile = settings().profileSettings();
    bool anyOn = false;
    for (int i = Rest; i < FeatureCount; ++i) {
        const auto feature = static_cast<Feature>(i);
        anyOn = anyOn || switchOf(feature)->isChecked() || calculateEnabled(profile, feature);
    }
    // With nothing on, shown or in the profile, no record is stored and the camera is left alone.
    if (!anyOn) return;
    Settings::HeldSwitches record;
    record.held = true;
    for (int i = Rest; i < FeatureCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const FeatureFields& f = fieldsOf(static_cast<Feature>(i));
        // The record takes the profile's flags and forms, so features held off by a snooze or the
        // device mode are included.
        record.switches[at] = calculateEnabled(profile, static_cast<Feature>(i));
        record.pops[at] = profile.*f.pop;
        record.voices[at] = profile.*f.voice;
    }
    saved = record.switches;
    heldForms = {record.pops, record.voices};
    masterOff = true;
    // Stored before the switches go off: a program that ends in between still brings them back.
    settings().storeHeldSwitches(adult, record);
    // A checked switch is turned off through its slot. An unchecked switch emits nothing when set
    // to false, so a feature kept on only in the profile has its slot called directly.
    for (Feature feature : {Rest, Distance, Attention, Posture, Fatigue}) {
        if (switchOf(feature)->isChecked())
            switchOf(feature)->setChecked(false);
        else if (calculateEnabled(settings().profileSettings(), feature))
            feature == Rest ? onSwitchRestToggled(false) : onCameraSwitchToggled(feature, false);
    }
    // Sent even when only rest was on.
    emit sigCloseCamera();
}

// ---- camera state, tip, keys -------------------------------------------------------------

void SettingPage::setDetectionSwitchesEnabled(bool enabled) {
    // An empty tip removes the tooltip when the switches are enabled again.
    const QString tip = enabled ? QString() : tr("Camera failed to turn on, this feature is not available");
    // Rest is left out because it does not use the camera.
    for (Feature feature : {Distance, Posture, Attention, Fatigue}) {
        switchOf(feature)->setEnabled(enabled);
        switchOf(feature)->setToolTip(tip);
    }
    // The sub-controls are recomputed, which also reflects cameraFailed.
    enableDistanceControls();
    enablePostureControls();
    enableAttentionControls();
    enableFatigueControls();
}

// Each call schedules its own hide after kCameraTipMs on m_clock. Handles that are no longer
// active are dropped first, so the list holds only pending hides.
void SettingPage::showCameraOnTip() {
    ui->widgetTipOpen->show();
    const auto spent = [](const ScheduleHandle& hide) { return !hide->active(); };
    cameraTipHides.erase(std::remove_if(cameraTipHides.begin(), cameraTipHides.end(), spent), cameraTipHides.end());
    cameraTipHides.push_back(m_clock->schedule(kCameraTipMs, [this] { onCameraTipShowTimeout(); }));
}

void SettingPage::onCameraTipShowTimeout() { ui->widgetTipOpen->hide(); }

void SettingPage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
        // In a QDialog, Return would also press the default button.
        event->accept();  // Escape would close the page
        return;
    default: QDialog::keyPressEvent(event);
    }
}

// ---- operations nothing calls yet --------------------------------------------------------

void SettingPage::selectCameraPeriodEntry() {
    // A stored period missing from the table leaves the combo's index unchanged.
    const int period = settings().storedCameraCapturePeriod();
    for (int i = 0; i < static_cast<int>(std::size(kCameraCapturePeriodsMs)); ++i)
        if (kCameraCapturePeriodsMs[i] == period) ui->comboBox_CameraPeriod->setCurrentIndex(i);
}

// true when at least one camera switch accepts input.
bool SettingPage::isCameraSwitchEnabled() const {
    return ui->switchDistance->isEnabled() || ui->switchPosture->isEnabled() || ui->switchAttention->isEnabled() ||
           ui->switchFatigue->isEnabled();
}

// Only these four widgets change their visibility.
void SettingPage::setAttentionItemsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->labelAttention, ui->switchAttention, ui->labelAttentionLevel,
                                                      ui->btnAttentionLevelHigh})
        w->setVisible(visible);
}

// Records the boxes and switches of the active profile.
void SettingPage::storeControlStates() {
    ControlStates& states = settings().adultMode ? adultControlStates : childControlStates;
    states.pop = ui->checkBox_Pop->isChecked();
    states.voice = ui->checkBox_Voice->isChecked();
    for (int i = Rest; i < FeatureCount; ++i)
        states.switches[static_cast<std::size_t>(i)] = switchOf(static_cast<Feature>(i))->isChecked();
}

// Pop-up and voice get fixed presets per profile, and the switches come from each profile's
// settings.
void SettingPage::presetControlStates() {
    adultControlStates.pop = true;
    adultControlStates.voice = false;
    childControlStates.pop = true;
    childControlStates.voice = true;
    for (int i = Rest; i < FeatureCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        adultControlStates.switches[at] = calculateEnabled(settings().adultSettings, static_cast<Feature>(i));
        childControlStates.switches[at] = calculateEnabled(settings().childSettings, static_cast<Feature>(i));
    }
}
