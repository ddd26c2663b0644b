// The updater's hidden window and the thread that owns it.

#include "updater/UpdateLog.h"
#include "updater/UpdateMessages.h"
#include "updater/UpdateProtocol.h"
#include "updater/WindowMode.h"

#include "platform/WindowMessages.h"

#include <atomic>

namespace updater {
namespace {

namespace wm = platform::winmsg;

class LayerHelperWindow final : public HelperWindow {
public:
    explicit LayerHelperWindow(const UpdaterHooks& hooks) : hooks_(hooks) {}

    std::uint32_t run(UpdaterState& state) override {
        thread_ = wm::currentThreadId();  // from here on thread messages reach this thread
        const wm::Handle window = wm::createWindow(
            kHelperWindowClass, "", [&state, this](const wm::Message& m) { return helperWndProc(state, hooks_, m); });
        state.helperWnd = window;
        // Only the desktop program that started the updater (and the updater itself) may talk to it.
        if (window != 0) wm::bindPeer(window, state.parentPid);
        writeHandleLine(window);
        if (window == 0) {
            UPDATE_LOG("ThrdFunc CreateMessageOnlyWindow error: " + wm::lastErrorText());
            state.windowLoopRunning = false;
            return kWindowThreadFailed;
        }
        bool quit = quitRequested_;  // asked before this thread could take thread messages
        wm::Message m;
        while (!quit) {
            const wm::GetResult got = wm::getMessage(m);
            if (got == wm::GetResult::Quit) {
                state.windowLoopRunning = false;
                UPDATE_LOG("ThrdFunc end");
                return 0;
            }
            if (got != wm::GetResult::Message) continue;
            // The quit message ends the loop without reaching the window procedure, whether it
            // was posted to the window or to the thread.
            quit = m.message == WMU_QUIT;
            if (!quit) wm::dispatchMessage(m);
        }
        state.windowLoopRunning = false;
        return 0;
    }

    void postQuitToThread() override {
        quitRequested_ = true;
        if (const wm::ThreadId thread = thread_) wm::postThreadMessage(thread, WMU_QUIT, 0, 0);
    }

private:
    const UpdaterHooks& hooks_;
    std::atomic<wm::ThreadId> thread_{0};
    std::atomic<bool> quitRequested_{false};
};

}  // namespace

std::unique_ptr<HelperWindow> makeHelperWindow(const UpdaterHooks& hooks) {
    return std::make_unique<LayerHelperWindow>(hooks);
}

}  // namespace updater
