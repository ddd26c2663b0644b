/*
 * Keeps a window at a chosen place in the X server's stacking order and tells whether parts of it
 * are in sight, over one xcb connection that every function here shares. The public calls read the
 * root's children bottom to top with their geometry and attributes (rootChildren) and mark which
 * of them hold the program's own windows (rootChildrenHolding). They hand that list to the pure
 * functions decideStackMove and partsInSight, and keepStackPlace carries out the decided move with
 * a configure request. setKeptAbove asks the window manager for the above state, or writes it into
 * the window's property before the window is mapped. watchStackChanges selects root substructure
 * events on the shared connection and returns its descriptor for polling, and takeStackChanges
 * drains what came.
 */
#include "platform/WindowStacking.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <xcb/xcb.h>

namespace platform {
namespace {

// The rectangles are half-open, so ones that only touch edges, such as x 0 to 100 and x 100 to
// 200, do not overlap.
bool overlaps(const DesktopRect& a, const DesktopRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Edges may coincide, so a window exactly the monitor's size still covers it.
bool covers(const DesktopRect& outer, const DesktopRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// Another program's shown window outside the window manager's stacking over all of `place`.
bool coversAsLockerMight(const StackedWindow& w, const DesktopRect& place) {
    return w.shown && w.outsideWindowManager && !w.own && covers(w.place, place);
}

// xcb answers an error through the reply's error slot; left empty it would pile up in the
// connection's event queue, which nothing here reads.
template <typename Reply>
struct Answer {
    Reply* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    Answer() = default;
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    // Frees whichever slots were filled. Copying is deleted so that one reply is never freed
    // twice.
    ~Answer() {
        std::free(reply);
        std::free(error);
    }
};

// Shared by connection(), which makes and remakes it, and takeStackChanges(), which only drains it
// and never connects.
xcb_connection_t* g_connection = nullptr;

// One connection for the program's life, made on first use; made again after the server closed
// it.
xcb_connection_t* connection(xcb_window_t* root) {
    xcb_connection_t*& c = g_connection;
    // The root of the screen chosen at connect time, kept alongside the connection it belongs to.
    static xcb_window_t rootWindow = 0;
    // A connection the server closed stays in error for good, so it is dropped and a new one is
    // made below.
    if (c && xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        c = nullptr;
    }
    if (!c) {
        const char* name = std::getenv("DISPLAY");
        // Without DISPLAY no connection is tried; callers get nullptr and treat it as no display.
        if (!name || !*name) return nullptr;
        int screenNumber = 0;
        xcb_connection_t* made = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(made)) {
            xcb_disconnect(made);
            return nullptr;
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(made));
        // Advances to the screen DISPLAY names: for example :0.1 gives screenNumber 1 and skips
        // one screen. A number past the last screen leaves rem at 0.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
        if (screens.rem <= 0) {
            xcb_disconnect(made);
            return nullptr;
        }
        c = made;
        rootWindow = screens.data->root;
    }
    *root = rootWindow;
    return c;
}

// The root's children that hold the windows (a window gone adds none), found a level at a time
// for all of them: one round trip per level, not per window and level.
std::set<xcb_window_t> rootChildrenHolding(xcb_connection_t* c, xcb_window_t root, std::vector<xcb_window_t> windows) {
    std::set<xcb_window_t> tops;
    // The depth is capped at 32 levels so that a deep or changing tree still ends. Example: own
    // window W sits in a frame F that is a root child; level 0 finds parent F, and level 1 finds
    // that F's parent is the root and adds F.
    for (int depth = 0; depth < 32 && !windows.empty(); ++depth) {
        std::vector<xcb_query_tree_cookie_t> trees;
        trees.reserve(windows.size());
        for (const xcb_window_t w : windows) trees.push_back(xcb_query_tree(c, w));
        std::vector<xcb_window_t> parents;
        for (size_t i = 0; i < windows.size(); ++i) {
            Answer<xcb_query_tree_reply_t> tree;
            tree.reply = xcb_query_tree_reply(c, trees[i], &tree.error);
            // A window that is gone, or the root itself (no parent), yields nothing and is dropped
            // here.
            if (!tree.reply || tree.reply->parent == XCB_NONE) continue;
            if (tree.reply->parent == root)
                tops.insert(windows[i]);
            else
                parents.push_back(tree.reply->parent);
        }
        // Only windows not yet at the top go on to the next level.
        windows = std::move(parents);
    }
    return tops;
}

std::vector<StackedWindow> rootChildren(xcb_connection_t* c, xcb_window_t root,
                                        const std::set<xcb_window_t>& own = {}) {
    Answer<xcb_query_tree_reply_t> tree;
    // X returns the children in stacking order, bottom first, which is the order decideStackMove
    // and partsInSight expect.
    tree.reply = xcb_query_tree_reply(c, xcb_query_tree(c, root), &tree.error);
    if (!tree.reply) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.reply);
    const int count = xcb_query_tree_children_length(tree.reply);
    // All questions first, then the answers: one round trip for the lot.
    std::vector<xcb_get_window_attributes_cookie_t> attributes(static_cast<size_t>(count));
    std::vector<xcb_get_geometry_cookie_t> geometries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        attributes[static_cast<size_t>(i)] = xcb_get_window_attributes(c, children[i]);
        geometries[static_cast<size_t>(i)] = xcb_get_geometry(c, children[i]);
    }
    std::vector<StackedWindow> windows;
    windows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Answer<xcb_get_window_attributes_reply_t> a;
        a.reply = xcb_get_window_attributes_reply(c, attributes[static_cast<size_t>(i)], &a.error);
        Answer<xcb_get_geometry_reply_t> g;
        g.reply = xcb_get_geometry_reply(c, geometries[static_cast<size_t>(i)], &g.error);
        if (!a.reply || !g.reply) continue;  // gone meanwhile
        StackedWindow w;
        w.id = children[i];
        // Geometry's x and y are the outer corner of the border, so the border is added on both
        // sides: width 100 with border 1 gives 102.
        const int border = 2 * g.reply->border_width;
        w.place = {g.reply->x, g.reply->y, g.reply->width + border, g.reply->height + border};
        // An InputOnly window draws nothing, so it never counts as covering anything.
        w.shown = a.reply->map_state == XCB_MAP_STATE_VIEWABLE && a.reply->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
        // Override-redirect windows are stacked by their owners rather than the window manager,
        // which is what makes one a possible locker.
        w.outsideWindowManager = a.reply->override_redirect != 0;
        w.own = own.count(children[i]) > 0;
        windows.push_back(w);
    }
    return windows;
}

std::vector<DesktopRect> monitorsOfDisplay() {
    std::vector<DesktopRect> rects;
    const std::optional<XScreenLayout> layout = readXScreenLayout();
    if (!layout) return rects;
    if (layout->monitors)
        for (const MonitorGeometry& m : *layout->monitors) rects.push_back({m.x, m.y, m.width, m.height});
    // Without a monitor list, or with an empty one, the whole root counts as a single monitor.
    if (rects.empty()) rects.push_back({0, 0, layout->root.width, layout->root.height});
    return rects;
}

}  // namespace

StackMove decideStackMove(const std::vector<StackedWindow>& bottomToTop, std::uint32_t window,
                          const std::vector<DesktopRect>& monitors) {
    using Kind = StackMove::Kind;
    const auto self =
        std::find_if(bottomToTop.begin(), bottomToTop.end(), [&](const StackedWindow& w) { return w.id == window; });
    // A window that is not among the list gets a default-constructed StackMove.
    if (self == bottomToTop.end()) return {};
    const size_t at = static_cast<size_t>(self - bottomToTop.begin());
    const DesktopRect place = self->place;
    const int held = holdingMonitorIndex(monitors, place);
    // With no monitors given, the window's own place stands in for its monitor, so the locker test
    // below only needs the window covered.
    const DesktopRect monitor = held >= 0 ? monitors[static_cast<size_t>(held)] : place;

    // From the top, the first other program's override-redirect window that covers both the window
    // and its whole monitor is taken as a locker. If it is already above, nothing moves; if it is
    // below, the window goes directly under it.
    for (size_t i = bottomToTop.size(); i-- > 0;) {
        const StackedWindow& w = bottomToTop[i];
        if (i != at && coversAsLockerMight(w, place) && covers(w.place, monitor))
            return i > at ? StackMove{Kind::Stay, 0, StackPlace::UnderLocker}
                          : StackMove{Kind::Under, w.id, StackPlace::UnderLocker};
    }

    // From the top: the program's own windows over it, down to the first other one.
    std::optional<size_t> lowestOwn, firstOther;
    for (size_t i = bottomToTop.size(); i-- > 0;) {
        const StackedWindow& w = bottomToTop[i];
        // Hidden windows and windows that do not overlap this one cannot hide it, so they neither
        // count as own nor stop the walk.
        if (i == at || !w.shown || !overlaps(w.place, place)) continue;
        if (!w.own) {
            firstOther = i;
            break;
        }
        lowestOwn = i;
    }
    if (lowestOwn) {
        // Example, bottom to top [other 0, self 1, own 2], all overlapping: lowestOwn is 2 and
        // firstOther is 0, and 1 lies between them, so Stay. With [self 0, other 1, own 2], self
        // is below the other window and moves under window 2.
        const bool inPlace = at < *lowestOwn && (!firstOther || at > *firstOther);
        return inPlace ? StackMove{Kind::Stay, 0, StackPlace::UnderOwnWindow}
                       : StackMove{Kind::Under, bottomToTop[*lowestOwn].id, StackPlace::UnderOwnWindow};
    }
    // With no own window above the others, the window is raised only when a shown window above it
    // actually overlaps, so an unobscured window is left alone.
    for (size_t i = at + 1; i < bottomToTop.size(); ++i)
        if (bottomToTop[i].shown && overlaps(bottomToTop[i].place, place))
            return {Kind::ToTop, 0, StackPlace::AboveOthers};
    return {Kind::Stay, 0, StackPlace::AboveOthers};
}

bool partsInSight(const std::vector<StackedWindow>& bottomToTop, std::uint32_t window,
                  const std::vector<DesktopRect>& parts) {
    const auto self =
        std::find_if(bottomToTop.begin(), bottomToTop.end(), [&](const StackedWindow& w) { return w.id == window; });
    // A window that is absent or not shown is never in sight.
    if (self == bottomToTop.end() || !self->shown) return false;
    for (auto above = self + 1; above != bottomToTop.end(); ++above) {
        // Only windows above can hide it. With no parts, the answer is true for any shown window.
        if (!above->shown) continue;
        for (const DesktopRect& part : parts) {
            // Parts are relative to the window's corner: place x 100 and part x 10 give x 110 on
            // screen.
            const DesktopRect onScreen{self->place.x + part.x, self->place.y + part.y, part.width, part.height};
            if (overlaps(above->place, onScreen)) return false;
        }
    }
    return true;
}

StackPlace keepStackPlace(std::uint32_t window, const std::vector<std::uint32_t>& own, bool mayRaise) {
    xcb_window_t root = 0;
    xcb_connection_t* c = connection(&root);
    if (!c) return StackPlace::Unknown;
    // Own windows are mapped to the root children that hold them, since only those appear in the
    // stacking list.
    std::set<xcb_window_t> ownTops = rootChildrenHolding(c, root, {own.begin(), own.end()});
    // The window itself must not count among its own windows, or it would be taken as one of the
    // own windows over it.
    ownTops.erase(window);
    const std::vector<StackedWindow> windows = rootChildren(c, root, ownTops);

    // The monitors matter only for a window that might be a locker.
    const auto self =
        std::find_if(windows.begin(), windows.end(), [&](const StackedWindow& w) { return w.id == window; });
    // The window must itself be a root child; otherwise the place is Unknown and nothing moves.
    if (self == windows.end()) return StackPlace::Unknown;
    // Reading the monitors opens a separate Xlib connection, so it is done only when some other
    // override-redirect window covers this one.
    const bool mightBeLocked = std::any_of(windows.begin(), windows.end(), [&](const StackedWindow& w) {
        return w.id != window && coversAsLockerMight(w, self->place);
    });
    const StackMove move =
        decideStackMove(windows, window, mightBeLocked ? monitorsOfDisplay() : std::vector<DesktopRect>{});

    // A move under a sibling is always carried out, a raise only when the caller allows it; the
    // place reported is the one decided either way.
    if (move.kind == StackMove::Kind::Under || (move.kind == StackMove::Kind::ToTop && mayRaise)) {
        xcb_void_cookie_t cookie;
        if (move.kind == StackMove::Kind::Under) {
            const std::uint32_t values[] = {move.sibling, XCB_STACK_MODE_BELOW};
            cookie = xcb_configure_window_checked(c, window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                                                  values);
        } else {
            const std::uint32_t values[] = {XCB_STACK_MODE_ABOVE};
            cookie = xcb_configure_window_checked(c, window, XCB_CONFIG_WINDOW_STACK_MODE, values);
        }
        std::free(xcb_request_check(c, cookie));  // a sibling gone meanwhile: the next call puts it right
    }
    return move.place;
}

bool partsInSightOnDisplay(std::uint32_t window, const std::vector<DesktopRect>& parts) {
    xcb_window_t root = 0;
    xcb_connection_t* c = connection(&root);
    return c && partsInSight(rootChildren(c, root), window, parts);
}

void setKeptAbove(std::uint32_t window, bool above) {
    xcb_window_t root = 0;
    xcb_connection_t* c = connection(&root);
    if (!c) return;
    // The lengths are the byte counts of the names. All three requests go out before any reply is
    // awaited.
    const xcb_intern_atom_cookie_t stateCookie = xcb_intern_atom(c, 0, 13, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t aboveCookie = xcb_intern_atom(c, 0, 19, "_NET_WM_STATE_ABOVE");
    const xcb_get_window_attributes_cookie_t attributesCookie = xcb_get_window_attributes(c, window);
    Answer<xcb_intern_atom_reply_t> state, aboveAtom;
    state.reply = xcb_intern_atom_reply(c, stateCookie, &state.error);
    aboveAtom.reply = xcb_intern_atom_reply(c, aboveCookie, &aboveAtom.error);
    Answer<xcb_get_window_attributes_reply_t> attributes;
    attributes.reply = xcb_get_window_attributes_reply(c, attributesCookie, &attributes.error);
    // Any failed reply, including one for a window that is gone, leaves the state unchanged.
    if (!state.reply || !aboveAtom.reply || !attributes.reply) return;
    const xcb_atom_t stateAtom = state.reply->atom;
    const xcb_atom_t atom = aboveAtom.reply->atom;

    if (attributes.reply->map_state != XCB_MAP_STATE_UNMAPPED) {
        // A shown window: the request to the window manager, from an application (source 1).
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = stateAtom;
        // In the EWMH message, 1 adds the state and 0 removes it. data32[2] stays 0 because no
        // second property changes.
        message.data.data32[0] = above ? 1 : 0;
        message.data.data32[1] = atom;
        message.data.data32[3] = 1;
        // Sent to the root with the substructure masks, where the window manager listens for such
        // requests.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c);
        return;
    }
    // A window not shown: its own property, which the window manager reads as it maps the window.
    Answer<xcb_get_property_reply_t> property;
    // Reads at most 64 atoms, since the length is counted in 32-bit units.
    property.reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 64), &property.error);
    std::vector<xcb_atom_t> states;
    if (property.reply && property.reply->format == 32 && property.reply->type == XCB_ATOM_ATOM) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.reply));
        // The value length is in bytes, so dividing by 4 gives the atom count.
        states.assign(values, values + xcb_get_property_value_length(property.reply) / 4);
    }
    // Removing first and then adding keeps the atom present at most once.
    states.erase(std::remove(states.begin(), states.end(), atom), states.end());
    if (above) states.push_back(atom);
    // Checked: done before the caller goes on to show the window through its own connection.
    std::free(
        xcb_request_check(c, xcb_change_property_checked(c, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM, 32,
                                                         static_cast<std::uint32_t>(states.size()), states.data())));
}

int watchStackChanges(bool watch) {
    xcb_window_t root = 0;
    xcb_connection_t* c = connection(&root);
    if (!c) return -1;
    // Selecting on the root replaces this connection's mask there; NO_EVENT stops the
    // notifications.
    const std::uint32_t mask = watch ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    std::free(xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)));
    // Events already queued are dropped, so a later takeStackChanges does not report changes from
    // before the watch ended.
    if (!watch) takeStackChanges();
    // The caller polls this descriptor and calls takeStackChanges when it becomes readable.
    return xcb_get_file_descriptor(c);
}

bool takeStackChanges() {
    // Never connects: with no connection yet, there is nothing to take.
    if (!g_connection) return false;
    bool any = false;
    // Each queued event, errors included, is freed unread; only whether any came matters.
    while (xcb_generic_event_t* event = xcb_poll_for_event(g_connection)) {
        any = true;
        std::free(event);
    }
    return any;
}

}  // namespace platform
