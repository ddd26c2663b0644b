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

// Sends the lines to `path` from now on, truncating it; the folder is made private (0700) when
// missing. False (and lines go nowhere) when it cannot be opened; a link is never followed.
bool attachUpdateLog(const std::string& path);

void writeUpdateLog(int sourceLine, const std::string& text);

// The most bytes of one outside text (from the update list, the server, the caller, the
// environment) a line holds.
inline constexpr std::size_t kMaxLoggedText = 256;

// Text as a line may show it: every control character (a line break would start a line of its
// own), C1 control, line or paragraph separator and right-to-left mark, embedding, override or
// isolate, and every byte that is no UTF-8 character, shown as '?'. Every line goes through it.
std::string cleanedText(std::string_view text);

// Outside text as a line holds it: cleanedText, and text longer than kMaxLoggedText cut, never
// inside a UTF-8 character, and marked with its whole length: "<first bytes>... (<n> bytes)".
std::string loggedText(std::string_view text);

// A window handle as the lines show it: 16 upper-case hexadecimal digits.
std::string handleText(WindowHandle handle);

}  // namespace updater

#define UPDATE_LOG(text) ::updater::writeUpdateLog(__LINE__, (text))
