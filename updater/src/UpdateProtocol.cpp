/*
 * Handles the messages sent to the updater's helper window and sends its replies. helperWndProc
 * picks a handler by message id, and every reply goes to the window stored in shared state as
 * hWndYour. takeReplyWindow overwrites that window only with a nonzero wParam, so each reply goes
 * to whichever peer last named itself. Error codes are kept in shared lastError (failWith) and
 * posted as WMU_UPDATE_ERROR, and a later WMU_STATUS reads the same code back. A version check
 * answers from a version already found, leaves a check that is still running to answer, or starts
 * one on the listCheck worker.
 */
#include "updater/UpdateProtocol.h"

#include "updater/ListCheck.h"
#include "updater/PackageSetup.h"
#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"

#include <limits>

namespace updater {
namespace {

namespace wm = platform::winmsg;

void onCheckUpdate(UpdaterState& state, const UpdaterHooks& hooks, std::uint64_t wParam) {
    // Taken first, so the reply below, or the one the started check sends later, goes to this
    // sender.
    takeReplyWindow(state, wParam);
    UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE hWndYour=" + handleText(state.shared().hWndYour));
    // A version found earlier is answered at once, with no second download of the list.
    if (!state.shared().chkUpNewVersion.empty()) {
        sendVersionReply(state);
    } else if (state.listCheck.busy()) {
        // The running check answers when it finds a version; a second one would write the same file.
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE check running");
    } else if (!state.listCheck.start([&state, hooks] { checkUpdateList(state, hooks); })) {
        UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE CreateThreadError");
    }
    UPDATE_LOG("wm_recv_WMU_CHECK_UPDATE end");
}

}  // namespace

wm::Handle replyWindow(const UpdaterState& state) {
    const WindowHandle h = state.shared().hWndYour;
    // A stored value above wm::Handle's maximum gives 0, not a truncated handle.
    return h <= std::numeric_limits<wm::Handle>::max() ? static_cast<wm::Handle>(h) : 0;
}

void takeReplyWindow(UpdaterState& state, std::uint64_t wParam) {
    if (wParam != 0) state.updateShared([wParam](UpdaterState::Shared& s) { s.hWndYour = wParam; });
}

void setLastError(UpdaterState& state, std::int32_t code) {
    state.updateShared([code](UpdaterState::Shared& s) { s.lastError = code; });
}

void reportFailure(UpdaterState& state, std::int32_t code) {
    wm::postMessage(replyWindow(state), WMU_UPDATE_ERROR, static_cast<std::uint32_t>(code), 0);
    UPDATE_LOG("wm_send_WMU_UPDATE_ERROR lastError=" + std::to_string(code));  // once it is queued there
}

// Recording before posting means a WMU_STATUS that comes after the error message already reports
// this code.
void failWith(UpdaterState& state, std::int32_t code) {
    setLastError(state, code);
    reportFailure(state, code);
}

wm::Result sendStatusReply(UpdaterState& state) {
    const std::int32_t code = state.shared().lastError;
    // Widened through int64 so the sign carries over: a code of -1 arrives as an all-ones 64-bit
    // wParam.
    wm::sendCopyData(replyWindow(state), WMU_STATUS, static_cast<std::uint64_t>(static_cast<std::int64_t>(code)),
                     kStatusFiller, kStatusFillerBytes, kPeerSendTimeout);
    UPDATE_LOG("wm_recv_WMU_STATUS lastError=" + std::to_string(code));
    return 1;
}

wm::Result sendVersionReply(UpdaterState& state) {
    const std::string version = state.shared().chkUpNewVersion;
    wm::sendCopyData(replyWindow(state), WMU_CHECK_UPDATE, kVersionReplyData, version.data(),
                     static_cast<std::uint32_t>(version.size()), kPeerSendTimeout);
    UPDATE_LOG("wm_send_WMU_CHECK_UPDATE chkUpNewVersion=" + loggedText(version));
    return 1;
}

wm::Result helperWndProc(UpdaterState& state, const UpdaterHooks& hooks, const wm::Message& message) {
    switch (message.message) {
    case WMU_STATUS: takeReplyWindow(state, message.wParam); return sendStatusReply(state);
    case WMU_CHECK_UPDATE: onCheckUpdate(state, hooks, message.wParam); return 1;
    case WMU_UPDATE_PREPARE: return onUpdatePrepare(state, hooks, message.wParam);
    case WMU_UPDATE_READLY: return onUpdateReady(state, hooks);
    case WMU_QUIT:
        // The main thread notices within its poll and ends the loop after what is queued.
        state.windowLoopRunning = false;
        return 0;
    default: return 0;
    }
}

}  // namespace updater
