#pragma once
// The V4L2 back end over a given device listing (tests use a fake sysfs tree).

#include "platform/mediacapture/CaptureBackend.h"

#include "platform/V4l2Devices.h"

namespace mc {

std::shared_ptr<CaptureBackend> makeV4l2Backend(platform::v4l2::ListOptions options);

}  // namespace mc
