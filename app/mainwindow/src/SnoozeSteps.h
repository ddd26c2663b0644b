#pragma once
// The steps that a battery snooze (PowerProcessor) and an external-monitor snooze
// (ScreenManager) share; each side sets its own flag around them.

#include "core/SettingsStore.h"
#include "mainwindow/Snooze.h"

namespace snoozesteps {

// Builds the snoozed variants, switches off the camera features that were on through the side's
// signals (distance, posture, attention, fatigue, in that order) and announces the new status.
template <typename Side>
void switchOffCameraFeatures(Side& side, const CameraSwitches& on) {
    buildSnoozedSettings();
    if (on.distance) emit side.sigEnableDistance(false);
    if (on.posture) emit side.sigEnablePosture(false);
    if (on.attention) emit side.sigEnableAttention(false);
    if (on.fatigue) emit side.sigEnableFatigue(false);
    emit side.sigSwitchStatusChanged();
}

// Ends the shared snooze, whichever side started it: the mode's profile is active again; the side
// announces the restore, then the new status.
template <typename Side>
void restoreProfile(Side& side, void (Side::*restored)()) {
    snoozeInForce = false;
    SettingsStore().selectActiveSettings();
    emit (side.*restored)();
    emit side.sigSwitchStatusChanged();
}

}  // namespace snoozesteps
