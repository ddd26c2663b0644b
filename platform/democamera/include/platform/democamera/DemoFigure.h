#pragma once
// The figure the demo camera draws and the demo networks are built to find.
//
// This is the contract between the two: fill colours and proportions. The networks generator
// (tools/netgen) reads the colour and proportion constants below from this file, so a change here
// changes the demo networks at the next build. Everything is a solid fill without antialiasing:
// a pixel belongs to a mark when its centre (x + 0.5, y + 0.5) lies inside the mark's ellipse.
// Draw order: background, shoulders, face disc, ears, eyes, mouth.
//
// Face frame: u to the picture's right, v down, in face radii R, rotated about the face centre
// by the tilt (degrees, positive turns clockwise on screen, so the picture's right eye - the
// person's left eye - goes down). The turn (yaw, degrees, positive moves the features to the
// picture's right) slides eyes, nose and mouth by shift = kFeatureShift * R * sin(turn) and the
// ears by kEarShift * R * sin(turn); the eye spacing shrinks with cos(turn). An ear is hidden
// when the turn goes more than kEarHiddenTurnDeg away from it. Shoulders do not tilt or turn.
//
// What the demo networks report for such a figure:
// - pose: the face box around the disc, keypoints nose (not drawn: on the line from the eye
//   midpoint to the mouth, kNoseV down), eyes, ears and shoulder centres; bent over when the face
//   radius exceeds kBentOverRadius of the frame height (4:3 frames);
// - eye/mouth: each eye open or closed (by mark area), the mouth open (yawn) or closed;
// - head pose: angle 0 the turn, angle 1 zero (the figure cannot nod), angle 2 the tilt.

#include <cmath>
#include <cstdint>

namespace senzo::demofigure {

struct Rgb {
    std::uint8_t r, g, b;
};

// colour: name r g b  (read by the networks generator)
inline constexpr Rgb kBackground{96, 96, 96};
inline constexpr Rgb kFace{225, 170, 120};
inline constexpr Rgb kEye{24, 24, 24};
inline constexpr Rgb kMouth{170, 40, 40};
inline constexpr Rgb kEar{60, 200, 60};
inline constexpr Rgb kShoulder{40, 120, 200};

// Proportions in face radii (read by the networks generator).
inline constexpr float kEyeU = 0.38f;  // times cos(turn)
inline constexpr float kEyeV = -0.22f;
inline constexpr float kEyeOpenHalfWidth = 0.11f;
inline constexpr float kEyeOpenHalfHeight = 0.11f;
inline constexpr float kEyeClosedHalfWidth = 0.15f;
inline constexpr float kEyeClosedHalfHeight = 0.035f;
inline constexpr float kNoseV = 0.08f;
inline constexpr float kMouthV = 0.45f;
inline constexpr float kMouthOpenHalfWidth = 0.2f;
inline constexpr float kMouthOpenHalfHeight = 0.18f;
inline constexpr float kMouthClosedHalfWidth = 0.3f;
inline constexpr float kMouthClosedHalfHeight = 0.05f;
inline constexpr float kFeatureShift = 0.55f;
inline constexpr float kEarU = 1.08f;
inline constexpr float kEarV = -0.05f;
inline constexpr float kEarRadius = 0.2f;
inline constexpr float kEarShift = 0.3f;
inline constexpr float kEarHiddenTurnDeg = 35.f;
inline constexpr float kShoulderU = 2.0f;  // not rotated
inline constexpr float kShoulderV = 2.2f;
inline constexpr float kShoulderHalfWidth = 0.9f;
inline constexpr float kShoulderHalfHeight = 0.45f;
inline constexpr float kBentOverRadius = 0.24f;  // of the frame height

struct Figure {
    float centreX = 320.f;  // face centre, pixels
    float centreY = 201.6f;
    float radius = 76.8f;  // face disc radius, pixels
    float tiltDeg = 0.f;
    float turnDeg = 0.f;
    bool eyesClosed = false;
    bool mouthOpen = false;
};

struct Point {
    float x = 0.f, y = 0.f;
};

struct Ellipse {
    Point centre;
    float halfWidth = 0.f, halfHeight = 0.f, angleDeg = 0.f;
    bool visible = true;
};

// "left" and "right" as seen in the picture.
struct Layout {
    Ellipse face, leftEye, rightEye, mouth, leftEar, rightEar, leftShoulder, rightShoulder;
    Point nose;
};

inline Point placeInFace(const Figure& f, float u, float v) {
    const float a = f.tiltDeg * 3.14159265f / 180.f;
    const float x = u * f.radius, y = v * f.radius;
    return {f.centreX + x * std::cos(a) - y * std::sin(a), f.centreY + x * std::sin(a) + y * std::cos(a)};
}

inline Layout layoutOf(const Figure& f) {
    const float turn = f.turnDeg * 3.14159265f / 180.f;
    const float shift = kFeatureShift * std::sin(turn), earShift = kEarShift * std::sin(turn);
    const float eyeU = kEyeU * std::cos(turn);
    const float eyeHw = f.eyesClosed ? kEyeClosedHalfWidth : kEyeOpenHalfWidth;
    const float eyeHh = f.eyesClosed ? kEyeClosedHalfHeight : kEyeOpenHalfHeight;
    const float R = f.radius;
    Layout l;
    l.face = {{f.centreX, f.centreY}, R, R, 0.f, true};
    l.leftEye = {placeInFace(f, shift - eyeU, kEyeV), eyeHw * R, eyeHh * R, f.tiltDeg, true};
    l.rightEye = {placeInFace(f, shift + eyeU, kEyeV), eyeHw * R, eyeHh * R, f.tiltDeg, true};
    l.nose = placeInFace(f, shift, kNoseV);
    l.mouth = {placeInFace(f, shift, kMouthV), (f.mouthOpen ? kMouthOpenHalfWidth : kMouthClosedHalfWidth) * R,
               (f.mouthOpen ? kMouthOpenHalfHeight : kMouthClosedHalfHeight) * R, f.tiltDeg, true};
    l.leftEar = {placeInFace(f, earShift - kEarU, kEarV), kEarRadius * R, kEarRadius * R, f.tiltDeg,
                 f.turnDeg >= -kEarHiddenTurnDeg};
    l.rightEar = {placeInFace(f, earShift + kEarU, kEarV), kEarRadius * R, kEarRadius * R, f.tiltDeg,
                  f.turnDeg <= kEarHiddenTurnDeg};
    l.leftShoulder = {{f.centreX - kShoulderU * R, f.centreY + kShoulderV * R},
                      kShoulderHalfWidth * R,
                      kShoulderHalfHeight * R,
                      0.f,
                      true};
    l.rightShoulder = {{f.centreX + kShoulderU * R, f.centreY + kShoulderV * R},
                       kShoulderHalfWidth * R,
                       kShoulderHalfHeight * R,
                       0.f,
                       true};
    return l;
}

}  // namespace senzo::demofigure
