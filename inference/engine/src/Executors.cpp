/*
 * Builds the executor that runs a loaded network: either OpenCV's dnn over the whole graph with a
 * planar input, or a core runtime over a lowered CorePlan followed, when nodes remain, by OpenCV
 * running a graph cut down to those nodes. A core run resizes the caller's picture into the core
 * input when the plan asks for it, runs the core, converts each hand-over tensor to graph layout
 * for the tail, runs the tail, then takes each requested output from the core or the tail.
 * loadNetwork chooses between the two and writes the log line.
 */
#include "Executors.h"

#include "CorePlan.h"
#include "CoreRuntime.h"

#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>

namespace senzo::inference::detail {
namespace {

// A split is worth it while the part left to OpenCV does at most this share of the work: past
// that, the hand-over and OpenCV's slower kernels eat the gain.
constexpr double kMaxTailShare = 0.1;

// The model is serialised and read back by OpenCV from memory; its exceptions become EngineError.
cv::dnn::Net readOpenCv(const onnx::ModelProto& model) {
    std::string bytes;
    if (!model.SerializeToString(&bytes)) throw EngineError("cannot serialise the network");
    cv::dnn::Net net;
    try {
        net = cv::dnn::readNetFromONNX(bytes.data(), bytes.size());
        net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    } catch (const cv::Exception& e) {
        throw EngineError(std::string("cannot load the network: ") + e.what());
    }
    if (net.empty()) throw EngineError("the network is empty");
    return net;
}

// The thread count is set again on each forward, and a result count that differs from the names
// asked for is an error.
void forward(cv::dnn::Net& net, const std::vector<std::string>& names, std::vector<cv::Mat>& results) {
    try {
        // One inference thread, as every model library asks.
        cv::setNumThreads(1);
        results.clear();
        net.forward(results, names);
    } catch (const cv::Exception& e) {
        throw EngineError(std::string("inference failed: ") + e.what());
    }
    if (results.size() != names.size()) throw EngineError("inference gave the wrong number of outputs");
}

class OpenCvExecutor final : public Executor {
public:
    OpenCvExecutor(const onnx::ModelProto& model, const PortInfo& input, const std::vector<std::string>& outputs)
        : net_(readOpenCv(model)), inputName_(input.name), outputs_(outputs) {
        // input.dims are the graph's (N, C, H, W), so the buffer is planar; InferRequest has
        // already checked they are positive.
        planar_.create(static_cast<int>(input.dims.size()), input.dims.data(), CV_32F);
        planar_.setTo(0);
    }

    InputLayout layout() const override { return InputLayout::Planar; }
    float* input() override { return planar_.ptr<float>(); }

    void run(std::vector<cv::Mat>& outputs) override {
        try {
            // planar_ is reused: the caller refills it in place and it is set as input again on
            // each run.
            net_.setInput(planar_, inputName_);
        } catch (const cv::Exception& e) {
            throw EngineError(std::string("inference failed: ") + e.what());
        }
        forward(net_, outputs_, outputs);
    }

private:
    cv::dnn::Net net_;
    std::string inputName_;
    std::vector<std::string> outputs_;
    cv::Mat planar_;
};

// A core tensor (memory order) as the graph lays it out.
void toGraphLayout(const float* data, const Dims& dims, cv::Mat& out) {
    // cv::Mat needs at least two dims, so lower ranks get leading 1s: dims (5) becomes a 1 × 5
    // matrix.
    std::vector<int> sizes(dims.begin(), dims.end());
    while (sizes.size() < 2) sizes.insert(sizes.begin(), 1);
    out.create(static_cast<int>(sizes.size()), sizes.data(), CV_32F);
    float* dst = out.ptr<float>();
    // dims are in graph order (N, C, H, W). With one channel or a single pixel, channels-last and
    // channels-first share one memory order, so a plain copy serves. For (1, 3, 2, 2) the core's 4
    // × 3 matrix is transposed into 3 × 4.
    if (dims.size() == 4 && dims[1] > 1 && dims[2] * dims[3] > 1) {
        // Per image an HW x C matrix into C x HW (OpenCV's blocked transpose).
        const int C = static_cast<int>(dims[1]), HW = static_cast<int>(dims[2] * dims[3]);
        for (std::size_t n = 0; n < dims[0]; ++n) {
            cv::Mat planes(C, HW, CV_32F, dst + n * C * HW);
            cv::transpose(cv::Mat(HW, C, CV_32F, const_cast<float*>(data) + n * C * HW), planes);
        }
    } else {
        std::memcpy(dst, data, out.total() * sizeof(float));
    }
}

// The network's graph cut down to the nodes left to the tail, fed by what the core hands over.
onnx::ModelProto tailModel(const onnx::ModelProto& model, const CorePlan& plan) {
    // Keeps the source's IR version, opsets and producer; copies only the tail nodes, in plan
    // order, and only the initializers they read. Inputs are the hand-over tensors, plus the
    // network input when the tail reads it, each declared float with concrete dims; outputs keep
    // the graph's own value info.
    onnx::ModelProto tail;
    tail.set_ir_version(model.ir_version());
    *tail.mutable_opset_import() = model.opset_import();
    tail.set_producer_name(model.producer_name());
    const auto& graph = model.graph();
    auto* g = tail.mutable_graph();
    g->set_name(graph.name() + "_tail");
    std::set<std::string> read;
    for (int index : plan.tailNodes) {
        *g->add_node() = graph.node(index);
        read.insert(graph.node(index).input().begin(), graph.node(index).input().end());
    }
    for (const auto& t : graph.initializer())
        if (read.count(t.name())) *g->add_initializer() = t;
    auto addInput = [&](const std::string& name, const Dims& dims) {
        auto* in = g->add_input();
        in->set_name(name);
        auto* type = in->mutable_type()->mutable_tensor_type();
        type->set_elem_type(onnx::TensorProto::FLOAT);
        for (std::size_t d : dims) type->mutable_shape()->add_dim()->set_dim_value(static_cast<std::int64_t>(d));
    };
    for (const CorePort& port : plan.handover) addInput(port.name, port.dims);
    if (plan.tailReadsInput) addInput(plan.inputName, plan.inputDims);
    for (const auto& name : plan.tailOutputs)
        for (const auto& o : graph.output())
            if (o.name() == name) *g->add_output() = o;
    return tail;
}

class CoreExecutor final : public Executor {
public:
    // buildCoreRuntime throws EngineError when the runtime refuses the plan; loadNetwork catches
    // it and falls back to OpenCV.
    CoreExecutor(const onnx::ModelProto& model, const CorePlan& plan, const std::vector<std::string>& outputs)
        : runtime_(buildCoreRuntime(plan)), handover_(plan.handover), tailOutputs_(plan.tailOutputs) {
        // picture_ takes the graph's (N, C, H, W) as N, H, W, C; resized_ takes H and W from
        // resizedInput, which is in memory order (N, H, W, C).
        if (!plan.resizedInput.empty()) {
            // The caller's picture (N, H, W, C), resized into the core's input.
            const Dims& from = plan.inputDims;
            picture_ = {static_cast<int>(from[0]), static_cast<int>(from[2]), static_cast<int>(from[3]),
                        static_cast<int>(from[1])};
            resized_ = {static_cast<int>(plan.resizedInput[1]), static_cast<int>(plan.resizedInput[2])};
            callerInput_.assign(from[0] * from[1] * from[2] * from[3], 0.f);
        }
        if (plan.tailReadsInput) input_ = CorePort{plan.inputName, plan.input, plan.inputDims};
        if (!plan.complete()) tail_ = readOpenCv(tailModel(model, plan));
        // Each requested output is found among the core's ports or the tail's outputs; run prefers
        // the core when both name it, and a name in neither is an error.
        for (const auto& name : outputs) {
            Source s;
            for (std::size_t i = 0; i < plan.outputs.size(); ++i)
                if (plan.outputs[i].name == name) s.core = plan.outputs[i];
            for (std::size_t i = 0; i < tailOutputs_.size(); ++i)
                if (tailOutputs_[i] == name) s.tail = static_cast<int>(i);
            if (s.core.value < 0 && s.tail < 0) throw EngineError("no output named " + name);
            sources_.push_back(s);
        }
        handed_.resize(handover_.size());
    }

    InputLayout layout() const override { return InputLayout::NHWC; }
    // When OpenCV resizes the input, the caller writes the full-size picture into callerInput_;
    // otherwise straight into the runtime's input.
    float* input() override { return callerInput_.empty() ? runtime_->input() : callerInput_.data(); }

    void run(std::vector<cv::Mat>& outputs) override {
        // Order matters: the resize fills the core input, the core computes the hand-over, and
        // only then can the tail run.
        if (!callerInput_.empty()) resizeInput();
        runtime_->run();
        if (tail_) {
            try {
                for (std::size_t i = 0; i < handover_.size(); ++i) {
                    toGraphLayout(runtime_->value(handover_[i].value), handover_[i].dims, handed_[i]);
                    tail_->setInput(handed_[i], handover_[i].name);
                }
                if (!input_.name.empty()) {
                    toGraphLayout(runtime_->input(), input_.dims, planarInput_);
                    tail_->setInput(planarInput_, input_.name);
                }
            } catch (const cv::Exception& e) {
                throw EngineError(std::string("inference failed: ") + e.what());
            }
            forward(*tail_, tailOutputs_, tailResults_);
        }
        // Outputs come in the order of the names given to the constructor.
        outputs.resize(sources_.size());
        for (std::size_t i = 0; i < sources_.size(); ++i) {
            const Source& s = sources_[i];
            if (s.core.value >= 0)
                toGraphLayout(runtime_->value(s.core.value), s.core.dims, outputs[i]);
            else
                outputs[i] = tailResults_[static_cast<std::size_t>(s.tail)];
        }
    }

private:
    struct Source {
        CorePort core;
        int tail = -1;
    };

    // Bilinear with half-pixel centres and the edges repeated, as the graph's resize.
    void resizeInput() {
        // One resize per image: with N = 2, the second image starts `from` floats into the picture
        // and `to` floats into the core input.
        const int type = CV_32FC(picture_[3]);
        const std::size_t from = static_cast<std::size_t>(picture_[1]) * picture_[2] * picture_[3];
        const std::size_t to = static_cast<std::size_t>(resized_[0]) * resized_[1] * picture_[3];
        try {
            for (int n = 0; n < picture_[0]; ++n) {
                cv::Mat target(resized_[0], resized_[1], type, runtime_->input() + n * to);
                cv::resize(cv::Mat(picture_[1], picture_[2], type, callerInput_.data() + n * from), target,
                           target.size(), 0, 0, cv::INTER_LINEAR);
            }
        } catch (const cv::Exception& e) {
            throw EngineError(std::string("inference failed: ") + e.what());
        }
    }

    std::unique_ptr<CoreRuntime> runtime_;
    std::vector<float> callerInput_;  // the picture before its resize, when OpenCV resizes it
    std::array<int, 4> picture_{};    // its N, H, W, C
    std::array<int, 2> resized_{};    // the core input's H, W
    std::optional<cv::dnn::Net> tail_;
    std::vector<CorePort> handover_;
    CorePort input_;  // when the tail reads the network input too
    std::vector<std::string> tailOutputs_;
    std::vector<Source> sources_;
    std::vector<cv::Mat> handed_, tailResults_;
    cv::Mat planarInput_;
};

std::string percent(double share) {
    // Shares below 0.001 read "under 0.1 %"; others get one decimal, so 0.0456 gives "4.6 %".
    if (share < 0.001) return "under 0.1 %";
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << share * 100 << " %";
    return out.str();
}

std::string operators(std::size_t n) { return std::to_string(n) + (n == 1 ? " operator" : " operators"); }

}  // namespace

// Falls back to OpenCV, with the reason in the report, when OpenCV is asked for, the runtime is
// unavailable, the plan takes nothing, the CoreExecutor cannot be built, or under Auto when the
// tail's share passes kMaxTailShare. An explicit Xnnpack request skips that share test: a tail
// share of 0.25 switches only Auto to OpenCV, reported as "25.0 % of the work would stay on
// OpenCV".
LoadedNetwork loadNetwork(const onnx::ModelProto& model, const PortInfo& input, const std::vector<std::string>& outputs,
                          Backend requested) {
    // One inference thread, OpenCV's part included whatever runs the network: the resize ahead of
    // the core and the libraries' own picture work would otherwise spread over OpenCV's pool.
    cv::setNumThreads(1);
    const std::string prefix = "inference: network \"" + model.graph().name() + "\" runs on ";
    auto onOpenCv = [&](const std::string& why) {
        LoadedNetwork loaded;
        loaded.executor = std::make_unique<OpenCvExecutor>(model, input, outputs);
        loaded.runsOn = "OpenCV";
        loaded.report = prefix + "OpenCV (" + why + ")";
        return loaded;
    };
    if (requested == Backend::OpenCv) return onOpenCv("as asked");
    const std::string unavailable = coreRuntimeUnavailable();
    if (!unavailable.empty()) return onOpenCv(unavailable);

    Dims dims;
    // InferRequest has already required positive dims, so the cast to unsigned cannot turn a -1
    // into a huge size.
    for (int d : input.dims) dims.push_back(static_cast<std::size_t>(d));
    const CorePlan plan = planCore(model, input.name, dims);
    const std::string runtime = coreRuntimeName();
    if (plan.empty()) return onOpenCv(runtime + " takes none of it; " + plan.firstRefusal);
    if (requested == Backend::Auto && plan.tailShare() > kMaxTailShare)
        return onOpenCv(percent(plan.tailShare()) + " of the work would stay on OpenCV; " + plan.firstRefusal);

    LoadedNetwork loaded;
    try {
        loaded.executor = std::make_unique<CoreExecutor>(model, plan, outputs);
    } catch (const EngineError& e) {
        return onOpenCv(e.what());
    }
    const std::string resize = plan.resizedInput.empty() ? "" : ", its input's resize through OpenCV";
    if (plan.complete()) {
        loaded.runsOn = runtime;
        loaded.report = prefix + runtime + " (all " + operators(plan.nodeCount) + resize + ")";
    } else {
        // The report counts core nodes as all nodes minus the tail's: 40 nodes with 3 left over
        // read "37 of 40 operators".
        const std::size_t tail = plan.tailNodes.size();
        loaded.runsOn = runtime + " + OpenCV";
        loaded.report = prefix + runtime + " (" + std::to_string(plan.nodeCount - tail) + " of " +
                        operators(plan.nodeCount) + resize + "), its tail on OpenCV (" + operators(tail) + ", " +
                        percent(plan.tailShare()) + " of the work, from " + plan.firstRefusal + ")";
    }
    return loaded;
}

}  // namespace senzo::inference::detail
