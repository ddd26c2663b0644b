// The frame result record and the two queues.
#include "engine/FrameResult.h"

#include <gtest/gtest.h>

namespace {

// A default record means no person was found: distance and both tilt classes are -1, the scores
// are 0, and imageStatus is 0.
TEST(FrameResult, DefaultsReadAsNobodyPresent) {
    const FrameResult r;
    EXPECT_FALSE(r.processed);
    EXPECT_TRUE(r.image.empty());
    EXPECT_TRUE(r.poseBoxes.empty());
    EXPECT_EQ(r.distanceCm, -1.0f);
    EXPECT_EQ(r.headTiltClass, -1);
    EXPECT_EQ(r.shoulderTiltClass, -1);
    EXPECT_EQ(r.eyeClosedScore, 0.0f);
    EXPECT_EQ(r.yawnScore, 0.0f);
    EXPECT_EQ(r.headPoseScore, 0.0f);
    EXPECT_EQ(r.imageStatus, 0);
}

TEST(FrameResult, CopySharesPixelsAndOutlivesTheSource) {
    FrameResult copy;
    {
        FrameResult source;
        source.image = cv::Mat(480, 640, CV_8UC3, cv::Scalar(1, 2, 3));
        source.poseBoxes.push_back(PoseBox{1, 2, 3, 4, 5, 6});
        // cv::Mat copies share a reference-counted buffer, so the copied pixels stay valid after
        // the source record is destroyed. poseBoxes is a vector and is copied element by element.
        copy = source;
        EXPECT_EQ(copy.image.data, source.image.data);
    }
    EXPECT_EQ(copy.image.at<cv::Vec3b>(479, 639), cv::Vec3b(1, 2, 3));
    ASSERT_EQ(copy.poseBoxes.size(), 1u);
    EXPECT_EQ(copy.poseBoxes[0].score, 6.0f);
}

// Both queues are global, so the test starts from an empty result queue and leaves both queues
// empty. Results pushed as 0, -1, -2 must come back in that order.
TEST(ResultQueue, FirstInFirstOutAndEmptyImageQueue) {
    FrameResult out;
    EXPECT_FALSE(tryPopFrameResult(out));
    for (int status : {0, -1, -2}) {
        FrameResult r;
        r.imageStatus = status;
        gFrameResultQueue.push(r);
    }
    for (int status : {0, -1, -2}) {
        ASSERT_TRUE(tryPopFrameResult(out));
        EXPECT_EQ(out.imageStatus, status);
    }
    EXPECT_FALSE(tryPopFrameResult(out));

    cv::Mat image(2, 2, CV_8UC1);
    gImageQueue.push(image);
    gImageQueue.push(image);
    drainImageQueue();
    EXPECT_TRUE(gImageQueue.empty());
}

}  // namespace
