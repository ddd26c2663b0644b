#include "bodypose/detail/PoseDecoder.h"

#include "inference/CheckedCast.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace senzo::bodypose {
namespace {

constexpr double kCandidateThreshold = 0.1;
constexpr float kFaceScore = 0.35f;
constexpr float kFaceSeen = 0.08f;
constexpr float kKeypointScore = 0.3f;

float logistic(float v) { return static_cast<float>(1.0 / (std::exp(-static_cast<double>(v)) + 1.0)); }

#if defined(__x86_64__)
typedef double Doubles4 __attribute__((vector_size(32)));
typedef std::uint64_t Bits4 __attribute__((vector_size(32)));

// Four at a time, still in double precision: e^x (x = -v, kept within [-708, 709.78], where the
// logistic is 1 or 0 in float beyond) as 2^k e^r with |r| <= ln 2 / 2 and e^r from its series to
// r^13, within a unit in the last place of the double: the floats stored are those of the scalar
// form above (the tests compare them on four million values). NaN stays NaN.
__attribute__((target("avx2,fma"))) void logistic4(float* v) {
    Doubles4 x = {-static_cast<double>(v[0]), -static_cast<double>(v[1]), -static_cast<double>(v[2]),
                  -static_cast<double>(v[3])};
    const Doubles4 lo = {-708.0, -708.0, -708.0, -708.0}, hi = {709.78, 709.78, 709.78, 709.78};
    x = x < lo ? lo : x;
    x = x > hi ? hi : x;
    // k = x / ln 2 rounded, in the low bits of k + 1.5 * 2^52
    const Doubles4 shift = {0x1.8p52, 0x1.8p52, 0x1.8p52, 0x1.8p52};
    Doubles4 k = x * 1.4426950408889634 + shift;
    const Bits4 exponent = ((Bits4)k - (Bits4)shift + 1023) << 52;
    k = k - shift;
    const Doubles4 r = (x - k * 0x1.62e42fefa3800p-1) - k * 0x1.ef35793c76730p-45;  // ln 2 in two parts
    Doubles4 p = r * (1.0 / 6227020800.0) + 1.0 / 479001600.0;
    for (double c : {1.0 / 39916800.0, 1.0 / 3628800.0, 1.0 / 362880.0, 1.0 / 40320.0, 1.0 / 5040.0, 1.0 / 720.0,
                     1.0 / 120.0, 1.0 / 24.0, 1.0 / 6.0, 0.5, 1.0, 1.0})
        p = p * r + c;
    const Doubles4 result = 1.0 / (p * (Doubles4)exponent + 1.0);
    for (int i = 0; i < 4; ++i) v[i] = static_cast<float>(result[i]);
}
#endif

}  // namespace

void logistic(cv::Mat& map) {
#if defined(__x86_64__)
    static const bool vectors = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    constexpr bool vectors = false;
#endif
    for (int r = 0; r < map.rows; ++r) {
        float* row = map.ptr<float>(r);
        int c = 0;
#if defined(__x86_64__)
        if (vectors)
            for (; c + 4 <= map.cols; c += 4) logistic4(row + c);
#endif
        for (; c < map.cols; ++c) row[c] = logistic(row[c]);
    }
}

namespace {

// A two-channel map read at one cell; a missing channel reads as 0.
cv::Vec2f pairAt(const std::vector<cv::Mat>& maps, int row, int col) {
    if (maps.size() != 2) std::cout << "wrong heat size!" << std::endl;
    cv::Vec2f v(0.f, 0.f);
    for (std::size_t c = 0; c < std::min<std::size_t>(2, maps.size()); ++c)
        if (row < maps[c].rows && col < maps[c].cols) v[static_cast<int>(c)] = maps[c].at<float>(row, col);
    return v;
}

struct Candidate {
    int x, y;
    float score;
};

// An edge of the selection as a map index limited to lo..hi; a non-finite edge gives lo.
int limitedCell(double edge, int lo, int hi) {
    if (!(edge >= lo)) return lo;
    return edge > hi ? hi : static_cast<int>(edge);
}

Detection detectionOf(const Candidate& c, cv::Vec2f size, cv::Vec2f offset) {
    Detection d;
    d.left = c.x - size[0] * 0.5f + offset[0];
    d.top = c.y - size[1] * 0.5f + offset[1];
    d.width = size[0];
    d.height = size[1];
    d.score = c.score;
    return d;
}

}  // namespace

namespace {

float keptIf(float v, float m) { return v == m ? v : 0.f; }

}  // namespace

// The 3 x 3 windows in order, each seeing what the ones before it left. A window shares two
// columns with the one before it in its row, which left there only its maximum and zeros: a
// window reads its new column, and clears the shared ones only when its maximum differs.
void thinPeaks(cv::Mat& map) {
    if (map.cols < 3) return;
    for (int j = 0; j + 3 <= map.rows; ++j) {
        float* a = map.ptr<float>(j);
        float* b = map.ptr<float>(j + 1);
        float* c = map.ptr<float>(j + 2);
        auto columnMax = [&](int x) { return std::max(std::max(std::max(0.f, a[x]), b[x]), c[x]); };
        // Keeps only the cells equal to m in column x; what the column then holds at most.
        auto keepOnly = [&](int x, float m) {
            a[x] = keptIf(a[x], m);
            b[x] = keptIf(b[x], m);
            c[x] = keptIf(c[x], m);
            return a[x] == m || b[x] == m || c[x] == m ? m : 0.f;
        };
        float h0 = columnMax(0), h1 = columnMax(1), h2 = columnMax(2);
        float m = std::max(std::max(h0, h1), h2);
        h0 = keepOnly(0, m);
        h1 = keepOnly(1, m);
        h2 = keepOnly(2, m);
        for (int k = 1; k + 3 <= map.cols; ++k) {
            h0 = h1;
            h1 = h2;
            h2 = columnMax(k + 2);
            const float next = std::max(std::max(h0, h1), h2);
            if (next != m && h0 != next) h0 = keepOnly(k, next);
            if (next != m && h1 != next) h1 = keepOnly(k + 1, next);
            m = next;
            h2 = keepOnly(k + 2, m);
        }
    }
}

Decoded decode(PoseMaps& maps) {
    Decoded out;
    for (auto& m : maps.faceHeat) logistic(m);
    for (auto& m : maps.keypointHeat) logistic(m);
    const int H = maps.faceHeat.empty() ? 32 : maps.faceHeat.front().rows;
    const int W = maps.faceHeat.empty() ? 32 : maps.faceHeat.front().cols;

    for (auto& m : maps.faceHeat) thinPeaks(m);
    std::vector<Candidate> candidates;
    for (const auto& m : maps.faceHeat)
        for (int r = 0; r < m.rows; ++r)
            for (int c = 0; c < m.cols; ++c)
                if (static_cast<double>(m.at<float>(r, c)) > kCandidateThreshold)
                    candidates.push_back({c, r, m.at<float>(r, c)});
    out.candidates = candidates.size();

    std::vector<cv::Vec2f> sizes, offsets;
    for (const auto& c : candidates) {
        sizes.push_back(pairAt(maps.faceSize, c.y, c.x));
        offsets.push_back(pairAt(maps.faceOffset, c.y, c.x));
    }

    float bestArea = -1.f;
    bool lowerHalfFaceSeen = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const float row = candidates[i].y + offsets[i][1];
        if (!(row >= H / 2 && row <= H)) continue;
        const float area = sizes[i][0] * sizes[i][1];
        if (candidates[i].score > kFaceScore) {
            lowerHalfFaceSeen = true;
            if (area > bestArea) {
                out.detection = detectionOf(candidates[i], sizes[i], offsets[i]);
                bestArea = area;
            }
        } else if (candidates[i].score > kFaceSeen) {
            lowerHalfFaceSeen = true;
        }
    }
    if (!lowerHalfFaceSeen) {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const float area = sizes[i][0] * sizes[i][1];
            if (candidates[i].score > kFaceScore && area > bestArea) {
                out.detection = detectionOf(candidates[i], sizes[i], offsets[i]);
                bestArea = area;
            }
        }
    }

    const Detection& d = out.detection;
    for (auto& m : maps.keypointHeat) {
        thinPeaks(m);
        int colBegin = 0, colEnd = m.cols, rowBegin = 0;
        if (candidates.size() > 1) {
            colBegin = limitedCell(std::floor(d.left - d.width), 0, W);
            colEnd = std::min(limitedCell(std::ceil(d.left + 2.f * d.width), 0, W), m.cols);
            rowBegin = limitedCell(std::floor(d.top), 0, m.rows);
        }
        int bestR = 0, bestC = 0;
        float best = 0.f;
        for (int r = rowBegin; r < m.rows; ++r)
            for (int c = colBegin; c < colEnd; ++c)
                if (m.at<float>(r, c) > best) {
                    best = m.at<float>(r, c);
                    bestR = r;
                    bestC = c;
                }
        const cv::Vec2f off = pairAt(maps.keypointOffset, bestR, bestC);
        MapPoint p;
        const float x = bestC + off[0], y = bestR + off[1];
        if (best > kKeypointScore && std::isfinite(x) && std::isfinite(y)) p = {x, y, best};
        out.keypoints.push_back(p);
    }
    return out;
}

MapToImage::MapToImage(cv::Size image) : centre_(image.width * 0.5, image.height * 0.5) {
    const float s = static_cast<float>(std::max(image.width, image.height));
    const cv::Point2f c(image.width * 0.5f, image.height * 0.5f);
    const cv::Point2f from[3] = {{16.f, 16.f}, {16.f, 0.f}, {0.f, 0.f}};
    const cv::Point2f to[3] = {c, c - cv::Point2f(0.f, s / 2), c - cv::Point2f(s / 2, s / 2)};
    const cv::Mat m = cv::getAffineTransform(from, to);
    m_ = cv::Matx23d(m.ptr<double>());
}

cv::Point2f MapToImage::operator()(cv::Point2f q) const {
    if (q.x == 0.f && q.y == 0.f) return q;
    const double x = q.x, y = q.y;
    return {static_cast<float>(m_(0, 0) * x + m_(0, 1) * y + m_(0, 2)),
            static_cast<float>(m_(1, 0) * x + m_(1, 1) * y + m_(1, 2))};
}

std::vector<PoseKeypoint> MapToImage::keypoints(const std::vector<MapPoint>& points) const {
    const float width = static_cast<float>(2 * centre_.x), height = static_cast<float>(2 * centre_.y);
    std::vector<PoseKeypoint> out;
    for (const auto& p : points) {
        cv::Point2f q = (*this)({p.x, p.y});
        if (q.x > width + 10.f)
            q.x = 0.f;
        else if (q.x > width)
            q.x = width;
        if (q.y > height + 10.f)
            q = {0.f, 0.f};
        else if (q.y > height)
            q.y = height;
        out.push_back({q.x, q.y, p.score});
    }
    return out;
}

FaceRect MapToImage::face(const Detection& d) const {
    const cv::Point2f a = (*this)({d.left, d.top});
    const cv::Point2f b = (*this)({d.left + d.width, d.top + d.height});
    return {a.x, a.y, b.x - a.x, b.y - a.y, d.score};
}

std::optional<PoseBox> squareFace(const FaceRect& r, int cols, int rows) {
    if (!(r.score > 0.f)) return std::nullopt;
    // A rectangle that is not finite or lies beyond any int is no face.
    const auto L = inference::truncatedInt(r.x), T = inference::truncatedInt(r.y);
    const auto R = inference::truncatedInt(r.x + r.width), B = inference::truncatedInt(r.y + r.height);
    if (!L || !T || !R || !B) return std::nullopt;
    std::int64_t left = std::max(0, *L), top = std::max(0, *T);
    const std::int64_t right = std::min(cols - 1, *R), bottom = std::min(rows - 1, *B);
    const std::int64_t w = right - left, h = bottom - top;
    const std::int64_t d = (h - w) / 2;
    std::int64_t side;
    if (h > w) {
        left -= d;
        if (left < 0) return std::nullopt;
        side = h;
    } else {
        top += d;
        if (top < 0) return std::nullopt;
        side = w;
    }
    // Sticks out at the right, has no size at all, or starts below the image.
    if (left + side > cols || side < 0 || top > rows - 1) return std::nullopt;
    PoseBox box;
    box.x = static_cast<float>(left);
    box.y = static_cast<float>(top);
    box.width = static_cast<float>(std::min<std::int64_t>(left + side, cols - 1) - left + 1);
    box.height = static_cast<float>(std::min<std::int64_t>(top + side, rows - 1) - top + 1);
    box.faceWidth = r.width;
    box.score = r.score;
    return box;
}

}  // namespace senzo::bodypose
