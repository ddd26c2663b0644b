#pragma once
// The program's translucent windows draw their card with a soft shadow in a clear margin. A
// compositing manager blends that margin with what lies below; without one the X server shows the
// margin's pixels as they are, black. So while no compositing manager runs, every top-level window
// with a translucent background is cut to its card: its mask is what it paints opaque, taken again
// as it is shown or resized and as its children come, go or move. When a compositing manager comes
// the masks go, and the shadows show again; when it goes they come back.

#include <QRegion>

class QWidget;

namespace shadowmargins {

// Once, after the application object exists and before the first window shows; on the X platform
// only (elsewhere nothing is done: Wayland always composes, the offscreen platform shows nothing).
void install();

// What the window paints opaque (its card, and whatever of its children stands out of it), in its
// own coordinates: every pixel that covers what lies below wholly. The shadow's pixels, however
// dark, and antialiased edges over the clear margin are left out, since without a compositing
// manager they would show as grey or black.
QRegion cardRegion(QWidget* window);

}  // namespace shadowmargins
