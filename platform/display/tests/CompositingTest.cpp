// The compositing manager's selection on a private X server: a client that takes it (as a
// compositing manager does when it starts) and lets it go (sets no owner, or its window or its
// connection goes, as when the manager quits or dies) is followed through the watch's descriptor.
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include "platform/Compositing.h"
#include "testing/PrivateXServer.h"
#include "testing/TimeScale.h"

namespace {

using namespace std::chrono_literals;

// A client that owns the selection while it wants to, through a window of its own.
class SelectionOwner {
public:
    SelectionOwner() : c_(xcb_connect(nullptr, nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, 13, "_NET_WM_CM_S0"), nullptr);
        selection_ = atom->atom;
        std::free(atom);
    }
    ~SelectionOwner() { xcb_disconnect(c_); }
    void take() { own(window_); }
    void release() { own(XCB_NONE); }
    void destroyWindow() {
        xcb_destroy_window(c_, window_);
        xcb_aux_sync();
    }

private:
    void own(xcb_window_t owner) {
        xcb_set_selection_owner(c_, owner, selection_, XCB_CURRENT_TIME);
        xcb_aux_sync();
    }
    // A round trip: the server has done what came before.
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

    xcb_connection_t* c_;
    xcb_window_t window_ = 0;
    xcb_atom_t selection_ = XCB_NONE;
};

// Waits for the descriptor to wake and reads what came, until the watch says `running`.
bool follows(platform::CompositorWatch& watch, bool running) {
    const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(5s);
    while (watch.running() != running && std::chrono::steady_clock::now() < end) {
        pollfd p{watch.descriptor(), POLLIN, 0};
        if (::poll(&p, 1, 100) > 0) watch.takeChanges();
    }
    return watch.running() == running;
}

TEST(CompositorWatch, FollowsTheSelectionOwner) {
    senzo::testing::PrivateXServer x;
    std::string why;
    ASSERT_TRUE(x.start(640, 480, &why)) << why;
    ::setenv("DISPLAY", x.display().c_str(), 1);
    platform::CompositorWatch watch;
    ASSERT_GE(watch.descriptor(), 0);
    EXPECT_FALSE(watch.running()) << "no compositing manager on a bare X server";
    {
        SelectionOwner manager;
        manager.take();
        EXPECT_TRUE(follows(watch, true)) << "a manager starts";
        manager.release();
        EXPECT_TRUE(follows(watch, false)) << "it lets the selection go";
        manager.take();
        EXPECT_TRUE(follows(watch, true));
        manager.destroyWindow();
        EXPECT_TRUE(follows(watch, false)) << "its window goes";
        SelectionOwner another;
        another.take();
        EXPECT_TRUE(follows(watch, true));
    }
    EXPECT_TRUE(follows(watch, false)) << "its connection closes";
    EXPECT_FALSE(watch.takeChanges()) << "nothing more came";
    ::unsetenv("DISPLAY");
    platform::CompositorWatch none;
    EXPECT_FALSE(none.running());
    EXPECT_EQ(none.descriptor(), -1) << "no X display";
}

}  // namespace
