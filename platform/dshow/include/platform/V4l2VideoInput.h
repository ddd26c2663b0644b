#pragma once
// The V4L2 video input devices over a chosen sysfs and /dev (tests point them at a fake tree).

#include "platform/V4l2Devices.h"
#include "platform/VideoInput.h"

namespace platform::dshow {

std::shared_ptr<VideoInputDevices> v4l2VideoInputDevices(platform::v4l2::ListOptions options);

}  // namespace platform::dshow
