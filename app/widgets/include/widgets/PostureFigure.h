#pragma once
// The posture figure of the guides: the person's head, neck and shoulders, mirrored like a
// looking-glass, laid out from the first face box of a detection result and drawn tilted as the
// detection reports. The adult guide's round view, the coin game's disc and the positioning
// guide's circle each give their own square space; the integer steps of the mapping are the same
// for all three.

#include <QLinearGradient>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

#include "engine/FrameResult.h"

class QPainter;

namespace figure {

// The figure's pictures, decoded once by their user; the layout uses their own pixel sizes.
struct Pictures {
    QPixmap head;
    QPixmap neck;  // only its size is used
    QPixmap neckGood;
    QPixmap neckBad;
    QPixmap shoulderGood;
    QPixmap shoulderBad;

    static Pictures load();
};

// The square of the window that stands for the camera picture's central square.
struct Space {
    int size;
    QPoint origin;  // top-left, window coordinates
};

struct Layout {
    QRect head;
    QRect neck;
    QRect shoulders;
    float scale;  // head rectangle height / head picture height
};

// A face box with a picture to place it in. A result whose image is empty counts as no face:
// the layout divides by the image's size.
bool hasFace(const FrameResult& result);

// The rectangles of the first face box mapped into the space; nothing without a face.
std::optional<Layout> layout(const FrameResult& result, const Space& space, const Pictures& pictures);

// The head's turn in whole degrees (angle - 90, truncated), damped: a change of 3 degrees or less
// from the last turn keeps the last one; a larger change becomes the last one.
int dampedHeadTurn(float headTiltAngle, int& lastTurn);

// Shoulders and neck, then the head. A tilted body (shoulder class 1 or 2) takes the bad
// pictures, turned by the shoulder angle (negated for class 1) about a point a tenth down the
// shoulders' middle, unless the head class is -1; a known head class turns the head (damped) about
// the middle of its bottom edge. withHead draws whatever turns with the head, after it.
void paint(QPainter& painter, const FrameResult& result, const Layout& layout, const Pictures& pictures,
           int& lastHeadTurn, const std::function<void(QPainter&)>& withHead = {});

// The side a tilt points out: class 1 of the head or the shoulders is tested first, then class 2.
enum class Tilt { None, One, Two };
Tilt tiltSide(const FrameResult& result);

// "rightArrow.png" or "leftArrow.png" at half its width (aspect kept, fast scaling), loaded anew
// at each call.
QPixmap halfArrow(bool right);

// The teal fill of the disc the figure stands on: its end points are fixed window coordinates,
// and before the middle the first colour holds.
QLinearGradient discGradient();

}  // namespace figure
