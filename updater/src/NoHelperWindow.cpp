// The hidden window needs the window-message layer, which this build does not link yet: window
// mode takes the path of a window that cannot be made, so the desktop program reads the handle 0
// and counts the launch as failed.

#include "updater/UpdateLog.h"
#include "updater/WindowMode.h"

namespace updater {
namespace {

class NoHelperWindow final : public HelperWindow {
public:
    std::uint32_t run(UpdaterState& state) override {
        writeHandleLine(0);
        UPDATE_LOG("ThrdFunc CreateMessageOnlyWindow error");
        state.windowLoopRunning = false;
        return kWindowThreadFailed;
    }
    void postQuitToThread() override {}
};

}  // namespace

std::unique_ptr<HelperWindow> makeHelperWindow() {
    return std::make_unique<NoHelperWindow>();
}

}  // namespace updater
