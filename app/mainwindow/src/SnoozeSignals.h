#pragma once
// What the power processor and the screen manager share as sides of the snooze controller: the
// feature signals, one per feature that was on, in the controller's order, then the one that the
// features are held.

#include "engine/Snooze.h"

template <typename Side>
void emitFeaturesOff(Side& side, const CameraSwitches& on) {
    if (on.distance) emit side.sigEnableDistance(false);
    if (on.posture) emit side.sigEnablePosture(false);
    if (on.attention) emit side.sigEnableAttention(false);
    if (on.fatigue) emit side.sigEnableFatigue(false);
    emit side.sigFeaturesHeld();
}
