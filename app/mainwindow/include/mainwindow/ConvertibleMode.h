#pragma once
// Follows a convertible's device mode (the value "Mode" of the machine-wide "Brindle" key; no
// such key, nothing to do): in the modes 2 and 4 the camera no longer faces the user, so every
// feature is held off (Settings::deviceModeHold, never stored: the profile and a pause of the
// user's stay as they are) and the convertible-mode notice is shown; any other mode ends the hold,
// so that what the user chose is in force again, and hides the notice; either way the settings
// page shows what is in force and the status page takes the camera close. Acts only on a mode
// other than the last one acted on, and only while the tray panel's master switch is on, or to end
// a hold. SystemSide runs SwivoChangMode() once when it starts watching and on every
// RegMonitorClass::RegistryChange() (queued). GUI thread only.

#include <QObject>

class SettingPage;
class SwivoxModeWgt;

// The last device mode acted on; 0 at start.
extern int gLastDeviceMode;

// What the handler needs of the main window's other parts.
class ConvertibleModeParts {
public:
    virtual ~ConvertibleModeParts() = default;
    virtual bool isMasterOn() const = 0;  // the tray panel's master switch
    virtual void closeCamera() = 0;       // the status page's camera close (its slogan)
};

class ConvertibleModeHandler : public QObject {
    Q_OBJECT

public:
    // notice: the convertible-mode notice, which SystemSide makes on convertible models.
    ConvertibleModeHandler(SettingPage& settingPage, SwivoxModeWgt& notice, ConvertibleModeParts& parts,
                           QObject* parent = nullptr);

public slots:
    void SwivoChangMode();

private:
    SettingPage& settingPage_;
    SwivoxModeWgt& notice_;
    ConvertibleModeParts& parts_;
};
