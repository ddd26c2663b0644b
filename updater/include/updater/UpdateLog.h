#pragma once
// The updater's diagnostic lines: "Line ", the source line number of the statement that writes
// it, a tab, the text and a line end. Until a file is attached the lines go nowhere; they never
// go to standard output, which carries only the handle line.

#include "updater/UpdaterState.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace updater {

// "Patchrun.log" in the user's state folder ($XDG_STATE_HOME, else ~/.local/state) under "Torvex".
std::string defaultUpdateLogPath();

// Sends the lines to `path` from now on, truncating it. The file (0600) and its folder (0700) are
// the user's alone, also when they were left open to others. False (and lines go nowhere) when it
// cannot be opened; a link is never followed.
bool attachUpdateLog(const std::string& path);

void writeUpdateLog(int sourceLine, const std::string& text);

// The most bytes of one outside text (from the update list, the server, the caller, the
// environment) a line holds.
inline constexpr std::size_t kMaxLoggedText = 256;

// Outside text as a line holds it: cleaned by platform::shownText (as every line is), and text longer than kMaxLoggedText cut, never
// inside a UTF-8 character, and marked with its whole length: "<first bytes>... (<n> bytes)".
std::string loggedText(std::string_view text);

// A window handle as the lines show it: 16 upper-case hexadecimal digits.
std::string handleText(WindowHandle handle);

}  // namespace updater

#define UPDATE_LOG(text) ::updater::writeUpdateLog(__LINE__, (text))
