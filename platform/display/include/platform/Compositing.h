#pragma once
// Whether the X display composes its windows. A compositing manager blends the clear parts of a
// translucent window with what lies below; without one the X server shows a translucent window's
// pixels as they are, and its clear parts come out black. One runs while a client owns the
// selection _NET_WM_CM_S<n> of the display's default screen n. No Qt here: xcb's macros clash
// with Qt's headers.

namespace platform {

// Follows that selection's owner on DISPLAY through an X connection of its own. GUI thread only.
class CompositorWatch {
public:
    CompositorWatch();  // nothing is followed without an X display
    ~CompositorWatch();
    CompositorWatch(const CompositorWatch&) = delete;
    CompositorWatch& operator=(const CompositorWatch&) = delete;

    // As last read; false without an X display.
    bool running() const { return running_; }
    // Readable when the owner may have changed; -1 without an X display or once the connection
    // broke.
    int descriptor() const;
    // Reads what came and asks for the owner again; true when running() changed.
    bool takeChanges();

private:
    struct Connection;
    Connection* connection_ = nullptr;
    bool running_ = false;
};

}  // namespace platform
