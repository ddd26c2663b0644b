/*
 * Holds the process-wide frame-result and image queues, plus a pop that returns false instead of
 * waiting when the queue is empty and a drain that discards every queued image.
 */
#include "engine/FrameResult.h"

BlockingQueue<FrameResult> gFrameResultQueue;
BlockingQueue<cv::Mat> gImageQueue;

bool tryPopFrameResult(FrameResult& out) {
    if (gFrameResultQueue.empty()) return false;
    out = gFrameResultQueue.waitAndPop();
    return true;
}

void drainImageQueue() {
    while (!gImageQueue.empty()) gImageQueue.waitAndPop();
}
