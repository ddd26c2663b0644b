// Every XNNPACK call of the project lives in this file: a newer XNNPACK release changes only
// what is here. Written against Debian 12's snapshot (0.0~git20220216).

#include "CoreRuntime.h"

#include "inference/Engine.h"

#include <xnnpack.h>

#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace senzo::inference::detail {
namespace {

// XNNPACK kernels may read up to XNN_EXTRA_BYTES past the end of an input or a constant.
constexpr std::size_t kSlack = (XNN_EXTRA_BYTES + sizeof(float) - 1) / sizeof(float);

// Turns each status the switch knows into a short phrase for error messages; any other value falls
// through to "unknown status".
const char* statusText(xnn_status status) {
    switch (status) {
    case xnn_status_success: return "success";
    case xnn_status_uninitialized: return "not initialised";
    case xnn_status_invalid_parameter: return "invalid parameter";
    case xnn_status_invalid_state: return "invalid state";
    case xnn_status_unsupported_parameter: return "unsupported parameter";
    case xnn_status_unsupported_hardware: return "unsupported processor";
    case xnn_status_out_of_memory: return "out of memory";
    }
    return "unknown status";
}

// The function-local static runs xnn_initialize only on the first call, and every later call
// returns that same stored status. A failed start is therefore reported again rather than retried,
// both by the constructor and by coreRuntimeUnavailable.
xnn_status initialise() {
    static const xnn_status status = xnn_initialize(nullptr);
    return status;
}

// Any status other than success becomes an EngineError naming what was being made, for example
// "XNNPACK refused a tensor: out of memory".
void check(xnn_status status, const std::string& what) {
    if (status != xnn_status_success) throw EngineError("XNNPACK refused " + what + ": " + statusText(status));
}

// Multiplies the dimensions together starting from 1, so empty dims give 1 and any zero dimension
// gives 0; for example, {1, 2, 4, 3} gives 24.
std::size_t elements(const Dims& dims) {
    return std::accumulate(dims.begin(), dims.end(), std::size_t{1}, std::multiplies<>());
}

// Supplies the `what` that check puts in its message when an operator is refused, for example
// "XNNPACK refused a soft-max: unsupported parameter"; a kind outside the switch reads "an
// operator".
const char* kindName(CoreOpKind kind) {
    switch (kind) {
    case CoreOpKind::Convolution: return "a convolution";
    case CoreOpKind::DepthwiseConvolution: return "a depthwise convolution";
    case CoreOpKind::Deconvolution: return "a transposed convolution";
    case CoreOpKind::MaxPooling: return "a max pooling";
    case CoreOpKind::AveragePooling: return "an average pooling";
    case CoreOpKind::GlobalAveragePooling: return "a global average pooling";
    case CoreOpKind::Add: return "an addition";
    case CoreOpKind::Subtract: return "a subtraction";
    case CoreOpKind::Multiply: return "a multiplication";
    case CoreOpKind::Divide: return "a division";
    case CoreOpKind::Clamp: return "a clamp";
    case CoreOpKind::PRelu: return "a PReLU";
    case CoreOpKind::Sigmoid: return "a sigmoid";
    case CoreOpKind::Abs: return "an absolute value";
    case CoreOpKind::SquareRoot: return "a square root";
    case CoreOpKind::Softmax: return "a soft-max";
    case CoreOpKind::Pad: return "a padding";
    case CoreOpKind::Resize: return "a bilinear resize";
    case CoreOpKind::Reshape: return "a reshape";
    }
    return "an operator";
}

class XnnpackRuntime final : public CoreRuntime {
public:
    // The order matters. XNNPACK is started, then a subgraph is made and filled, then the runtime
    // is built, the subgraph is deleted, weights that have been packed are dropped, and last the
    // external buffers are bound. The buffers are sized in define and never resized afterwards, so
    // the pointers given to xnn_setup_runtime stay valid for every run.
    explicit XnnpackRuntime(const CorePlan& plan) {
        check(initialise(), "to start");
        xnn_subgraph_t subgraph = nullptr;
        // External id 0 is the input and ids 1 to n are the exports, so the subgraph needs 1 +
        // exports.size() external value ids.
        check(xnn_create_subgraph(static_cast<std::uint32_t>(1 + plan.exports.size()), 0, &subgraph), "a subgraph");
        try {
            define(subgraph, plan);
            check(xnn_create_runtime_v2(subgraph, nullptr, 0, &runtime_), "the runtime");
        } catch (...) {
            xnn_delete_subgraph(subgraph);
            throw;
        }
        xnn_delete_subgraph(subgraph);
        // This happens only after the runtime exists, because XNNPACK packs convolution and PReLU
        // weights while it builds the runtime. Every other constant must stay, because the runtime
        // reads it in place while it runs.
        for (int v : packedOnly(plan)) constants_.erase(v);

        // Binds id 0 to input_ and id 1 + i to the buffer of plan.exports[i], matching the ids
        // handed out in define.
        std::vector<xnn_external_value> external;
        external.push_back({0, input_.data()});
        for (std::size_t i = 0; i < plan.exports.size(); ++i)
            external.push_back({static_cast<std::uint32_t>(1 + i), exports_.at(plan.exports[i]).data()});
        check(xnn_setup_runtime(runtime_, external.size(), external.data()), "the buffers");
    }

    // runtime_ is still null when construction failed before the runtime was made.
    ~XnnpackRuntime() override {
        if (runtime_) xnn_delete_runtime(runtime_);
    }

    float* input() override { return input_.data(); }

    // The caller writes input() before this and reads value() after it.
    void run() override { check(xnn_invoke_runtime(runtime_), "to run"); }

    // Only exported values have buffers of their own; asking for any other index throws
    // EngineError with that index.
    const float* value(int index) const override {
        auto it = exports_.find(index);
        if (it == exports_.end()) throw EngineError("value " + std::to_string(index) + " is not read back");
        return it->second.data();
    }

private:
    xnn_runtime_t runtime_ = nullptr;
    std::vector<float> input_;
    std::map<int, std::vector<float>> exports_;
    // Copies padded with kSlack zero floats, keyed by value index. The map's nodes do not move, so
    // the data pointers handed to XNNPACK stay put.
    std::map<int, std::vector<float>> constants_;  // what the runtime reads while it runs

    // Weights that only convolutions and PReLU read: the runtime packs them into its own buffers
    // when it is made, so their copies can go.
    static std::set<int> packedOnly(const CorePlan& plan) {
        // An index counts as packed only when it is a non-first input of a convolution,
        // deconvolution or PReLU. It is kept if any op reads it as a first input or as an input of
        // another kind. For example, a weight read by a convolution as input 1 and also by an Add
        // stays in constants_.
        std::set<int> packed, read;
        for (const CoreOp& op : plan.ops) {
            const bool packs = op.kind == CoreOpKind::Convolution || op.kind == CoreOpKind::DepthwiseConvolution ||
                               op.kind == CoreOpKind::Deconvolution || op.kind == CoreOpKind::PRelu;
            for (std::size_t i = 0; i < op.inputs.size(); ++i) (packs && i > 0 ? packed : read).insert(op.inputs[i]);
        }
        for (int v : read) packed.erase(v);
        return packed;
    }

    // Defines only the values that are the input, an export, or touched by an op; all others keep
    // XNN_INVALID_VALUE_ID. The set is walked in ascending index order.
    void define(xnn_subgraph_t subgraph, const CorePlan& plan) {
        std::map<int, std::uint32_t> external;
        for (std::size_t i = 0; i < plan.exports.size(); ++i)
            external[plan.exports[i]] = static_cast<std::uint32_t>(1 + i);
        std::set<int> used(plan.exports.begin(), plan.exports.end());
        used.insert(plan.input);
        for (const CoreOp& op : plan.ops) {
            used.insert(op.inputs.begin(), op.inputs.end());
            used.insert(op.output);
        }
        // ids is indexed by value index in the plan, so defineOp can turn a CoreOp's indices into
        // XNNPACK ids.
        std::vector<std::uint32_t> ids(plan.values.size(), XNN_INVALID_VALUE_ID);
        for (int index : used) {
            const auto v = static_cast<std::size_t>(index);
            const CoreValue& value = plan.values.at(v);
            std::uint32_t externalId = XNN_INVALID_VALUE_ID, flags = 0;
            const void* data = nullptr;
            if (index == plan.input) {
                externalId = 0;
                flags = XNN_VALUE_FLAG_EXTERNAL_INPUT;
                // The input gets kSlack extra zeroed floats at its end because kernels may read up
                // to XNN_EXTRA_BYTES past it. kSlack rounds up to whole floats; 10 bytes would
                // give 3 floats.
                input_.assign(elements(value.dims) + kSlack, 0.f);
            } else if (external.count(index)) {
                externalId = external[index];
                flags = XNN_VALUE_FLAG_EXTERNAL_OUTPUT;
                // Outputs are written, not read, so their buffers hold exactly the element count
                // and no slack.
                exports_[index].assign(elements(value.dims), 0.f);
            } else if (value.constant) {
                // value.data is copied into the map and the copy is padded; the tensor points at
                // the copy, not at the plan.
                std::vector<float>& copy = constants_[index] = value.data;
                copy.resize(copy.size() + kSlack, 0.f);
                data = copy.data();
            }
            // Values that are neither the input, an export nor a constant are passed with no data
            // and no external id, so XNNPACK allocates them itself.
            check(xnn_define_tensor_value(subgraph, xnn_datatype_fp32, value.dims.size(), value.dims.data(), data,
                                          externalId, flags, &ids[v]),
                  "a tensor");
        }
        // Operators are defined after all tensors, in the plan's order; the output dims are passed
        // on for resize and reshape, which take the shape explicitly.
        for (const CoreOp& op : plan.ops)
            check(defineOp(subgraph, op, ids, plan.values[static_cast<std::size_t>(op.output)].dims),
                  kindName(op.kind));
    }

    // Unknown indices make ids.at throw std::out_of_range rather than return a status. A kind with
    // no case returns unsupported_parameter, which check reports using kindName.
    static xnn_status defineOp(xnn_subgraph_t s, const CoreOp& op, const std::vector<std::uint32_t>& ids,
                               const Dims& outDims) {
        auto in = [&](std::size_t i) { return ids.at(static_cast<std::size_t>(op.inputs.at(i))); };
        const Window& w = op.window;
        const std::uint32_t out = ids.at(static_cast<std::size_t>(op.output));
        switch (op.kind) {
        case CoreOpKind::Convolution:
            // in(0) is the data, in(1) the weights and in(2) the bias; low and high clamp the
            // output.
            return xnn_define_convolution_2d(s, w.padTop, w.padRight, w.padBottom, w.padLeft, w.kernelHeight,
                                             w.kernelWidth, w.strideHeight, w.strideWidth, w.dilationHeight,
                                             w.dilationWidth, op.groups, op.groupInputs, op.groupOutputs, op.low,
                                             op.high, in(0), in(1), in(2), out, 0);
        case CoreOpKind::DepthwiseConvolution:
            // groupOutputs is passed as the depth multiplier and groupInputs as the input channel
            // count, in the order XNNPACK's depthwise call takes them.
            return xnn_define_depthwise_convolution_2d(s, w.padTop, w.padRight, w.padBottom, w.padLeft, w.kernelHeight,
                                                       w.kernelWidth, w.strideHeight, w.strideWidth, w.dilationHeight,
                                                       w.dilationWidth, static_cast<std::uint32_t>(op.groupOutputs),
                                                       op.groupInputs, op.low, op.high, in(0), in(1), in(2), out, 0);
        case CoreOpKind::Deconvolution:
            // adjustHeight and adjustWidth add extra output rows and columns to the transposed
            // convolution.
            return xnn_define_deconvolution_2d(
                s, w.padTop, w.padRight, w.padBottom, w.padLeft, op.adjustHeight, op.adjustWidth, w.kernelHeight,
                w.kernelWidth, w.strideHeight, w.strideWidth, w.dilationHeight, w.dilationWidth, op.groups,
                op.groupInputs, op.groupOutputs, op.low, op.high, in(0), in(1), in(2), out, 0);
        case CoreOpKind::MaxPooling:
            return xnn_define_max_pooling_2d(s, w.padTop, w.padRight, w.padBottom, w.padLeft, w.kernelHeight,
                                             w.kernelWidth, w.strideHeight, w.strideWidth, w.dilationHeight,
                                             w.dilationWidth, op.low, op.high, in(0), out, 0);
        case CoreOpKind::AveragePooling:
            // The average pooling call takes no dilation, so the window's dilation is not passed.
            return xnn_define_average_pooling_2d(s, w.padTop, w.padRight, w.padBottom, w.padLeft, w.kernelHeight,
                                                 w.kernelWidth, w.strideHeight, w.strideWidth, op.low, op.high, in(0),
                                                 out, 0);
        case CoreOpKind::GlobalAveragePooling:
            return xnn_define_global_average_pooling_2d(s, op.low, op.high, in(0), out, 0);
        case CoreOpKind::Add: return xnn_define_add2(s, op.low, op.high, in(0), in(1), out, 0);
        case CoreOpKind::Subtract: return xnn_define_subtract(s, op.low, op.high, in(0), in(1), out, 0);
        case CoreOpKind::Multiply: return xnn_define_multiply2(s, op.low, op.high, in(0), in(1), out, 0);
        case CoreOpKind::Divide: return xnn_define_divide(s, op.low, op.high, in(0), in(1), out, 0);
        case CoreOpKind::Clamp: return xnn_define_clamp(s, op.low, op.high, in(0), out, 0);
        case CoreOpKind::PRelu: return xnn_define_prelu(s, in(0), in(1), out, 0);
        case CoreOpKind::Sigmoid: return xnn_define_sigmoid(s, in(0), out, 0);
        case CoreOpKind::Abs: return xnn_define_abs(s, in(0), out, 0);
        case CoreOpKind::SquareRoot: return xnn_define_square_root(s, in(0), out, 0);
        case CoreOpKind::Softmax: return xnn_define_softmax(s, in(0), out, 0);
        case CoreOpKind::Pad:
            // before and after hold one padding amount per dimension of the input.
            return xnn_define_static_constant_pad(s, op.before.data(), op.after.data(), op.padValue, in(0), out, 0);
        case CoreOpKind::Resize: {
            // AlignCorners maps to XNN_FLAG_ALIGN_CORNERS and Asymmetric to the TensorFlow legacy
            // flag; any other mode passes no flag.
            const std::uint32_t flags = op.coordinates == ResizeCoordinates::AlignCorners ? XNN_FLAG_ALIGN_CORNERS
                                        : op.coordinates == ResizeCoordinates::Asymmetric
                                            ? XNN_FLAG_TENSORFLOW_LEGACY_MODE
                                            : 0;
            // Indices 1 and 2 of the output dims are taken as height and width, which holds for
            // NHWC tensors.
            return xnn_define_static_resize_bilinear_2d(s, outDims.at(1), outDims.at(2), in(0), out, flags);
        }
        case CoreOpKind::Reshape: return xnn_define_static_reshape(s, outDims.size(), outDims.data(), in(0), out, 0);
        }
        return xnn_status_unsupported_parameter;
    }
};

}  // namespace

// An empty string means XNNPACK started; otherwise the text gives the reason. It shares
// initialise, so asking does not start XNNPACK twice.
std::string coreRuntimeUnavailable() {
    const xnn_status status = initialise();
    return status == xnn_status_success ? std::string() : std::string("XNNPACK cannot start: ") + statusText(status);
}

const char* coreRuntimeName() { return "XNNPACK"; }

// The constructor throws EngineError whenever XNNPACK refuses a step, so no half-built runtime is
// returned.
std::unique_ptr<CoreRuntime> buildCoreRuntime(const CorePlan& plan) { return std::make_unique<XnnpackRuntime>(plan); }

}  // namespace senzo::inference::detail
