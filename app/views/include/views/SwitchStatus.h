#pragma once
// Reports the five feature switches of the current mode's stored profile (adult or child) to
// telemetry: rest, distance, posture, attention, fatigue. The stored profile, not the active set,
// so a battery or external-monitor snooze does not show as switches turned off.
void reportSwitchStatus();
