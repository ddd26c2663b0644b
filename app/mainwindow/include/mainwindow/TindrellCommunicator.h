#pragma once
// The program's end of the companion program's channel: private window messages on the message
// bus (platform/WindowMessages.h). The companion switches the rest, distance, posture and
// attention reminders, asks for their state and opens the settings; each command is carried out
// through the settings page and answered with done (1) or refused (2). Messages to the companion
// go to its window, found by class for every message; without it they are simply not sent. They
// are delivered off the GUI thread, so a companion that stalls never freezes the window.
//
// Messages to the program reach the main window's window on the bus (titled "Torvex Senzo"),
// whose routing hands the companion's numbers to nativeEvent (mainwindow/MainWindowMessages.h).
// A widget that is never shown. GUI thread only.

#include <QByteArray>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "engine/ClockTimer.h"

class CameraManager;
class SettingPage;

namespace companion {

// To the program.
constexpr std::uint32_t kMsgCommand = 0x1411;            // wParam: a command of the table below
constexpr std::uint32_t kMsgAskStatus = 0x1431;          // answered with kMsgStatus
constexpr std::uint32_t kMsgOpenSettingsFirst = 0x1441;  // 0x1441..0x1444: open the settings
constexpr std::uint32_t kMsgOpenSettingsLast = 0x1444;
constexpr std::uint32_t kMsgAdultAttentionOn = 0x4000;  // adult mode, attention reminder on
constexpr std::uint32_t kMsgAttentionOff = 0x8000;
// To the companion; the value goes in both parameters.
constexpr std::uint32_t kMsgStatus = 0x1422;  // status word: one nibble per reminder, 1 on, 2 off
constexpr std::uint32_t kMsgAnswer = 0x1445;  // 1 done, 2 refused
constexpr int kDone = 1;
constexpr int kRefused = 2;

// Commands carried by kMsgCommand (any other value does nothing and is answered kDone). 0x10,
// 0x100, 0x111 and 0x1000 need camera consent first.
namespace command {
constexpr int kRestOn = 0x1, kRestOff = 0x2;
constexpr int kDistanceOn = 0x10, kDistanceOff = 0x20;
constexpr int kPostureOn = 0x100, kPostureOff = 0x200;
constexpr int kRestDistancePostureOn = 0x111, kRestDistancePostureOff = 0x222;
constexpr int kAttentionOn = 0x1000, kAttentionOff = 0x2000;
constexpr int kChildModeWithAttention = 0x4000;  // unlike the message 0x4000, which means adult mode
constexpr int kAttentionSwitchOff = 0x8000;
}  // namespace command

// The companion's settings-page codes that open the settings.
bool isSettingsPageCode(int code);

// The companion's window class and the program's window title on the bus.
inline constexpr char kPeerClassName[] = "_TORVEXTINDRELL_WINDOW_CLASS_NAME_";
inline constexpr char kProgramWindowTitle[] = "Torvex Senzo";

// True for the numbers of messages that the companion posts to the program.
bool isProgramBound(std::uint32_t message);

// The event type under which the main window's routing hands a bus message to nativeEvent; the
// message pointer is then a const platform::winmsg::Message*.
inline constexpr char kBusMessageEventType[] = "senzo_winmsg";

}  // namespace companion

class TindrellCommunicator : public QWidget {
    Q_OBJECT

public:
    static constexpr int kStartupDelayMs = 300;

    // cameraManager answers camera consent questions (the process-wide one by default); the start-up
    // delays run on the clock.
    explicit TindrellCommunicator(SettingPage* settingPage, CameraManager* cameraManager = nullptr,
                                  const ProgramClock& clock = systemProgramClock());
    ~TindrellCommunicator() override;

    // Once at the end of the main window's construction: tells a companion that started the
    // program the status, and after kStartupDelayMs opens the settings it asked for and runs its
    // command (mayRunCommand false: the command is refused at once instead).
    void initAtStartup(bool mayRunCommand);

    // Posts the message with the value in both parameters to the companion's window, found anew;
    // false when there is none. Returns at once: a delivery thread hands it over, in order.
    bool postToPeer(std::uint32_t message, int value);

    // The message handler: eventType kBusMessageEventType, message a const
    // platform::winmsg::Message*. Always reports the message as not consumed.
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

    // The two single-shot timers of initAtStartup, once started (null before).
    ClockTimer* settingsPageTimer() const { return settingsPageTimer_.get(); }
    ClockTimer* commandTimer() const { return commandTimer_.get(); }

signals:
    void sigShowPageSettings();
    void sigTindrellSetPosture(bool on);
    void sigTindrellSetDistance(bool on);

public slots:
    void SendAllSettings2Tindrell();
    void onTimerOpenSetUIFirstRun();
    void onTimerHideWinFeature();

private:
    void handleCommand(int command);
    bool cameraConsent();
    void setRest(bool on);
    void setDistance(bool on);
    void setPosture(bool on);
    void setAttention(bool on);
    std::unique_ptr<ClockTimer> startSingleShot(void (TindrellCommunicator::*slot)());

    SettingPage* settingPage_;
    CameraManager* cameraManager_;
    const ProgramClock& clock_;
    std::unique_ptr<ClockTimer> settingsPageTimer_;
    std::unique_ptr<ClockTimer> commandTimer_;
};
