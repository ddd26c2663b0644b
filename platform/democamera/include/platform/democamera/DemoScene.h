#pragma once
// The demo camera's picture and its scene description.
//
// The demo camera draws a simple figure (face disc, eye and mouth marks, ear and shoulder marks)
// whose geometry is known exactly, so that the demo networks can find it and tests can check
// what they found. This library depends on the standard library only, so that the media-capture
// runtime's demo back end draws with it and tests above it render the very frames it delivers.
//
// Scene description: a text file named by the environment value SENZO_DEMO_SCENE, one
// "key = value" per line, '#' starts a comment, unknown keys are ignored. The demo camera re-reads
// it while running. The keys are listed in platform/democamera/README.md (section "Scene
// description") and in parseScene.

#include "platform/democamera/DemoFigure.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace demoscene {

inline constexpr const char* kSceneEnvironmentName = "SENZO_DEMO_SCENE";

enum class Brightness { Normal, Dark, Bright };

// The drawn person. Positions are fractions of the frame, angles are degrees.
struct Figure {
    bool present = true;      // face: on | off (off draws the empty background only)
    float centreX = 0.5f;     // face_x: face centre, fraction of the frame width
    float centreY = 0.42f;    // face_y: face centre, fraction of the frame height
    float radius = 0.16f;     // face_size: face disc radius, fraction of the frame height
    float tiltDeg = 0.f;      // tilt: roll of the head, positive turns clockwise on screen
    float turnDeg = 0.f;      // turn: yaw, positive moves the features to the picture's right
    bool eyesClosed = false;  // eyes: open | closed
    bool mouthOpen = false;   // mouth: closed | open
    bool ears = true;         // ears: on | off
    bool shoulders = true;    // shoulders: on | off
};

struct Scene {
    Figure figure;
    Brightness brightness = Brightness::Normal;  // brightness: normal | dark | bright
};

struct Point {
    float x = 0.f;
    float y = 0.f;
};

// A filled ellipse: centre, half axes before rotation, rotation in degrees (clockwise on screen).
struct Mark {
    Point centre;
    float halfWidth = 0.f;
    float halfHeight = 0.f;
    float angleDeg = 0.f;
    bool visible = false;
};

// Where everything lies in a frame of the given size, in pixels (x to the right, y down; a
// pixel's centre is at +0.5). "Left" and "right" are as seen in the picture.
struct Geometry {
    bool present = false;
    Point faceCentre;
    float faceRadius = 0.f;
    Point nose;  // not drawn; the point between the eyes and the mouth
    Mark leftEye, rightEye, mouth, leftEar, rightEar, leftShoulder, rightShoulder;
};

struct Colour {
    std::uint8_t b, g, r;
};
// Fill colours before the brightness is applied.
inline constexpr Colour bgr(senzo::demofigure::Rgb c) { return {c.b, c.g, c.r}; }
inline constexpr Colour kBackgroundColour = bgr(senzo::demofigure::kBackground);
inline constexpr Colour kFaceColour = bgr(senzo::demofigure::kFace);
inline constexpr Colour kEyeColour = bgr(senzo::demofigure::kEye);
inline constexpr Colour kMouthColour = bgr(senzo::demofigure::kMouth);
inline constexpr Colour kEarColour = bgr(senzo::demofigure::kEar);
inline constexpr Colour kShoulderColour = bgr(senzo::demofigure::kShoulder);

// Ears turned away further than this are hidden behind the head.
inline constexpr float kEarHiddenTurnDeg = senzo::demofigure::kEarHiddenTurnDeg;

Geometry layout(const Figure& figure, int width, int height);

// Draws the scene as BGRA (alpha 255) into rows of the given stride (bytes >= width * 4).
// Bytes beyond width * 4 in a row are left untouched.
void render(const Scene& scene, int width, int height, std::uint8_t* bgra, std::size_t stride);
std::vector<std::uint8_t> render(const Scene& scene, int width, int height);

// Writes BGRA rows as an 8-bit RGBA PNG (uncompressed deflate blocks); false on any failure.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* bgra, std::size_t stride);

// What the demo camera offers and how it misbehaves on request.
struct FormatSpec {
    int width = 640;
    int height = 480;
    int fps = 30;
    std::string subtype = "YUY2";
};

struct GroupSpec {
    std::string id;
    std::string name;
    std::vector<std::string> sources;  // color, infrared (L8), infrared16 (L16), depth (D16), custom
    int addMs = 0;                     // appears this long after watching began
    int removeMs = -1;                 // disappears this long after watching began; -1 never
    int missingSource = -1;            // index of a listed source the opened capture lacks
};

struct CameraSpec {
    std::vector<FormatSpec> formats;  // first one is the sources' current format
    std::string deliver = "Bgra8";    // pixel format handed out by colour readers
    int padding = 0;                  // extra bytes at the end of every row
    int stall = 0;                    // a change while a reader runs stops its frames for good
    bool initFail = false;            // capture initialisation fails
    std::string readerStart = "Success";
    bool noBitmap = false;         // video frames without a bitmap
    bool noVideo = false;          // frames without a video part
    std::string video;             // frames from this Motion-JPEG AVI (looped) instead of the figure
    float depthScale = 0.001f;     // metres per depth unit
    std::uint32_t depthMin = 200;  // reliable depth range, depth units
    std::uint32_t depthMax = 4000;
    std::vector<GroupSpec> groups;
};

struct SceneDescription {
    Scene scene;
    CameraSpec camera;
};

// Parses the text; values that do not parse keep their defaults.
SceneDescription parseScene(const std::string& text);

// Reads and parses the file; nothing when it cannot be read.
std::optional<SceneDescription> readSceneFile(const std::string& path);

}  // namespace demoscene
