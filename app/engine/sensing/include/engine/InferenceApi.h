/*
 * Gathers the inference entry points the desktop program calls into one table of std::function
 * members, each with the parameter list of the library call it stands in for, so that tests can
 * assign recording fakes. libraries() builds the table of real calls, and inferenceApi() returns
 * the one shared table that every caller reads and that tests overwrite.
 */
#pragma once
// The inference library entry points the desktop program calls, gathered in one table so that
// tests can put recording fakes in their place. inferenceApi() starts as the real libraries.

#include "bodypose/Torsoval.h"
#include "distance/Spanmeter.h"
#include "eyemouth/Ocumo.h"
#include "headpose/Headrix.h"

#include <functional>

struct InferenceApi {
    std::function<UpperBodyPoseHandle(const std::string&, const std::string&, std::int32_t*, const char*, const char*,
                                      const char*)>
        createUpperBodyPose;
    std::function<HeadPoseHandle(const std::string&, const std::string&, std::int32_t*, const char*, const char*,
                                 const char*)>
        createHeadPose;
    std::function<EyeMouthDetectHandle(const std::string&, const std::string&, std::int32_t*, const std::string&,
                                       const std::string&, const char*, const std::string&)>
        createEyeMouth;
    std::function<int(UpperBodyPoseHandle, const cv::Mat&, PoseBox*, PostureCodes*, PostureAngles*,
                      std::vector<PoseKeypoint>&, std::int32_t*)>
        upperBodyPose;
    // distance and distanceAio share one signature, and the caller picks one of them per frame; in
    // the shown use the result comes back through the float pointer in metres.
    std::function<int(const cv::Mat*, const PoseBox*, float*, const float*, const bool*)> distance;
    std::function<int(const cv::Mat*, const PoseBox*, float*, const float*, const bool*)> distanceAio;
    std::function<int(HeadPoseHandle, const cv::Mat&, const PoseBox&, cv::Vec3f*)> headPose;
    std::function<int(EyeMouthDetectHandle, const cv::Mat&, const std::vector<FaceBoxPose>&, std::vector<EyeMouthBox>&,
                      std::vector<EyeMouthScores>&)>
        eyeMouth;

    static InferenceApi libraries();
};

InferenceApi& inferenceApi();
