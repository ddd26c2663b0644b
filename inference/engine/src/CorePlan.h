#pragma once
// The part of an ONNX graph that a fast convolution runtime can take over: the graph's operators
// lowered to a small fixed set of tensor operations ("the core"), and the nodes left over ("the
// tail", run by OpenCV afterwards on what the core hands over). No runtime is named here: the
// plan is plain data that a back end turns into its own graph.
//
// Core tensors are laid out the way convolution kernels want them: 4-D tensors channels last
// (N, H, W, C), tensors of any other rank in their own order. Reshapes and transposes are taken
// over only where they leave the memory order as it is.

#include <onnx/onnx_pb.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace senzo::inference::detail {

using Dims = std::vector<std::size_t>;

// Dims in memory order: (N, C, H, W) becomes (N, H, W, C); other ranks stay as they are.
Dims physicalDims(const Dims& logical);

struct CoreValue {
    Dims dims;                // memory order
    std::vector<float> data;  // the contents of a constant (memory order); empty for computed values
    bool constant = false;
};

enum class CoreOpKind {
    Convolution,           // inputs: x, filter (O, KH, KW, I per group), bias (O)
    DepthwiseConvolution,  // inputs: x, filter (1, KH, KW, O), bias (O)
    Deconvolution,         // inputs: x, filter (O, KH, KW, I per group), bias (O)
    MaxPooling,
    AveragePooling,
    GlobalAveragePooling,
    Add,
    Subtract,
    Multiply,
    Divide,
    Clamp,
    PRelu,  // inputs: x, slope (C)
    Sigmoid,
    Abs,
    SquareRoot,
    Softmax,  // over the last dimension in memory order
    Pad,      // constant padding
    Resize,   // bilinear, 4-D
    Reshape,  // same memory, other dims
};

enum class ResizeCoordinates { HalfPixel, AlignCorners, Asymmetric };

// The window of a convolution or pooling over the two spatial dims.
struct Window {
    std::uint32_t padTop = 0, padRight = 0, padBottom = 0, padLeft = 0;
    std::uint32_t kernelHeight = 1, kernelWidth = 1;
    std::uint32_t strideHeight = 1, strideWidth = 1;
    std::uint32_t dilationHeight = 1, dilationWidth = 1;
};

struct CoreOp {
    CoreOpKind kind = CoreOpKind::Add;
    std::vector<int> inputs;  // value indexes
    int output = -1;
    // Convolutions and pooling.
    Window window;
    std::uint32_t adjustHeight = 0, adjustWidth = 0;  // deconvolution: extra rows / columns at the end
    std::uint32_t groups = 1;
    std::size_t groupInputs = 0, groupOutputs = 0;  // depthwise: input channels and depth multiplier
    // Output clamp (and the bounds of Clamp).
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
    // Pad: per memory-order dimension.
    Dims before, after;
    float padValue = 0.f;
    // Resize.
    ResizeCoordinates coordinates = ResizeCoordinates::HalfPixel;
    // Convolutions: their multiply-adds per run.
    double multiplyAdds = 0;
};

// A tensor that leaves the core: its graph name, the core value holding it and its dims as the
// graph gives them (N, C, H, W for images).
struct CorePort {
    std::string name;
    int value = -1;
    Dims dims;
};

struct CorePlan {
    std::vector<CoreValue> values;
    std::vector<CoreOp> ops;  // in running order
    int input = -1;           // the value the network input is written to
    std::string inputName;
    Dims inputDims;                        // as the graph gives them
    std::vector<int> exports;              // computed values read after a run (outputs and hand-over)
    std::vector<CorePort> outputs;         // graph outputs the core computes
    std::vector<CorePort> handover;        // core tensors the tail reads
    std::vector<int> tailNodes;            // graph node indexes left to the tail, in graph order
    std::vector<std::string> tailOutputs;  // graph outputs the tail computes
    // A network that begins with a bilinear resize of its input (half-pixel, nothing else reading
    // the input) has it done ahead of the core by OpenCV: XNNPACK resizes a picture of a few
    // channels a pixel at a time, at several times the cost. `input` is then the resized picture,
    // of these dims (memory order); empty otherwise.
    Dims resizedInput;

    std::size_t nodeCount = 0;
    // Multiply-adds (convolutions) or elements written (everything else), for deciding whether a
    // split is worth it. A tail node of unknown size makes tailWork unknown.
    double coreWork = 0, tailWork = 0;
    bool tailWorkKnown = true;
    double tailMultiplyAdds = 0;  // of the tail's convolutions
    bool tailReadsInput = false;  // the tail also reads the network input itself
    std::string firstRefusal;     // why the first node left to the tail was not taken, for the log

    bool empty() const { return ops.empty(); }
    bool complete() const { return tailNodes.empty(); }
    // The tail's share of the network's work, 1 when unknown.
    double tailShare() const;
    // Multiply-adds of the convolutions one run computes (the core's whose results are read, and
    // the tail's).
    double multiplyAdds() const;
};

// Lowers `model` (initializers filled in) for the input `inputName` of dims `inputDims`
// (concrete, N, C, H, W for images). Never throws for graphs it cannot take: those nodes go to
// the tail.
CorePlan planCore(const onnx::ModelProto& model, const std::string& inputName, const Dims& inputDims);

}  // namespace senzo::inference::detail
