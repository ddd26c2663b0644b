/*
 * Follows whether a compositing manager runs by watching the owner of the _NET_WM_CM_S<n>
 * selection over an xcb connection of its own. The constructor connects, finds the default screen,
 * requires XFixes, interns the atom, asks for owner change, owner window destroy and owner client
 * close events on the root window, and reads the owner once. A caller waits on descriptor() and
 * then calls takeChanges(), which empties the event queue and asks for the owner again. Any
 * failure while constructing leaves connection_ null and running() false.
 */
#include "platform/Compositing.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace platform {

// Owned by the watch: created only once setup has fully worked, and freed in the destructor
// (copying is deleted).
struct CompositorWatch::Connection {
    xcb_connection_t* c = nullptr;
    xcb_atom_t selection = XCB_NONE;
};

namespace {

// The selection's owner, asked after every event already read: an event that comes with the
// answer tells of a change after it, and the descriptor would not wake for it.
bool ownedNow(xcb_connection_t* c, xcb_atom_t selection) {
    // The events only say that something changed and are thrown away; the owner reply is the
    // answer. An event queued while waiting for that reply makes the loop ask again.
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
        xcb_get_selection_owner_reply_t* reply =
            xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
        const bool owned = reply && reply->owner != XCB_NONE;
        std::free(reply);
        xcb_generic_event_t* later = xcb_poll_for_queued_event(c);
        if (!later) return owned;
        std::free(later);
    }
}

}  // namespace

CompositorWatch::CompositorWatch() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return;
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps the iterator to the screen that xcb_connect reported; rem <= 0 then means there is no
    // such screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    const xcb_query_extension_reply_t* fixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!fixes || !fixes->present || screens.rem <= 0) {
        xcb_disconnect(c);
        return;
    }
    // The extension answers nothing before its version is asked.
    std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 1, 0), nullptr));
    const std::string atomName = "_NET_WM_CM_S" + std::to_string(screenNumber);
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(atomName.size()), atomName.c_str()), nullptr);
    if (!atom) {
        xcb_disconnect(c);
        return;
    }
    // From here the connection is kept; each earlier failure disconnected it.
    connection_ = new Connection{c, atom->atom};
    std::free(atom);
    xcb_xfixes_select_selection_input(c, screens.data->root, connection_->selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    running_ = ownedNow(c, connection_->selection);
}

CompositorWatch::~CompositorWatch() {
    if (!connection_) return;
    xcb_disconnect(connection_->c);
    delete connection_;
}

int CompositorWatch::descriptor() const {
    if (!connection_ || xcb_connection_has_error(connection_->c)) return -1;
    return xcb_get_file_descriptor(connection_->c);
}

bool CompositorWatch::takeChanges() {
    if (!connection_) return false;
    const bool was = running_;
    // A broken connection reads as no compositor, and descriptor() then gives -1.
    running_ = !xcb_connection_has_error(connection_->c) && ownedNow(connection_->c, connection_->selection);
    return running_ != was;
}

}  // namespace platform
