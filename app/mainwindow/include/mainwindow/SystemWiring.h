#pragma once
// The connections SystemSide makes right after it creates the power processor and the screen
// manager: the features held and the restore go to the settings page, the switch-status change
// to the companion channel, the page's snooze-setting changes come back. The power processor's
// sigHideAllDlg(bool) is not among them; SystemSide connects it to the hide-all itself.

class PowerProcessor;
class ScreenManager;
class SettingPage;
class TindrellCommunicator;

void connectPowerProcessor(PowerProcessor& power, SettingPage& page, TindrellCommunicator& companion);
void connectScreenManager(ScreenManager& screens, SettingPage& page, TindrellCommunicator& companion);
