#pragma once
// A battery or external-monitor snooze, run on a settings page the way the power processor and
// the screen manager run it, for tests of the page's part in one without those two:
//   beginSnooze: snoozeInForce set, both snoozed variants filled (buildSnoozedSettings), the
//                snoozed variant selected, then showSettingsInForce() (the features held off
//                in activeSettings alone; the profile stays as it is);
//   endSnooze:   snoozeInForce cleared, the active set selected again from the profile, then
//                onSigRestorePowerPluginStatus().

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "engine/Snooze.h"

namespace senzo::testing {

template <typename Page>
void beginSnooze(Page& page) {
    settings().snoozeInForce = true;
    settings().buildSnoozedSettings();
    settings().selectActiveSettings();
    page.showSettingsInForce();
}

template <typename Page>
void endSnooze(Page& page) {
    settings().snoozeInForce = false;
    settings().selectActiveSettings();
    page.onSigRestorePowerPluginStatus();
}

}  // namespace senzo::testing
