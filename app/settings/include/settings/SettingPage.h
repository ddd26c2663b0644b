#pragma once
// The reminder settings page of the main window: the mode (adult or child) and, for the current
// mode, the five feature switches, the break interval, the distance limit, the strictness of
// posture, attention and fatigue, the screen lock at break time and the pop-up and voice boxes.
//
// The page is a view of the settings object (core/Settings.h): it shows activeSettings and the
// mode, and turns each user input into the object's operations. Every change applies at once: it
// goes into activeSettings (what the watchers read) and into the mode's profile, whose key is
// stored at once, and is reported through telemetry; also while a battery or external-monitor
// snooze or the device mode holds features off, whose end then brings back the profile as the
// user left it. A switch changes its own feature's pop-up and voice prompt alone: the two boxes
// then show what is in force without setting the form of every other feature.
//
// The page decides whether the camera runs: a camera feature (distance, posture, attention,
// fatigue) is switched on only after camera consent, and switching off the last one closes the
// camera. Requests from other parts (status page, power and screen watchers, tray, companion,
// convertible-mode handler) check or uncheck the controls, so that the control's own slot applies,
// writes and reports; only refreshFromSettings sets the controls with their connections removed.

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "core/FeatureSettings.h"
#include "engine/Clocks.h"

class QButtonGroup;
class QPushButton;

namespace Ui {
class SettingPage;
}

class SettingPage : public QDialog {
    Q_OBJECT
public:
    explicit SettingPage(QWidget* parent = nullptr);
    ~SettingPage() override;

    // Puts activeSettings and the mode on the controls without running their slots and emits the
    // five calculate-change signals; a distance threshold this screen does not offer gets an entry
    // of its own. The first call after construction also applies the stored auto-start choice and
    // reads what the master switch and the rest switches stored to bring back.
    void refreshFromSettings();
    void setAdultMode(bool adult);
    void setRestSwitchChecked(bool on);
    // A snooze or the device mode began or ended: the controls show activeSettings again, and
    // the camera closes or opens with the features in force. Nothing the user chose changes.
    void showSettingsInForce();
    // Distance, posture, attention or fatigue is on in activeSettings.
    bool isAnyDetectionEnabled() const;
    // Camera failure (false) or camera open (true): the four camera switches and their controls.
    void setDetectionSwitchesEnabled(bool enabled);
    // Shows "camera is on" for kCameraTipMs; each call starts a timer of its own.
    void showCameraOnTip();
    // The clock of the camera tip (made from the form, the page is handed its owner's clock).
    void setProgramClock(const ProgramClock& clock) { m_clock = &clock; }
    void connectControls(bool connect);
    void initDistanceOptions();

    // Operations nothing calls yet.
    void selectCameraPeriodEntry();      // the hidden period combo's entry of the stored period
    bool isCameraSwitchEnabled() const;  // any of the four camera switches is enabled
    void setAttentionItemsVisible(bool visible);
    // A second per-mode record of the boxes and switches: filled from the controls, or preset
    // (adult: pop-up on, voice off; child: both on; switches from the profiles).
    struct ControlStates {
        bool pop = false;
        bool voice = false;
        std::array<bool, 5> switches{};  // rest, distance, posture, attention, fatigue
    };
    void storeControlStates();
    void presetControlStates();
    const ControlStates& controlStates(bool adult) const { return adult ? adultControlStates : childControlStates; }

    static constexpr int kCameraTipMs = 3000;

    // Where the distance options come from: recommendedDistanceOptions() unless a test says.
    using DistanceOptionsSource = std::function<QList<int>()>;
    static void setDistanceOptionsSourceForTesting(DistanceOptionsSource source);

signals:
    void sigOpenCamera();
    void sigReOpenCamera();
    void sigCloseCamera();
    void sigUpdateBtnClicked();
    void sigTimeCalculateEnableChanged(bool enabled);
    void sigDistanceCalculateEnableChanged(bool enabled);
    void sigPostureCalculateEnableChanged(bool enabled);
    void sigFatigueCalculateEnableChanged(bool enabled);
    void sigAttentionCalculateEnableChanged(bool enabled);
    void sigSnoozePluginChanged();
    void sigSnoozeExMonitorChanged();
    void sigChangMode();
    void sigChangeTrayText();

public slots:
    void onComboxModeIndexChanged(int index);
    void onSwitchDistanceToggled(bool on);
    void onSwitchPostureToggled(bool on);
    void onSwitchAttentionToggled(bool on);
    void onSwitchFatigueToggled(bool on);
    void onSigEnableDistance(bool on);
    void onSigEnablePosture(bool on);
    void onSigEnableAttention(bool on);
    void onSigEnableFatigue(bool on);
    void onBtnRemindClicked(bool on);
    void onSigRestorePowerPluginStatus();
    // The master switch: off saves the mode's five switches with their pop-ups and voice prompts
    // and turns them off (also those a snooze holds off); on turns the saved ones back on as they
    // were. Refreshes in between leave the saved switches alone, and so does a restart: the saved
    // switches are stored, and the first refresh reads them back.
    void ChangeCamera(bool on);
    void onSwitchRestToggled(bool on);
    void onComboxWorkTimeIndexChanged(int index);
    void onComboxCameraPeriodIndexChanged(int index);
    void onComboBoxDistanceIndexChanged(int index);
    void onCheckBoxRestLockToggled(bool on);
    void onCheckBoxPopToggled(bool on);
    void onCheckBoxVoiceToggled(bool on);
    void onPostureLevelBtnsToggled(int id, bool checked);
    void onAttentionLevelBtnsToggled(int id, bool checked);
    void onFatigueLevelBtnsToggled(int id, bool checked);
    void onCameraTipShowTimeout();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum Feature { Rest, Distance, Posture, Attention, Fatigue, FeatureCount };
    struct FeatureFields;
    struct LevelControl;
    static const FeatureFields& fieldsOf(Feature feature);
    static const LevelControl& levelControl(Feature feature);
    QList<QWidget*> subControls(Feature feature) const;
    static bool calculateEnabled(const FeatureSettings& settings, Feature feature);
    void trackSwitch(const char16_t* adultKey, const char16_t* childKey, bool value);
    void trackValue(const char16_t* adultKey, const char16_t* childKey, int value);

    bool ensureCameraForFeature(bool enable);
    bool requestCameraPermission();
    void closeCameraIfUnused();
    void reopenCameraIfNeeded();
    void showConsentRefused();

    void enableRestControls(bool enabled);
    void enableDistanceControls();
    void enablePostureControls();
    void enableAttentionControls();
    void enableFatigueControls();
    void enableCameraControls(Feature feature);
    void applyRestSwitch(bool on);
    void applyDistanceSwitch(bool on);
    void applyPostureSwitch(bool on);
    void applyAttentionSwitch(bool on);
    void applyFatigueSwitch(bool on);
    void applyCameraSwitch(Feature feature, bool on);
    void onCameraSwitchToggled(Feature feature, bool on);
    void enableFromOutside(Feature feature, bool on);
    void onLevelToggled(Feature feature, int id, bool checked);
    enum class RemindForm { Pop, Voice };
    void onRemindFormToggled(RemindForm form, bool on);
    QPushButton* switchOf(Feature feature) const;

    void syncReminderBoxes();
    // syncReminderBoxes without running the boxes' slots.
    void showReminderForms();
    void fillWorkTimeCombo(const QStringList& labels);
    void selectWorkTimeEntry(const QMap<int, int>& indexOf);
    void fillDistanceCombo();
    void selectDistanceEntry();
    static void buildComboMaps(QMap<int, int>& indexOf, QMap<int, int>& valueAt, const QList<int>& values);

    std::unique_ptr<Ui::SettingPage> ui;
    const ProgramClock* m_clock = &systemProgramClock();
    std::vector<ScheduleHandle> cameraTipHides;

    QStringList adultWorkTimeLabels, childWorkTimeLabels;
    QList<int> adultWorkTimeValues, childWorkTimeValues;
    QMap<int, int> adultWorkTimeIndexOf, adultWorkTimeValueAt, childWorkTimeIndexOf, childWorkTimeValueAt;
    QList<int> distanceValues;                        // the options of this screen and machine
    QMap<int, int> distanceIndexOf, distanceValueAt;  // the combo's entries: the options and the threshold in force

    QButtonGroup* postureLevelGroup = nullptr;
    QButtonGroup* attentionLevelGroup = nullptr;
    QButtonGroup* fatigueLevelGroup = nullptr;

    std::array<bool, FeatureCount> savedAdultSwitches{};
    std::array<bool, FeatureCount> savedChildSwitches{};
    // The master switch turned the mode's switches off and its record holds what they were, with
    // each feature's pop-up and voice prompt.
    bool masterOffAdult = false;
    bool masterOffChild = false;
    struct HeldForms {
        std::array<bool, FeatureCount> pops{};
        std::array<bool, FeatureCount> voices{};
    };
    HeldForms heldAdultForms, heldChildForms;
    bool savedAdultRestLock = false;
    bool savedChildRestLock = false;
    // The records above come from the settings file at the first refresh (both stored as they
    // change, so that they outlive the program).
    bool heldRecordsRead = false;

    ControlStates adultControlStates, childControlStates;

    std::vector<QMetaObject::Connection> controlConnections;
    bool autoStartApplied = false;
};
