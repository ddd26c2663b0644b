#pragma once
// Inside Torsoval: decoding the network's maps into one face and the keypoints, mapping back to
// image pixels and squaring the face box. All map quantities are in map cells.

#include "bodypose/Torsoval.h"

#include <optional>

namespace senzo::bodypose {

struct PoseMaps {
    std::vector<cv::Mat> keypointHeat;    // K maps (logits)
    std::vector<cv::Mat> faceHeat;        // logits
    std::vector<cv::Mat> faceSize;        // width, height
    std::vector<cv::Mat> faceOffset;      // dx, dy
    std::vector<cv::Mat> keypointOffset;  // dx, dy
};

struct Detection {
    float left = 0.f, top = 0.f, width = 0.f, height = 0.f, unused = 0.f, score = 0.f;
};

struct MapPoint {
    float x = 0.f, y = 0.f, score = 0.f;
};

struct Decoded {
    Detection detection;
    std::vector<MapPoint> keypoints;
    std::size_t candidates = 0;
};

struct FaceRect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f, score = 0.f;
};

// Applies the logistic and the peak thinning to the heat maps in place, then decodes.
Decoded decode(PoseMaps& maps);
// 1 / (e^-v + 1) for every value, computed in double precision and stored as float.
void logistic(cv::Mat& map);
void thinPeaks(cv::Mat& map);

// Map cells to image pixels for an image of the given size.
class MapToImage {
public:
    explicit MapToImage(cv::Size image);
    cv::Point2f operator()(cv::Point2f mapPoint) const;
    std::vector<PoseKeypoint> keypoints(const std::vector<MapPoint>& points) const;
    FaceRect face(const Detection& d) const;

private:
    cv::Point2d centre_;
    cv::Matx23d m_;
};

// The squared face box, or nothing when it would leave the image at the left, top or right,
// starts below it, has a negative size, or its corners are not finite or beyond any int.
std::optional<PoseBox> squareFace(const FaceRect& rect, int cols, int rows);

}  // namespace senzo::bodypose
