#pragma once
// The cameras of the machine as device-interface path texts, in the form the field-of-view lookup
// parses: a USB camera gives "\\?\usb#vid_04f2&pid_b6c2&mi_00#<node>#{<camera class>}\global"
// (ids in lower case, as sysfs stores them); a camera that is not on USB gives a path without
// "vid" and "pid".
//
// Read from /sys/class/video4linux, or the folder named by SENZO_VIDEO4LINUX_DIR. Only the first
// node of each device (index 0) is listed, so a camera with a metadata node counts once.

#include <string>
#include <vector>

namespace platform {

std::string video4linuxRoot();

std::vector<std::string> cameraDevicePaths(const std::string& root = video4linuxRoot());

}  // namespace platform
