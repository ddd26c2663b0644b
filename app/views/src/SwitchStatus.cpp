/*
 * Sends one telemetry switch report for each of the five reminder calculations (rest, distance,
 * posture, attention, fatigue) of the profile in use. Adult mode picks both the adult settings and
 * the adult keys, otherwise the child ones, so a key and its flag come from the same profile.
 */
#include "views/SwitchStatus.h"

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/Telemetry.h"

void reportSwitchStatus() {
    using namespace TelemetryKeys;
    const bool adult = settings().adultMode;
    const FeatureSettings& profile = adult ? settings().adultSettings : settings().childSettings;
    const std::pair<const char16_t*, bool> switches[] = {
        {adult ? RestRemind_Adult : RestRemind_Child, profile.restCalculateEnabled},
        {adult ? DistanceRemind_Adult : DistanceRemind_Child, profile.distanceCalculateEnabled},
        {adult ? PostureRemind_Adult : PostureRemind_Child, profile.postureCalculateEnabled},
        {adult ? AttentionRemind_Adult : AttentionRemind_Child, profile.attentionCalculateEnabled},
        {adult ? FatigueRemind_Adult : FatigueRemind_Child, profile.fatigueCalculateEnabled},
    };
    // One trackSwitch call per entry, in the array's order, each labelled "Switch" and "Status".
    for (const auto& [key, on] : switches) Telemetry::instance()->trackSwitch(key, on, u"Switch", u"Status");
}
