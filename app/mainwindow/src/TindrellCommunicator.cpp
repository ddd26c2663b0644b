/*
 * Exchanges window messages with a companion program. Status and answers are posted asynchronously
 * to the peer window found by its class name. nativeEvent takes bus messages and turns each into
 * one action under one consent scope. Commands that switch camera features on need camera consent,
 * and each command gets exactly one answer. Codes handed over at startup run once, each from its
 * own single-shot timer, and are cleared as they are taken.
 */
#include "mainwindow/TindrellCommunicator.h"

#include <optional>
#include <string>
#include <utility>

#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/CameraManager.h"
#include "platform/WindowMessages.h"
#include "settings/SettingPage.h"

namespace companion {

// The message kinds this program takes from the companion; the settings range includes both ends.
bool isProgramBound(std::uint32_t message) {
    return message == kMsgCommand || message == kMsgAskStatus ||
           (message >= kMsgOpenSettingsFirst && message <= kMsgOpenSettingsLast) || message == kMsgAdultAttentionOn ||
           message == kMsgAttentionOff;
}

// Only these settings-page codes are accepted; any other code is consumed without opening the
// page.
bool isSettingsPageCode(int code) { return code == 1 || code == 2 || code == 0x10 || code == 0x20; }

}  // namespace companion

using namespace companion;
namespace winmsg = platform::winmsg;

TindrellCommunicator::TindrellCommunicator(SettingPage* settingPage, CameraManager* cameraManager,
                                           const ProgramClock& clock)
    : settingPage_(settingPage),
      cameraManager_(cameraManager ? cameraManager : &CameraManager::instance()),
      clock_(clock) {}

TindrellCommunicator::~TindrellCommunicator() = default;

bool TindrellCommunicator::postToPeer(std::uint32_t message, int value) {
    const winmsg::Handle peer = winmsg::findWindow(std::string(kPeerClassName), std::nullopt);
    // Without a companion window, the message is dropped and false is returned.
    if (peer == 0) return false;
    // Never on this thread: a companion that does not take its messages must not hold the window.
    return winmsg::postMessageAsync(peer, message, static_cast<std::uint32_t>(value), value);
}

void TindrellCommunicator::SendAllSettings2Tindrell() {
    // One on or off code per feature, ORed together. Example: only rest on gives kRestOn |
    // kDistanceOff | kPostureOff | kAttentionOff; fatigue is not reported.
    const int status =
        (settings().activeSettings.restCalculateEnabled ? command::kRestOn : command::kRestOff) |
        (settings().activeSettings.distanceCalculateEnabled ? command::kDistanceOn : command::kDistanceOff) |
        (settings().activeSettings.postureCalculateEnabled ? command::kPostureOn : command::kPostureOff) |
        (settings().activeSettings.attentionCalculateEnabled ? command::kAttentionOn : command::kAttentionOff);
    postToPeer(kMsgStatus, status);
}

bool TindrellCommunicator::nativeEvent(const QByteArray& eventType, void* message, long* result) {
    Q_UNUSED(result);
    // Returning false on every path leaves each event to Qt's default handling as well.
    if (eventType != kBusMessageEventType || !message) return false;
    const auto& m = *static_cast<const winmsg::Message*>(message);
    // One message is one action: the mode and the switch it asks for share one consent question.
    const ConsentScope action(*cameraManager_);
    if (m.message == kMsgCommand) {
        // The command travels in the low 32 bits of wParam.
        handleCommand(static_cast<int>(static_cast<std::uint32_t>(m.wParam)));
    } else if (m.message == kMsgAskStatus) {
        SendAllSettings2Tindrell();
    } else if (m.message >= kMsgOpenSettingsFirst && m.message <= kMsgOpenSettingsLast) {
        emit sigShowPageSettings();
        postToPeer(kMsgAnswer, kDone);
    } else if (m.message == kMsgAdultAttentionOn) {
        // The switch's own handler, run directly: applied and stored, the switch is not moved.
        settingPage_->setAdultMode(true);
        settingPage_->onSwitchAttentionToggled(true);
    } else if (m.message == kMsgAttentionOff) {
        settingPage_->onSwitchAttentionToggled(false);
    }
    return false;
}

void TindrellCommunicator::handleCommand(int value) {
    // The default is kDone, so unknown codes, which the default case ignores, are answered as done
    // too.
    int answer = kDone;
    auto withConsent = [&](auto&& action) {
        // Consent holds when the camera is already enabled; otherwise the camera manager is asked
        // for permission.
        if (cameraConsent()) {
            action();
        } else {
            answer = kRefused;
            settingPage_->refreshFromSettings();  // the refusal switched the camera features off
        }
    };
    switch (value) {
    case command::kRestOn: setRest(true); break;
    case command::kRestOff: setRest(false); break;
    case command::kDistanceOn: withConsent([&] { setDistance(true); }); break;
    case command::kDistanceOff: setDistance(false); break;
    case command::kPostureOn: withConsent([&] { setPosture(true); }); break;
    case command::kPostureOff: setPosture(false); break;
    // Rest switches on even when consent is refused; distance and posture then stay as they were
    // and the answer is kRefused.
    case command::kRestDistancePostureOn:
        setRest(true);
        withConsent([&] {
            setDistance(true);
            setPosture(true);
        });
        break;
    // Switching features off needs no consent.
    case command::kRestDistancePostureOff:
        setRest(false);
        setDistance(false);
        setPosture(false);
        break;
    case command::kAttentionOn: withConsent([&] { setAttention(true); }); break;
    case command::kAttentionOff: setAttention(false); break;
    // Selects mode index 1, then switches attention on through the page, with no consent check
    // here.
    case command::kChildModeWithAttention:
        settingPage_->onComboxModeIndexChanged(1);
        settingPage_->onSigEnableAttention(true);
        break;
    case command::kAttentionSwitchOff: settingPage_->onSigEnableAttention(false); break;
    default: break;
    }
    postToPeer(kMsgAnswer, answer);
}

bool TindrellCommunicator::cameraConsent() {
    return settings().cameraEnabled || cameraManager_->requestCameraPermission();
}

void TindrellCommunicator::setRest(bool on) {
    // The setting is written before the page switch moves, so the page sees the new value.
    settings().activeSettings.restCalculateEnabled = on;
    settingPage_->setRestSwitchChecked(on);
}

void TindrellCommunicator::setDistance(bool on) {
    settings().activeSettings.distanceCalculateEnabled = on;
    settingPage_->onSigEnableDistance(on);
    emit sigTindrellSetDistance(on);
}

void TindrellCommunicator::setPosture(bool on) {
    settings().activeSettings.postureCalculateEnabled = on;
    settingPage_->onSigEnablePosture(on);
    emit sigTindrellSetPosture(on);
}

void TindrellCommunicator::setAttention(bool on) {
    settings().activeSettings.attentionCalculateEnabled = on;
    settingPage_->onSigEnableAttention(on);
}

// The timer fires once after kStartupDelayMs and calls the slot on this object; the caller keeps
// the timer in a member.
std::unique_ptr<ClockTimer> TindrellCommunicator::startSingleShot(void (TindrellCommunicator::*slot)()) {
    auto timer = std::make_unique<ClockTimer>(clock_, kStartupDelayMs, ClockTimer::Kind::Once,
                                              [this, slot] { (this->*slot)(); });
    timer->start();
    return timer;
}

void TindrellCommunicator::initAtStartup(bool mayRunCommand) {
    // A launch by the companion reports the current status at once.
    if (gStartedByCompanion) SendAllSettings2Tindrell();
    if (gCompanionSettingsPage != 0)
        settingsPageTimer_ = startSingleShot(&TindrellCommunicator::onTimerOpenSetUIFirstRun);
    if (gCompanionCommand != 0) {
        if (mayRunCommand) {
            commandTimer_ = startSingleShot(&TindrellCommunicator::onTimerHideWinFeature);
        } else {
            gCompanionCommand = 0;  // answered: a restart does not hand it over again
            postToPeer(kMsgAnswer, kRefused);
        }
    }
}

// Each code is handed over once: a restart after it starts the new instance without it.

void TindrellCommunicator::onTimerOpenSetUIFirstRun() {
    // The code is cleared before it is checked, so an invalid code is consumed as well.
    if (!isSettingsPageCode(std::exchange(gCompanionSettingsPage, 0))) return;
    emit sigShowPageSettings();
    postToPeer(kMsgAnswer, kDone);
}

void TindrellCommunicator::onTimerHideWinFeature() {
    // The command is re-posted to this program's own window, found by its title, as a command
    // message; without that window the code is still cleared.
    const int command = std::exchange(gCompanionCommand, 0);
    const winmsg::Handle self = winmsg::findWindow(std::nullopt, std::string(kProgramWindowTitle));
    if (self != 0) winmsg::postMessage(self, kMsgCommand, static_cast<std::uint32_t>(command), 0);
}
