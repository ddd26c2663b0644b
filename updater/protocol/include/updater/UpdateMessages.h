#pragma once
// The window messages between the desktop program and the updater (WM_USER + 10 to 15), the
// results they answer with and the tags of the updater's copy-data replies. Both ends include
// this one header.

#include "platform/WindowMessages.h"

#include <cstdint>

namespace updater {

// wParam: the desktop program's reply window. Answered by a copy-data reply tagged 1034.
inline constexpr std::uint32_t WMU_STATUS = 1034;
// wParam: the reply window. Answered by a copy-data reply tagged 1035 when a version is found.
inline constexpr std::uint32_t WMU_CHECK_UPDATE = 1035;
// To the updater, sent: wParam the reply window. From the updater, posted: the package is ready.
inline constexpr std::uint32_t WMU_UPDATE_PREPARE = 1036;
// To the updater, posted with lParam kReadyLParam: run the package's setup. From the updater,
// posted with wParam 1037: the setup has started (else WMU_UPDATE_ERROR says why not), and the
// desktop program may end.
inline constexpr std::uint32_t WMU_UPDATE_READLY = 1037;
// wParam: a failure code for the desktop program to show.
inline constexpr std::uint32_t WMU_UPDATE_ERROR = 1038;
// The updater ends.
inline constexpr std::uint32_t WMU_QUIT = 1039;

inline constexpr std::int64_t kReadyLParam = 10;

// dwData of the version reply.
inline constexpr std::uint64_t kVersionReplyData = 123;
// The filler of the status reply: four bytes that carry nothing.
inline constexpr char kStatusFiller[] = "abcd";
inline constexpr std::uint32_t kStatusFillerBytes = 4;

// Results of WMU_UPDATE_PREPARE.
inline constexpr std::int64_t kPrepareAccepted = 1;
inline constexpr std::int64_t kPrepareNoVersion = 3;
// Results of WMU_UPDATE_READLY (posted, so nobody reads them). Every one but kReadyStarted is
// also reported with WMU_UPDATE_ERROR and becomes the failure code.
inline constexpr std::int64_t kReadyStarted = 1;
inline constexpr std::int64_t kReadyRefused = 2;
inline constexpr std::int64_t kReadyNotValidated = 3;
inline constexpr std::int64_t kReadyPackageInvalid = 8;

// Failure codes sent with WMU_UPDATE_ERROR. The updater keeps the one it sends as its status
// (lastError), beside its other status codes (2: the last package answer was refused).
// The update list arrived but was refused: its signature, its bounds or what it says.
inline constexpr std::int32_t kFailureListRefused = 4;
// The update list offers no version for this machine: its SKU is not listed.
inline constexpr std::int32_t kFailureNotListed = 5;
// A download (of the list or the package) failed, or none could be made.
inline constexpr std::int32_t kFailureDownload = 6;
// A valid package cannot be started on this machine.
inline constexpr std::int32_t kFailureCannotStart = 7;
// The setup confirmed: its package is missing, changed since its check, or fails it again.
inline constexpr std::int32_t kFailurePackageInvalid = static_cast<std::int32_t>(kReadyPackageInvalid);
// Failures the desktop program finds itself and shows the same way: the updater could not be
// started, or it ended (or its window went) while the program waited for it.
inline constexpr std::int32_t kFailureUpdaterNotStarted = 9;
inline constexpr std::int32_t kFailureUpdaterGone = 10;

// How long either end waits for the other to answer a send: the layer's time-out. The peer
// answers at once, so only a stuck peer ever reaches it, and then it no longer freezes the sender.
inline constexpr std::chrono::milliseconds kPeerSendTimeout = platform::winmsg::kSendTimeout;

}  // namespace updater
