/*
 * Binds each inference entry point to a function from the linked libraries, and hands out one
 * process-wide table built on first use for callers such as model initialization.
 */
#include "engine/InferenceApi.h"

InferenceApi InferenceApi::libraries() {
    InferenceApi api;
    api.createUpperBodyPose = txCreateUpperBodyPoseEstimationHandle;
    api.createHeadPose = txCreateHeadPoseHandle;
    api.createEyeMouth = txCreateEyeMouthDetectHandle;
    api.upperBodyPose = txFaceUpperBodyPoseEstimation;
    api.distance = txGetDistance;
    api.distanceAio = txGetDistanceAIO;
    api.headPose = txGetHeadPose;
    api.eyeMouth = txFaceEyeMouthDetection;
    return api;
}

InferenceApi& inferenceApi() {
    // A function-local static is built once, on the first call, and every later call returns a
    // reference to that same table.
    static InferenceApi api = InferenceApi::libraries();
    return api;
}
