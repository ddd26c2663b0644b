#pragma once
// The back ends behind InferRequest: OpenCV dnn for a whole network, or the fast core runtime
// with, where the network's decoding tail has operators the core lacks, that tail on OpenCV.

#include "inference/Engine.h"

#include <onnx/onnx_pb.h>

#include <memory>
#include <string>
#include <vector>

namespace senzo::inference::detail {

class Executor {
public:
    virtual ~Executor() = default;
    // The layout run() reads its input in.
    virtual InputLayout layout() const = 0;
    // The input buffer (1 x C x H x W floats in layout()), written in place before run().
    virtual float* input() = 0;
    // The outputs in the order of the names given at load, planar, with the dims the network
    // gives them.
    virtual void run(std::vector<cv::Mat>& outputs) = 0;
};

struct LoadedNetwork {
    std::unique_ptr<Executor> executor;
    std::string runsOn;  // "OpenCV", "XNNPACK" or "XNNPACK + OpenCV"
    std::string report;  // one line for standard error
};

// Chooses the back end for `model` and loads it. OpenCV failures raise EngineError; a core
// runtime that refuses the network falls back to OpenCV.
LoadedNetwork loadNetwork(const onnx::ModelProto& model, const PortInfo& input, const std::vector<std::string>& outputs,
                          Backend requested);

}  // namespace senzo::inference::detail
