#pragma once
// Scripted video-input devices for the one-shot grab, in place for the life of the object.

#include "platform/VideoInput.h"

#include <memory>
#include <string>

namespace capturetest {

struct ScriptedDevices {
    std::shared_ptr<platform::dshow::FakeVideoInputDevices> fake;
    explicit ScriptedDevices(const std::string& script = "") : fake(platform::dshow::parseFakeDevices(script)) {
        platform::dshow::overrideVideoInputDevices(fake);
    }
    ~ScriptedDevices() { platform::dshow::overrideVideoInputDevices(nullptr); }
};

}  // namespace capturetest
