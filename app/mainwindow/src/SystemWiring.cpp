/*
 * Connects a snooze side, the power processor or the screen manager, to the settings page and the
 * companion. Both sides share two connections: held features show the settings in force, and a
 * status change sends all settings to the companion. Each side also sends its restore signal to
 * the page, and the page sends its snooze permission changes back to the side.
 */
#include "mainwindow/SystemWiring.h"

#include "mainwindow/PowerProcessor.h"
#include "mainwindow/ScreenManager.h"
#include "mainwindow/TindrellCommunicator.h"
#include "settings/SettingPage.h"

namespace {

// Source must declare sigFeaturesHeld and sigSwitchStatusChanged as signals.
template <typename Source>
void connectSnoozeSignals(Source& source, SettingPage& page, TindrellCommunicator& companion) {
    // Not through the switches' slots, which would store the features off as the user's choice.
    QObject::connect(&source, &Source::sigFeaturesHeld, &page, &SettingPage::showSettingsInForce);
    QObject::connect(&source, &Source::sigSwitchStatusChanged, &companion,
                     &TindrellCommunicator::SendAllSettings2Tindrell);
}

}  // namespace

void connectPowerProcessor(PowerProcessor& power, SettingPage& page, TindrellCommunicator& companion) {
    connectSnoozeSignals(power, page, companion);
    QObject::connect(&power, &PowerProcessor::sigRestorePowerPluginStatus, &page,
                     &SettingPage::onSigRestorePowerPluginStatus);
    // The page's snooze-on-unplug toggle reaches the processor, which applies it at once while on
    // battery.
    QObject::connect(&page, &SettingPage::sigSnoozePluginChanged, &power, &PowerProcessor::onSigSnoozePluginChanged);
}

void connectScreenManager(ScreenManager& screens, SettingPage& page, TindrellCommunicator& companion) {
    connectSnoozeSignals(screens, page, companion);
    // The monitor side's restore signal goes to the same page slot as the power side's.
    QObject::connect(&screens, &ScreenManager::sigRestoreNoExMonitorStatus, &page,
                     &SettingPage::onSigRestorePowerPluginStatus);
    QObject::connect(&page, &SettingPage::sigSnoozeExMonitorChanged, &screens,
                     &ScreenManager::onSigSnoozeExMonitorChanged);
}
