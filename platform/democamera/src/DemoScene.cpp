/*
 * Turns a scene description into pixels and a PNG file. layout scales the figure's fractions to
 * pixels and places each mark with the proportions of the shared figure contract. render fills the
 * background and then the marks in draw order through fill, which tests pixel centres against a
 * rotated ellipse and applies the brightness shade. writePng packs BGRA rows into an RGBA PNG made
 * of stored deflate blocks. parseScene collects trimmed key/value pairs into a map, then reads
 * each known key, keeping defaults wherever a value does not parse.
 */
#include "platform/democamera/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace demoscene {
namespace {

constexpr float kPi = 3.14159265358979f;

// A turn by a fixed angle; y grows downwards, so a positive angle turns clockwise on screen.
struct Turn {
    float c, s;
    explicit Turn(float angleDeg) {
        const float a = angleDeg * kPi / 180.f;
        c = std::cos(a);
        s = std::sin(a);
    }
    // Plain rotation; because y points down, a positive angle moves +x towards +y, which is
    // clockwise on screen. Example: 90 degrees turns (1, 0) into about (0, 1).
    Point operator()(Point p) const { return {p.x * c - p.y * s, p.x * s + p.y * c}; }
};

Point placed(Point centre, Point local, float angleDeg) {
    const Point r = Turn(angleDeg)(local);
    return {centre.x + r.x, centre.y + r.y};
}

Mark mark(Point centre, float hw, float hh, float angle, bool visible) {
    Mark m;
    m.centre = centre;
    m.halfWidth = hw;
    m.halfHeight = hh;
    m.angleDeg = angle;
    m.visible = visible;
    return m;
}

// Dark keeps a tenth of the value and bright keeps a tenth of the distance to white, using integer
// division. Example: background 96 becomes 9 when dark and 255 - 159 / 10 = 240 when bright.
std::uint8_t shade(std::uint8_t v, Brightness b) {
    switch (b) {
    case Brightness::Dark: return static_cast<std::uint8_t>(v / 10);
    case Brightness::Bright: return static_cast<std::uint8_t>(255 - (255 - v) / 10);
    case Brightness::Normal: break;
    }
    return v;
}

// Hidden or zero-size marks draw nothing. Pixels are written only inside the clipped bounding
// square, so a mark that is partly off the frame is cut off, not wrapped.
void fill(const Mark& m, Colour colour, Brightness b, int width, int height, std::uint8_t* bgra, std::size_t stride) {
    if (!m.visible || m.halfWidth <= 0.f || m.halfHeight <= 0.f) return;
    const float reach = std::max(m.halfWidth, m.halfHeight);
    const int x0 = std::max(0, static_cast<int>(std::floor(m.centre.x - reach)));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(m.centre.x + reach)));
    const int y0 = std::max(0, static_cast<int>(std::floor(m.centre.y - reach)));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(m.centre.y + reach)));
    const std::uint8_t cb = shade(colour.b, b), cg = shade(colour.g, b), cr = shade(colour.r, b);
    // The inverse turn maps each pixel centre into the mark's own frame, where the inside test is
    // u*u + v*v <= 1 over the half axes.
    const Turn back(-m.angleDeg);
    for (int y = y0; y <= y1; ++y) {
        std::uint8_t* row = bgra + static_cast<std::size_t>(y) * stride;
        for (int x = x0; x <= x1; ++x) {
            const Point local = back({x + 0.5f - m.centre.x, y + 0.5f - m.centre.y});
            const float u = local.x / m.halfWidth, v = local.y / m.halfHeight;
            if (u * u + v * v <= 1.f) {
                // Four bytes per pixel in B, G, R, A order, counted from the row start, so row
                // padding is never touched.
                std::uint8_t* px = row + static_cast<std::size_t>(x) * 4;
                px[0] = cb;
                px[1] = cg;
                px[2] = cr;
                px[3] = 255;
            }
        }
    }
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Parses with stream extraction and assigns only on success. A missing key or a value like "abc"
// keeps the default, while a value like "12px" still reads as 12.
template <typename T>
void readNumber(const std::map<std::string, std::string>& kv, const std::string& key, T& out) {
    const auto it = kv.find(key);
    if (it == kv.end()) return;
    std::istringstream in(it->second);
    T v{};
    if (in >> v) out = v;
}

// Accepts the given words plus on/off, 1/0, true/false and yes/no, ignoring case; any other word
// leaves the flag as it was. Example: eyes passes closed/open, so "Closed" sets eyesClosed.
void readFlag(const std::map<std::string, std::string>& kv, const std::string& key, bool& out,
              const char* onWord = "on", const char* offWord = "off") {
    const auto it = kv.find(key);
    if (it == kv.end()) return;
    const std::string v = lower(it->second);
    if (v == onWord || v == "on" || v == "1" || v == "true" || v == "yes")
        out = true;
    else if (v == offWord || v == "off" || v == "0" || v == "false" || v == "no")
        out = false;
}

// Splits on commas, trims each item and drops blank ones: "a, ,b" gives a and b.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        if (!trim(item).empty()) out.push_back(trim(item));
    return out;
}

// "640x480@30 NV12"; subtype and rate are optional.
std::optional<FormatSpec> parseFormat(const std::string& text, const FormatSpec& base) {
    // Missing parts keep the values of base. Example: "1280x720@60 NV12" gives 1280, 720, 60 and
    // NV12, while "320x240" keeps base's rate and subtype.
    FormatSpec f = base;
    std::istringstream in(text);
    std::string size, subtype;
    in >> size >> subtype;
    const auto at = size.find('@');
    const std::string dims = size.substr(0, at);
    const auto x = dims.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    f.width = std::atoi(dims.substr(0, x).c_str());
    f.height = std::atoi(dims.substr(x + 1).c_str());
    if (at != std::string::npos) f.fps = std::atoi(size.substr(at + 1).c_str());
    if (!subtype.empty()) f.subtype = subtype;
    // Sizes that are not numbers read as 0 through atoi and are rejected here; a rate of 0 passes.
    if (f.width <= 0 || f.height <= 0 || f.fps < 0) return std::nullopt;
    return f;
}

}  // namespace

// Proportions come from the figure contract the demo networks are generated from, so the camera
// draws exactly what the networks were built to find.
namespace fig = senzo::demofigure;

// Positions scale with width and height separately but the radius with height only, so the face
// stays round. Example: the defaults on 640x480 give centre (320, 201.6) and radius 76.8. The left
// eye then lands at (320 - 0.38 * 76.8, 201.6 - 0.22 * 76.8) = (290.8, 184.7).
Geometry layout(const Figure& f, int width, int height) {
    Geometry g;
    g.present = f.present;
    const Point c{f.centreX * static_cast<float>(width), f.centreY * static_cast<float>(height)};
    const float r = f.radius * static_cast<float>(height);
    g.faceCentre = c;
    g.faceRadius = r;
    // Example: a 30 degree turn with r = 76.8 slides the features by 0.55 * 76.8 * 0.5 = 21.1
    // pixels and narrows the eye spacing by cos 30.
    const float turn = f.turnDeg * kPi / 180.f;
    const float ts = std::sin(turn), tc = std::cos(turn);
    const float shift = fig::kFeatureShift * r * ts;  // features slide towards the turn
    const float tilt = f.tiltDeg;

    const float eyeX = fig::kEyeU * r * tc;
    const float eyeHw = (f.eyesClosed ? fig::kEyeClosedHalfWidth : fig::kEyeOpenHalfWidth) * r;
    const float eyeHh = (f.eyesClosed ? fig::kEyeClosedHalfHeight : fig::kEyeOpenHalfHeight) * r;
    g.leftEye = mark(placed(c, {shift - eyeX, fig::kEyeV * r}, tilt), eyeHw, eyeHh, tilt, f.present);
    g.rightEye = mark(placed(c, {shift + eyeX, fig::kEyeV * r}, tilt), eyeHw, eyeHh, tilt, f.present);
    g.nose = placed(c, {shift, fig::kNoseV * r}, tilt);
    const float mouthHw = (f.mouthOpen ? fig::kMouthOpenHalfWidth : fig::kMouthClosedHalfWidth) * r;
    const float mouthHh = (f.mouthOpen ? fig::kMouthOpenHalfHeight : fig::kMouthClosedHalfHeight) * r;
    g.mouth = mark(placed(c, {shift, fig::kMouthV * r}, tilt), mouthHw, mouthHh, tilt, f.present);

    const float earShift = fig::kEarShift * r * ts;
    // An ear shows only when the figure is present, ears are on, and the turn away from that ear
    // is at most kEarHiddenTurnDeg. So the left ear needs turn >= -35 and the right ear needs turn
    // <= 35.
    const bool leftEar = f.present && f.ears && f.turnDeg >= -kEarHiddenTurnDeg;
    const bool rightEar = f.present && f.ears && f.turnDeg <= kEarHiddenTurnDeg;
    g.leftEar = mark(placed(c, {earShift - fig::kEarU * r, fig::kEarV * r}, tilt), fig::kEarRadius * r,
                     fig::kEarRadius * r, tilt, leftEar);
    g.rightEar = mark(placed(c, {earShift + fig::kEarU * r, fig::kEarV * r}, tilt), fig::kEarRadius * r,
                      fig::kEarRadius * r, tilt, rightEar);

    // Shoulders ignore tilt and turn: they are offset straight from the face centre with angle 0.
    const bool shoulders = f.present && f.shoulders;
    g.leftShoulder = mark({c.x - fig::kShoulderU * r, c.y + fig::kShoulderV * r}, fig::kShoulderHalfWidth * r,
                          fig::kShoulderHalfHeight * r, 0.f, shoulders);
    g.rightShoulder = mark({c.x + fig::kShoulderU * r, c.y + fig::kShoulderV * r}, fig::kShoulderHalfWidth * r,
                           fig::kShoulderHalfHeight * r, 0.f, shoulders);
    return g;
}

void render(const Scene& scene, int width, int height, std::uint8_t* bgra, std::size_t stride) {
    if (width <= 0 || height <= 0 || bgra == nullptr) return;
    const Brightness b = scene.brightness;
    const std::uint8_t bg[4] = {shade(kBackgroundColour.b, b), shade(kBackgroundColour.g, b),
                                shade(kBackgroundColour.r, b), 255};
    // Only the first row is filled pixel by pixel. Every other row is copied from it at its own
    // stride, leaving bytes past width * 4 alone.
    for (int x = 0; x < width; ++x) std::copy(bg, bg + 4, bgra + static_cast<std::size_t>(x) * 4);
    for (int y = 1; y < height; ++y)
        std::memcpy(bgra + static_cast<std::size_t>(y) * stride, bgra, static_cast<std::size_t>(width) * 4);
    const Geometry g = layout(scene.figure, width, height);
    // With face off, layout marks everything hidden, so drawing stops at the background.
    if (!g.present) return;
    // Each fill overwrites what lies under it, so the ears cover the face edge and the eyes and
    // mouth lie on the face.
    fill(g.leftShoulder, kShoulderColour, b, width, height, bgra, stride);
    fill(g.rightShoulder, kShoulderColour, b, width, height, bgra, stride);
    // The face mark is built here and is always visible, since Geometry holds only its centre and
    // radius.
    fill(mark(g.faceCentre, g.faceRadius, g.faceRadius, 0.f, true), kFaceColour, b, width, height, bgra, stride);
    fill(g.leftEar, kEarColour, b, width, height, bgra, stride);
    fill(g.rightEar, kEarColour, b, width, height, bgra, stride);
    fill(g.leftEye, kEyeColour, b, width, height, bgra, stride);
    fill(g.rightEye, kEyeColour, b, width, height, bgra, stride);
    fill(g.mouth, kMouthColour, b, width, height, bgra, stride);
}

std::vector<std::uint8_t> render(const Scene& scene, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    render(scene, width, height, out.data(), static_cast<std::size_t>(width) * 4);
    return out;
}

namespace {

// CRC-32 computed bit by bit without a table. The incoming crc is un-inverted first, so a result
// can be passed back in to continue over more data. The mask 0u - (crc & 1u) is all ones when the
// low bit is set.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A PNG chunk is length, type, body, then a CRC over the type and body only; that is why the CRC
// starts four bytes in.
void chunk(std::ofstream& file, const char* type, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> out;
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(out.data() + 4, out.size() - 4));
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::uint8_t* bgra, std::size_t stride) {
    // Also rejects a stride shorter than one row of width * 4 bytes.
    if (width <= 0 || height <= 0 || bgra == nullptr || stride < static_cast<std::size_t>(width) * 4) return false;
    std::vector<std::uint8_t> raw;
    raw.reserve((static_cast<std::size_t>(width) * 4 + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const std::uint8_t* row = bgra + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* px = row + static_cast<std::size_t>(x) * 4;
            raw.insert(raw.end(), {px[2], px[1], px[0], px[3]});
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01};
    // Adler-32 of the unfiltered-plus-filter-byte data, which the zlib stream carries after its
    // blocks.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    // Each stored block holds at most 65535 bytes and starts with a final-block flag, then LEN and
    // its ones' complement, low byte first. Example: 100000 bytes make a 65535-byte block and a
    // final 34465-byte block.
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.insert(z.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                           static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        if (last) break;
    }
    put32(z, (b << 16) | a);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    file.write(reinterpret_cast<const char*>(signature), 8);
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(width));
    put32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});
    return static_cast<bool>(file);
}

SceneDescription parseScene(const std::string& text) {
    // Keys are lowercased, and values are trimmed but keep their case; a repeated key keeps its
    // last value.
    std::map<std::string, std::string> kv;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Only whole lines are comments: identifiers contain '#'.
        if (trim(line).rfind('#', 0) == 0) continue;
        // Splits at the first '=', so a value may contain '='; lines without one are ignored.
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = lower(trim(line.substr(0, eq)));
        if (!key.empty()) kv[key] = trim(line.substr(eq + 1));
    }

    SceneDescription d;
    Figure& f = d.scene.figure;
    readFlag(kv, "face", f.present);
    readNumber(kv, "face_x", f.centreX);
    readNumber(kv, "face_y", f.centreY);
    readNumber(kv, "face_size", f.radius);
    readNumber(kv, "tilt", f.tiltDeg);
    readNumber(kv, "turn", f.turnDeg);
    readFlag(kv, "eyes", f.eyesClosed, "closed", "open");
    readFlag(kv, "mouth", f.mouthOpen, "open", "closed");
    readFlag(kv, "ears", f.ears);
    readFlag(kv, "shoulders", f.shoulders);
    if (auto it = kv.find("brightness"); it != kv.end()) {
        const std::string v = lower(it->second);
        d.scene.brightness = v == "dark" ? Brightness::Dark : v == "bright" ? Brightness::Bright : Brightness::Normal;
    }

    CameraSpec& cam = d.camera;
    FormatSpec first;
    readNumber(kv, "width", first.width);
    readNumber(kv, "height", first.height);
    readNumber(kv, "fps", first.fps);
    if (auto it = kv.find("subtype"); it != kv.end() && !it->second.empty()) first.subtype = it->second;
    // A non-positive size or a negative rate resets the whole first format, subtype included, to
    // the defaults.
    if (first.width <= 0 || first.height <= 0 || first.fps < 0) first = FormatSpec{};
    // The first format is always formats[0]. Listed formats start from its values, and items that
    // fail to parse are skipped.
    cam.formats.push_back(first);
    if (auto it = kv.find("formats"); it != kv.end())
        for (const std::string& item : splitList(it->second))
            if (auto fmt = parseFormat(item, first)) cam.formats.push_back(*fmt);
    if (auto it = kv.find("deliver"); it != kv.end() && !it->second.empty()) cam.deliver = it->second;
    readNumber(kv, "padding", cam.padding);
    cam.padding = std::clamp(cam.padding, 0, 4096);
    readNumber(kv, "stall", cam.stall);
    readFlag(kv, "init_fail", cam.initFail);
    if (auto it = kv.find("reader_start"); it != kv.end() && !it->second.empty()) cam.readerStart = it->second;
    if (auto it = kv.find("video"); it != kv.end()) cam.video = it->second;
    readFlag(kv, "no_bitmap", cam.noBitmap);
    readFlag(kv, "no_video", cam.noVideo);
    readNumber(kv, "depth_scale", cam.depthScale);
    readNumber(kv, "depth_min", cam.depthMin);
    readNumber(kv, "depth_max", cam.depthMax);

    // One group by default and at most 16; group N reads its keys under the prefix "group.N.".
    int groups = 1;
    readNumber(kv, "groups", groups);
    groups = std::clamp(groups, 0, 16);
    for (int n = 1; n <= groups; ++n) {
        const std::string p = "group." + std::to_string(n) + ".";
        GroupSpec g;
        char id[64];
        // The default id puts n in the PID field as four hex digits and again at the end: n = 2
        // gives PID_0002 and senzo-demo-2.
        std::snprintf(id, sizeof id, "\\\\?\\DEMO#VID_5E20&PID_%04X#senzo-demo-%d", n, n);
        g.id = id;
        g.name = n == 1 ? "Senzo Demo Camera" : "Senzo Demo Camera " + std::to_string(n);
        g.sources = {"color"};
        if (auto it = kv.find(p + "id"); it != kv.end() && !it->second.empty()) g.id = it->second;
        if (auto it = kv.find(p + "name"); it != kv.end() && !it->second.empty()) g.name = it->second;
        // A given sources value replaces the default color list; it is lowercased before
        // splitting, and an empty value leaves no sources.
        if (auto it = kv.find(p + "sources"); it != kv.end()) g.sources = splitList(lower(it->second));
        readNumber(kv, p + "add_ms", g.addMs);
        readNumber(kv, p + "remove_ms", g.removeMs);
        readNumber(kv, p + "missing", g.missingSource);
        cam.groups.push_back(g);
    }
    return d;
}

std::optional<SceneDescription> readSceneFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseScene(text.str());
}

}  // namespace demoscene
