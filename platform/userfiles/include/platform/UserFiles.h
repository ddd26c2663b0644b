#pragma once
// Small file helpers shared by the platform layers that keep files of the user's own (service
// units, autostart entries, message-bus entries).

#include <string>

namespace platform::files {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; empty when neither is
// absolute. Read from the environment at every call.
std::string configHome();

// Creates every missing folder of an absolute path, new ones with mode 0700. True when the path
// is a folder afterwards; otherwise false with errno set.
bool makeFolders(const std::string& path);

// Writes all of text to fd, going on after interruptions; false on any error.
bool writeAll(int fd, const std::string& text);

}  // namespace platform::files
