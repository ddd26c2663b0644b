/*
 * Draws the debug picture onto OpenCV images: the camera frame, mirrored, with a steadied face
 * box, copied into kFrameRegion of a canvas; lines of text for head pose, distance and leaning;
 * and the posture marks, with ear circles, shoulder crosses and two boxes coloured by how far an
 * angle strays. The held face box is state shared by every drawFaceBox call until a small box or
 * resetOverlayFaceBox clears it. Colours are given in OpenCV's blue, green, red order.
 */
#include "widgets/DebugOverlay.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <cmath>
#include <cstdlib>

#include "platform/Process.h"

namespace overlay {

namespace {
const cv::Scalar kTextColour(0, 208, 244);
const cv::Scalar kHighlight(255, 255, 0);
const cv::Scalar kRed(0, 0, 255);
const cv::Scalar kGreen(0, 255, 0);
const cv::Scalar kBlue(255, 0, 0);
const cv::Scalar kAmber(158, 160, 224);
// The most the held box's centre or top-left corner may drift, in pixels, before a new box takes
// its place.
constexpr int kSmoothingPixels = 5;

// Only one held box exists, so one face at a time is steadied.
cv::Rect gHeldBox;
bool gHoldsBox = false;

void putText(cv::Mat& image, const std::string& text, const cv::Point& at) {
    cv::putText(image, text, at, cv::FONT_HERSHEY_SIMPLEX, 0.5, kTextColour, 2, cv::LINE_8);
}

const char* classWord(int posture) {
    switch (posture) {
    case 0: return "normal ";
    case 1: return "lean to left";
    case 2: return "lean to right";
    default: return "none";
    }
}

// Green for a ratio of 1 or less, amber strictly between 1 and 2, red above 2.
cv::Scalar gradeColour(double ratio) {
    if (ratio > 1.0 && ratio < 2.0) return kAmber;
    return ratio > 2.0 ? kRed : kGreen;
}

// Each coordinate is cut to an integer, truncating toward zero.
cv::Rect toRect(const PoseBox& box) {
    return cv::Rect(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                    static_cast<int>(box.height));
}
}  // namespace

// The static is read on the first call only, so a later call's folder is ignored; each call
// returns a clone, so a caller can draw on it while the cached picture stays as read. An
// unreadable file gives an empty matrix.
cv::Mat loadOverlayBackground(const std::string& folder) {
    static const cv::Mat background =
        cv::imread((folder.empty() ? platform::executableFolder() : folder) + "/background.jpg", cv::IMREAD_COLOR);
    return background.clone();
}

void resetOverlayFaceBox() {
    gHeldBox = cv::Rect();
    gHoldsBox = false;
}

void drawFaceBox(cv::Mat& canvas, const cv::Mat& frame, const PoseBox& box) {
    cv::Mat copy = frame.clone();
    const cv::Rect rect = toRect(box);
    // A box narrower than 11 px counts as no face and drops the held box.
    if (rect.width < 11) {
        resetOverlayFaceBox();
    } else if (!gHoldsBox) {
        gHeldBox = rect;
        gHoldsBox = true;
    } else {
        // The held box is kept while the new box's centre and top-left corner both stay within 5
        // px of it: held x 100, width 50 against new x 103, width 52 gives centres 125 and 129 (dx
        // 4) and a corner shift of 3, so the held box stays.
        const int dx = std::abs((rect.x + rect.width / 2) - (gHeldBox.x + gHeldBox.width / 2));
        const int dy = std::abs((rect.y + rect.height / 2) - (gHeldBox.y + gHeldBox.height / 2));
        if (dx > kSmoothingPixels || dy > kSmoothingPixels || std::abs(rect.x - gHeldBox.x) > kSmoothingPixels ||
            std::abs(rect.y - gHeldBox.y) > kSmoothingPixels)
            gHeldBox = rect;
    }
    const cv::Rect held = gHeldBox;
    cv::rectangle(copy, held, kHighlight, 1);
    // Each corner gets two thick strokes a sixth of the box's width long; the signs turn them
    // inward, right from the left corners and down from the top ones.
    const int stroke = held.width / 6;
    const cv::Point corners[4] = {held.tl(), {held.x + held.width, held.y}, {held.x, held.y + held.height}, held.br()};
    const int sx[4] = {1, -1, 1, -1}, sy[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        cv::line(copy, corners[i], corners[i] + cv::Point(sx[i] * stroke, 0), kHighlight, 3);
        cv::line(copy, corners[i], corners[i] + cv::Point(0, sy[i] * stroke), kHighlight, 3);
    }
    // Only the part of the box inside the frame is tinted; roi shares copy's pixels, so
    // addWeighted writes into the frame itself, and its weights 0.9 and 0.2 brighten the area a
    // little.
    const cv::Rect area = held & cv::Rect(0, 0, copy.cols, copy.rows);
    if (held.width > 10 && area.area() > 0) {
        cv::Mat roi = copy(area);
        const cv::Mat block(roi.size(), roi.type(), kHighlight);
        cv::addWeighted(roi, 0.9, block, 0.2, 0.0, roi);
    }
    // Flipped about the vertical axis after drawing, so the box mirrors along with the picture.
    cv::flip(copy, copy, 1);
    // Copied only when the frame is exactly kFrameRegion's size and the region lies wholly inside
    // the canvas; otherwise the canvas is left as it was.
    if (copy.size() != kFrameRegion.size() || (cv::Rect(0, 0, canvas.cols, canvas.rows) & kFrameRegion) != kFrameRegion)
        return;
    copy.copyTo(canvas(kFrameRegion));
}

// headPose holds yaw, pitch and roll in that order; the three lines stand 15 px apart in a column
// at x 400.
cv::Mat& drawHeadPoseText(cv::Mat& image, const float headPose[3]) {
    putText(image, "headPose yaw: " + std::to_string(headPose[0]), {400, 20});
    putText(image, "headPose pitch: " + std::to_string(headPose[1]), {400, 35});
    putText(image, "headPose roll: " + std::to_string(headPose[2]), {400, 50});
    return image;
}

cv::Mat& drawDistanceText(cv::Mat& image, float distanceCm) {
    putText(image, "distance: " + std::to_string(distanceCm) + " cm", {0, 20});
    return image;
}

cv::Mat& drawLeanText(cv::Mat& image, bool leaning) {
    putText(image, "lean forward: " + std::to_string(leaning ? 1 : 0), {0, 35});
    return image;
}

void drawCross(cv::Mat& image, const cv::Point& centre, const cv::Scalar& colour) {
    // Integer division makes kHalf 7, so each arm of the cross spans 14 px.
    constexpr int kHalf = 15 / 2;
    cv::line(image, centre - cv::Point(kHalf, 0), centre + cv::Point(kHalf, 0), colour, 2);
    cv::line(image, centre - cv::Point(0, kHalf), centre + cv::Point(0, kHalf), colour, 2);
}

void drawPostureOverlay(cv::Mat& canvas, const PoseBox& firstBox, const PoseBox& secondBox, const float headPose[3],
                        int headClass, int shoulderClass, float headAngle, float shoulderAngle,
                        const std::vector<PoseKeypoint>& keypoints, bool withShoulders) {
    putText(canvas, std::string("result_head: ") + classWord(headClass), {0, 50});
    putText(canvas, std::string("result_shoulder: ") + classWord(shoulderClass), {0, 65});
    // The head counts as turned away when pitch leaves -32 to 30 or yaw leaves -28 to 28; the ear
    // circles then turn red.
    const bool headOff = headPose[1] > 30 || headPose[1] < -32 || headPose[0] > 28 || headPose[0] < -28;
    auto point = [&](std::size_t i) {
        return i < keypoints.size() ? cv::Point(static_cast<int>(keypoints[i].x), static_cast<int>(keypoints[i].y))
                                    : cv::Point(-1, -1);
    };
    // Ears get the circles, shoulders the crosses.
    for (std::size_t i : {3u, 4u})
        if (i < keypoints.size()) cv::circle(canvas, point(i), 8, headOff ? kRed : kGreen);
    for (std::size_t i : {5u, 6u})
        if (i < keypoints.size()) drawCross(canvas, point(i), kBlue);
    // The shoulder box's ratio is the angle over 4.7, so 7 degrees gives about 1.49, amber; the
    // head box's is the distance from 90 over 8, so an angle of 78 gives 1.5, amber, and one of 95
    // gives 0.625, green.
    if (withShoulders) cv::rectangle(canvas, toRect(firstBox), gradeColour(shoulderAngle / 4.7), 3);
    cv::rectangle(canvas, toRect(secondBox), gradeColour(std::fabs(headAngle - 90.0) / (90.0 - 82.0)), 3);
}

}  // namespace overlay
