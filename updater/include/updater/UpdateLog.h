#pragma once
// The updater's diagnostic lines: "Line ", the source line number of the statement that writes
// it, a tab, the text and a line end. Until a file is attached the lines go nowhere; they never
// go to standard output, which carries only the handle line.

#include "updater/UpdaterState.h"

#include <string>

namespace updater {

// "Patchrun.log" in the user's state folder ($XDG_STATE_HOME, else ~/.local/state) under "Torvex".
std::string defaultUpdateLogPath();

// Sends the lines to `path` from now on, truncating it; the folder is made private (0700) when
// missing. False (and lines go nowhere) when it cannot be opened; a link is never followed.
bool attachUpdateLog(const std::string& path);

void writeUpdateLog(int sourceLine, const std::string& text);

// A window handle as the lines show it: 16 upper-case hexadecimal digits.
std::string handleText(WindowHandle handle);

}  // namespace updater

#define UPDATE_LOG(text) ::updater::writeUpdateLog(__LINE__, (text))
