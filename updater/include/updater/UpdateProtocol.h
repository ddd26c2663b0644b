#pragma once
// The updater's side of the message protocol: the window procedure of its hidden window and the
// replies it sends to the desktop program's reply window (hWndYour).

#include "updater/UpdaterHooks.h"
#include "updater/UpdaterState.h"

#include "platform/WindowMessages.h"

#include <cstdint>

namespace updater {

// The window procedure: the six update messages, everything else left alone (0).
platform::winmsg::Result helperWndProc(UpdaterState& state, const UpdaterHooks& hooks,
                                       const platform::winmsg::Message& message);

// hWndYour as a handle of the layer; 0 when it names none (unknown, or beyond 32 bits).
platform::winmsg::Handle replyWindow(const UpdaterState& state);

// A request's wParam, when not 0, becomes the reply window.
void takeReplyWindow(UpdaterState& state, std::uint64_t wParam);

// The status reply: dwData lastError sign-extended, the four filler bytes. 1.
platform::winmsg::Result sendStatusReply(UpdaterState& state);

// The version reply: dwData 123 and the version text without a terminating zero. 1.
platform::winmsg::Result sendVersionReply(UpdaterState& state);

void setLastError(UpdaterState& state, std::int32_t code);

// Posts WMU_UPDATE_ERROR with `code` to the reply window and logs it: the desktop program hears
// of a check or a package download that ended without a result only so, and stops waiting.
void reportFailure(UpdaterState& state, std::int32_t code);

// Sets lastError to `code` and reports it (setLastError, then reportFailure).
void failWith(UpdaterState& state, std::int32_t code);

}  // namespace updater
