/*
 * Tests the demo scene module. render() paints a figure into a buffer of 4 bytes per pixel, blue
 * first, and layout() gives the same figure's geometry in pixels, so the tests read render's
 * pixels at the points layout names. Further tests check how eye and mouth states change the
 * marks, how brightness scales the colours, that bytes past each row's pixels are left as they
 * were, how parseScene reads a key = value script into a scene and a camera spec, and that
 * writePng writes a PNG file.
 */
#include "platform/democamera/DemoScene.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace demoscene;

namespace {

// One pixel's three colour channels, widened to int before they are compared.
struct Bgr {
    int b, g, r;
};

// Reads a pixel from a packed buffer whose rows are exactly width * 4 bytes, at byte (y * width +
// x) * 4; e.g. (2, 2) at width 640 is byte (2 * 640 + 2) * 4 = 5128. The fourth byte is not read
// and the point is not bounds-checked.
Bgr at(const std::vector<std::uint8_t>& px, int width, demoscene::Point p) {
    const std::size_t i = (static_cast<std::size_t>(p.y) * width + static_cast<std::size_t>(p.x)) * 4;
    return {px[i], px[i + 1], px[i + 2]};
}

// Checks each channel on its own, and tags a failure with `what` so the message names the mark
// that is off.
void expectColour(const std::vector<std::uint8_t>& px, int width, demoscene::Point p, Colour c, const char* what) {
    const Bgr got = at(px, width, p);
    EXPECT_EQ(got.b, c.b) << what;
    EXPECT_EQ(got.g, c.g) << what;
    EXPECT_EQ(got.r, c.r) << what;
}

}  // namespace

// Each figure is rendered at 640 x 480, and its own layout at that size gives the points to probe,
// so render and layout must agree for every pose and state.
TEST(DemoScene, MarksLieWhereTheGeometrySays) {
    struct Case {
        const char* name;
        Figure figure;
    };
    // A default Figure is the plain case; each variant changes one aspect of it, or both states
    // for "tired".
    Figure moved;
    moved.centreX = 0.3f;
    moved.centreY = 0.5f;
    Figure tilted;
    tilted.tiltDeg = 25.f;
    Figure turned;
    turned.turnDeg = 50.f;
    Figure tired;
    tired.eyesClosed = true;
    tired.mouthOpen = true;
    const Case cases[] = {
        {"plain", Figure{}}, {"moved", moved}, {"tilted", tilted}, {"turned", turned}, {"tired", tired}};
    for (const Case& c : cases) {
        // Names the case in the output of any failure inside this iteration.
        SCOPED_TRACE(c.name);
        Scene scene;
        scene.figure = c.figure;
        const auto px = render(scene, 640, 480);
        const Geometry g = layout(c.figure, 640, 480);
        expectColour(px, 640, g.leftEye.centre, kEyeColour, "left eye");
        expectColour(px, 640, g.rightEye.centre, kEyeColour, "right eye");
        expectColour(px, 640, g.mouth.centre, kMouthColour, "mouth");
        expectColour(px, 640, g.nose, kFaceColour, "nose");
        expectColour(px, 640, g.leftShoulder.centre, kShoulderColour, "left shoulder");
        // The pixel at (2, 2) must be background in every case, so no mark reaches that corner.
        expectColour(px, 640, {2, 2}, kBackgroundColour, "corner");
        // An ear may be hidden, for example on a turned head. A hidden right ear's centre must
        // still show background, so render leaves it out instead of drawing it under something
        // else.
        if (g.leftEar.visible) expectColour(px, 640, g.leftEar.centre, kEarColour, "left ear");
        if (g.rightEar.visible)
            expectColour(px, 640, g.rightEar.centre, kEarColour, "right ear");
        else
            expectColour(px, 640, g.rightEar.centre, kBackgroundColour, "hidden right ear");
        // Image left and right hold for every case, the tilted and turned ones included.
        EXPECT_LT(g.leftEye.centre.x, g.rightEye.centre.x);
    }
}

TEST(DemoScene, StatesChangeTheMarks) {
    Figure open, closed;
    closed.eyesClosed = true;
    closed.mouthOpen = true;
    const Geometry a = layout(open, 640, 480), b = layout(closed, 640, 480);
    // Closed eyes are less than half as tall as open ones, and an open mouth is more than twice as
    // tall as a closed one.
    EXPECT_GT(a.leftEye.halfHeight, 2 * b.leftEye.halfHeight);
    EXPECT_GT(b.mouth.halfHeight, 2 * a.mouth.halfHeight);
    Figure tilted;
    tilted.tiltDeg = 30.f;
    const Geometry t = layout(tilted, 640, 480);
    EXPECT_GT(t.rightEye.centre.y, t.leftEye.centre.y);  // clockwise: the right eye drops

    // With no figure, every pixel's blue byte must equal the background's. The loop steps 4 bytes
    // at a time and checks only the blue byte.
    Scene empty;
    empty.figure.present = false;
    const auto px = render(empty, 64, 48);
    for (std::size_t i = 0; i < px.size(); i += 4) ASSERT_EQ(px[i], kBackgroundColour.b);
}

TEST(DemoScene, BrightnessAndPaddingRows) {
    Scene dark;
    dark.brightness = Brightness::Dark;
    Scene bright;
    bright.brightness = Brightness::Bright;
    // Dark scales a channel down to a tenth, and Bright closes nine tenths of its gap to 255, both
    // with integer division. For a blue of 200, dark gives 20 and bright gives 255 - 55 / 10 =
    // 250.
    EXPECT_EQ(render(dark, 8, 8)[0], kBackgroundColour.b / 10);
    EXPECT_EQ(render(bright, 8, 8)[0], 255 - (255 - kBackgroundColour.b) / 10);

    // Eight pixels take 32 bytes, so with a stride of 36 bytes 32 to 35 of each row are padding.
    // They are filled with 0xEE so that any write to them shows.
    std::vector<std::uint8_t> padded(10 * 4 * 36 + 0, 0xEE);  // 36 bytes per row, 4 of them padding
    render(Scene{}, 8, 10, padded.data(), 36);
    for (int y = 0; y < 10; ++y)
        for (int k = 32; k < 36; ++k) ASSERT_EQ(padded[static_cast<std::size_t>(y) * 36 + k], 0xEE);
}

// The script covers every key: `#` starts a comment line, and spaces around `=` are optional, as
// in "height=720". Values take several forms (on, 1, yes, closed, off).
TEST(DemoScene, ParsesEveryKey) {
    const auto d = parseScene(R"(# a scripted camera
width = 1280
height=720
fps = 15
subtype = NV12
formats = 640x480@30 YUY2, 320x240, bad
deliver = Rgba8
padding = 64
brightness = dark
face = on
face_x = 0.25
face_y = 0.6
face_size = 0.2
tilt = -10
turn = 40
eyes = closed
mouth = open
ears = off
shoulders = off
stall = 2
init_fail = on
reader_start = DeviceNotAvailable
no_bitmap = 1
no_video = yes
video = clip.avi
depth_scale = 0.002
depth_min = 100
depth_max = 0
groups = 2
group.2.id = USB#VID_04F2&PID_B764#x
group.2.name = Integrated IR Camera
group.2.sources = Color, Infrared16 , depth
group.2.add_ms = 500
group.2.remove_ms = 900
group.2.missing = 1
)");
    const Figure& f = d.scene.figure;
    EXPECT_EQ(d.scene.brightness, Brightness::Dark);
    EXPECT_TRUE(f.present);
    EXPECT_FLOAT_EQ(f.centreX, 0.25f);
    EXPECT_FLOAT_EQ(f.centreY, 0.6f);
    EXPECT_FLOAT_EQ(f.radius, 0.2f);
    EXPECT_FLOAT_EQ(f.tiltDeg, -10.f);
    EXPECT_FLOAT_EQ(f.turnDeg, 40.f);
    EXPECT_TRUE(f.eyesClosed);
    EXPECT_TRUE(f.mouthOpen);
    EXPECT_FALSE(f.ears);
    EXPECT_FALSE(f.shoulders);
    const CameraSpec& c = d.camera;
    // width, height, fps and subtype make the first format; the two readable entries of `formats`
    // follow it, and "bad" is dropped.
    ASSERT_EQ(c.formats.size(), 3u);
    EXPECT_EQ(c.formats[0].width, 1280);
    EXPECT_EQ(c.formats[0].fps, 15);
    EXPECT_EQ(c.formats[0].subtype, "NV12");
    EXPECT_EQ(c.formats[1].subtype, "YUY2");
    EXPECT_EQ(c.formats[2].width, 320);
    // An entry without @fps or a subtype, such as 320x240, takes the script's own fps and subtype.
    EXPECT_EQ(c.formats[2].fps, 15);
    EXPECT_EQ(c.formats[2].subtype, "NV12");
    EXPECT_EQ(c.deliver, "Rgba8");
    EXPECT_EQ(c.padding, 64);
    EXPECT_EQ(c.stall, 2);
    EXPECT_TRUE(c.initFail);
    EXPECT_EQ(c.readerStart, "DeviceNotAvailable");
    EXPECT_TRUE(c.noBitmap);
    EXPECT_TRUE(c.noVideo);
    EXPECT_EQ(c.video, "clip.avi");
    EXPECT_FLOAT_EQ(c.depthScale, 0.002f);
    EXPECT_EQ(c.depthMin, 100u);
    EXPECT_EQ(c.depthMax, 0u);
    ASSERT_EQ(c.groups.size(), 2u);
    // Group 1 gets no keys here and keeps its defaults, while the group.2.* keys fill the second
    // group, so group numbers count from 1.
    EXPECT_EQ(c.groups[0].name, "Senzo Demo Camera");
    EXPECT_NE(c.groups[0].id.find("VID_5E20&PID_0001"), std::string::npos);
    EXPECT_EQ(c.groups[1].id, "USB#VID_04F2&PID_B764#x");
    EXPECT_EQ(c.groups[1].name, "Integrated IR Camera");
    // Source names come out lower-cased, with surrounding spaces trimmed.
    EXPECT_EQ(c.groups[1].sources, (std::vector<std::string>{"color", "infrared16", "depth"}));
    EXPECT_EQ(c.groups[1].addMs, 500);
    EXPECT_EQ(c.groups[1].removeMs, 900);
    EXPECT_EQ(c.groups[1].missingSource, 1);

    // An empty script gives one default group with a colour source and a first format 640 wide;
    // `groups = 0` leaves no group at all.
    const auto defaults = parseScene("");
    ASSERT_EQ(defaults.camera.groups.size(), 1u);
    EXPECT_EQ(defaults.camera.groups[0].sources, std::vector<std::string>{"color"});
    EXPECT_EQ(defaults.camera.formats[0].width, 640);
    EXPECT_TRUE(parseScene("groups = 0").camera.groups.empty());
}

// Writes the plain scene into the review folder as a PNG that a person can open.
TEST(DemoScene, WritesAReviewablePng) {
    const auto px = render(Scene{}, 320, 240);
    const auto path = senzo::testing::reviewDir() / "demoscene-plain.png";
    // The stride is 320 * 4 = 1280 bytes, so the rows have no padding.
    ASSERT_TRUE(writePng(path.string(), 320, 240, px.data(), 320 * 4));
    const std::string png = senzo::testing::readFile(path);
    // The written file must be larger than the 320 * 240 * 4 = 307200 bytes of raw pixels.
    ASSERT_GT(png.size(), 320u * 240 * 4);
    // A PNG signature has "PNG" at bytes 1 to 3, and the final IEND chunk's type sits 8 bytes from
    // the end, before its 4-byte CRC.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
}
