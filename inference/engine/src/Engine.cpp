/*
 * Reads a network description in protobuf text form, copies each initializer's and tensor
 * attribute's external bytes out of the caller's weights blob into the tensor itself, and refuses
 * graphs that still point outside or carry tensor lists or subgraphs. A Network keeps the parsed
 * model and its caller-fed inputs and its outputs, sorted by name. An InferRequest hands the model
 * to loadNetwork, which picks an executor; the caller then either writes straight into the
 * executor's input or into a buffer of the request's own that infer converts between interleaved
 * and planar channels. loadCpuModel chains these steps, checks output count and input size, and
 * runs one inference before returning.
 */
#include "inference/Engine.h"

#include "CorePlan.h"
#include "Executors.h"
#include "platform/LogText.h"

#include <google/protobuf/text_format.h>
#include <onnx/onnx_pb.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

namespace senzo::inference {

namespace detail {
// Owned by a Network through model_; multiplyAdds and InferRequest read the graph from it.
struct ParsedModel {
    onnx::ModelProto model;
};
}  // namespace detail

namespace {

// Each distinct line once per process: a network loaded again, or by another handle, says
// nothing new. A line may carry outside text (a variable's value), so it is shown cleaned.
void reportOnce(const std::string& line) {
    // Function-local statics: one set for the whole process, and the mutex keeps concurrent
    // callers from racing on the insert or printing one line twice.
    static std::mutex mutex;
    static std::set<std::string> said;
    std::lock_guard<std::mutex> lock(mutex);
    // insert reports true in second only the first time a line is seen, so each distinct line is
    // printed once.
    if (said.insert(line).second) std::fprintf(stderr, "%s\n", platform::shownText(line).c_str());
}

// Bytes per element of the ONNX types accepted here; any other type gives 0, which fillFromBlob
// refuses. A FLOAT tensor of dims (64, 3, 3, 3) thus expects 4 × 1728 = 6912 bytes.
std::size_t elementSize(int dataType) {
    switch (dataType) {
    case onnx::TensorProto::FLOAT:
    case onnx::TensorProto::INT32: return 4;
    case onnx::TensorProto::INT64:
    case onnx::TensorProto::DOUBLE: return 8;
    case onnx::TensorProto::UINT8:
    case onnx::TensorProto::INT8:
    case onnx::TensorProto::BOOL: return 1;
    case onnx::TensorProto::FLOAT16: return 2;
    default: return 0;
    }
}

// Plain decimal digits only, at most 19 of them, so stoull cannot overflow: nineteen nines is
// about 1e19, below 2^64 of about 1.8e19. Signs, spaces and empty text are refused instead of
// being read in part.
std::uint64_t parseNumber(const std::string& text, const std::string& what) {
    if (text.empty() || text.size() > 19 || !std::all_of(text.begin(), text.end(), ::isdigit))
        throw EngineError("bad external data " + what + ": '" + text + "'");
    return std::stoull(text);
}

// Moves the bytes an initializer points at from the blob into the tensor itself.
void fillFromBlob(onnx::TensorProto& tensor, const std::uint8_t* weights, std::size_t size) {
    // A tensor marked neither EXTERNAL nor carrying external entries already holds its data and is
    // left as it is.
    if (tensor.data_location() != onnx::TensorProto::EXTERNAL && tensor.external_data_size() == 0) return;
    std::uint64_t offset = 0, length = 0;
    bool haveLength = false;
    // Keys other than offset and length, a file location among them, are ignored: every byte comes
    // from the one blob. A repeated key keeps its last value.
    for (const auto& entry : tensor.external_data()) {
        if (entry.key() == "offset")
            offset = parseNumber(entry.value(), "offset");
        else if (entry.key() == "length") {
            length = parseNumber(entry.value(), "length");
            haveLength = true;
        }
    }
    // Expected bytes are the element size times the product of the dims; a tensor without dims
    // counts as one element.
    std::uint64_t expected = elementSize(tensor.data_type());
    for (auto d : tensor.dims()) {
        if (d < 0) throw EngineError("negative dimension in initializer " + tensor.name());
        expected *= static_cast<std::uint64_t>(d);
    }
    // Without a length entry the tensor is taken to fill its whole expected size.
    if (!haveLength) length = expected;
    // An unknown type gives an expected count of 0, which is refused here even when the stated
    // length is also 0.
    if (elementSize(tensor.data_type()) == 0 || length != expected)
        throw EngineError("initializer " + tensor.name() + " has the wrong byte count");
    // Written as length > size - offset so the sum cannot wrap; the first test keeps size - offset
    // from underflowing. With size 100, offset 96 and length 8, 8 > 4 refuses it.
    if (offset > size || length > size - offset)
        throw EngineError("initializer " + tensor.name() + " lies outside the weights");
    // The bytes are copied into raw_data, then the external entries and location are reset so
    // stillExternal reports false afterwards.
    tensor.set_raw_data(weights + offset, length);
    tensor.clear_external_data();
    tensor.set_data_location(onnx::TensorProto::DEFAULT);
}

bool stillExternal(const onnx::TensorProto& t) {
    return t.data_location() == onnx::TensorProto::EXTERNAL || t.external_data_size() > 0;
}

// Unknown or symbolic dims become -1; a value that is not a tensor gives an empty list.
std::vector<int> dimsOf(const onnx::ValueInfoProto& info) {
    std::vector<int> dims;
    if (info.type().has_tensor_type())
        for (const auto& d : info.type().tensor_type().shape().dim())
            dims.push_back(d.has_dim_value() ? static_cast<int>(d.dim_value()) : -1);
    return dims;
}

}  // namespace

// Read case-insensitively; any value other than auto, xnnpack or opencv is reported once and falls
// back to Auto.
Backend requestedBackend() {
    const char* value = std::getenv("SENZO_INFERENCE_ENGINE");
    std::string text = value ? value : "";
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "xnnpack") return Backend::Xnnpack;
    if (text == "opencv") return Backend::OpenCv;
    if (!text.empty() && text != "auto")
        reportOnce("inference: SENZO_INFERENCE_ENGINE=" + std::string(value) +
                   " is not auto, xnnpack or opencv; choosing automatically");
    return Backend::Auto;
}

std::shared_ptr<Network> Network::read(const std::string& description, const std::uint8_t* weights,
                                       std::size_t weightsSize) {
    auto parsed = std::make_shared<detail::ParsedModel>();
    onnx::ModelProto& model = parsed->model;
    if (!google::protobuf::TextFormat::ParseFromString(description, &model))
        throw EngineError("cannot parse the network description");
    auto* graph = model.mutable_graph();
    for (auto& tensor : *graph->mutable_initializer()) fillFromBlob(tensor, weights, weightsSize);
    for (auto& node : *graph->mutable_node())
        for (auto& attr : *node.mutable_attribute())
            if (attr.has_t()) fillFromBlob(*attr.mutable_t(), weights, weightsSize);

    // OpenCV dies on tensors that still refer to outside files; nothing external may pass.
    for (const auto& tensor : graph->initializer())
        if (stillExternal(tensor)) throw EngineError("external data left in " + tensor.name());
    // Tensor lists and subgraph attributes are refused whether or not they are external: only
    // single tensors were filled above.
    for (const auto& node : graph->node())
        for (const auto& attr : node.attribute())
            if ((attr.has_t() && stillExternal(attr.t())) || attr.tensors_size() > 0 || attr.has_g() ||
                attr.graphs_size() > 0)
                throw EngineError("unsupported attribute in node " + node.name());

    std::shared_ptr<Network> network(new Network);
    std::set<std::string> initializerNames;
    for (const auto& tensor : graph->initializer()) initializerNames.insert(tensor.name());
    // A graph input that is also an initializer is a weight, not something the caller feeds.
    for (const auto& in : graph->input())
        if (!initializerNames.count(in.name())) network->inputs_.push_back({in.name(), dimsOf(in)});
    for (const auto& out : graph->output()) network->outputs_.push_back({out.name(), dimsOf(out)});
    // Sorting by name fixes the order InferRequest keeps its output names in, and so the order of
    // its results.
    std::sort(network->outputs_.begin(), network->outputs_.end(),
              [](const PortInfo& a, const PortInfo& b) { return a.name < b.name; });
    if (network->inputs_.empty() || network->outputs_.empty()) throw EngineError("network without inputs or outputs");

    network->model_ = std::move(parsed);
    return network;
}

// Only the first dim changes; inputs of unknown rank are left as they are.
void Network::setBatchSize(int n) {
    for (auto& in : inputs_)
        if (!in.dims.empty()) in.dims[0] = n;
}

double Network::multiplyAdds() const {
    const PortInfo& input = inputs_.front();
    detail::Dims dims;
    // planCore needs concrete dims, so unknown or zero dims count as 1: (-1, 3, -1, -1) is planned
    // as (1, 3, 1, 1).
    for (int d : input.dims) dims.push_back(d > 0 ? static_cast<std::size_t>(d) : 1);
    return detail::planCore(model_->model, input.name, dims).multiplyAdds();
}

InferRequest::InferRequest(std::shared_ptr<Network> network, const std::string& inputName, InputLayout layout,
                           Backend backend)
    : layout_(layout) {
    // The request keeps only what it loaded: the parsed description goes with the network.
    const auto& inputs = network->inputs();
    auto it = std::find_if(inputs.begin(), inputs.end(), [&](const PortInfo& p) { return p.name == inputName; });
    if (it == inputs.end()) throw EngineError("no input named " + inputName);
    // Only a batch of one with positive channels, height and width is accepted; that is what the
    // single buffer sizes below rely on.
    if (it->dims.size() != 4 || it->dims[0] != 1 || it->dims[1] <= 0 || it->dims[2] <= 0 || it->dims[3] <= 0)
        throw EngineError("input " + inputName + " is not a 1 x C x H x W image");
    channels_ = it->dims[1];
    height_ = it->dims[2];
    width_ = it->dims[3];
    for (const auto& out : network->outputs()) outputNames_.push_back(out.name);

    detail::LoadedNetwork loaded = detail::loadNetwork(network->model_->model, *it, outputNames_, backend);
    reportOnce(loaded.report);
    executor_ = std::move(loaded.executor);
    runsOn_ = loaded.runsOn;
    // AsBackEnd resolves to whatever the chosen executor takes, so no conversion is ever needed
    // for it.
    if (layout_ == InputLayout::AsBackEnd) layout_ = executor_->layout();
    const std::size_t size = static_cast<std::size_t>(channels_) * height_ * width_;
    // With matching layouts the caller writes straight into the executor's buffer; otherwise into
    // the request's own buffer, converted at each infer. Both start zero-filled.
    if (executor_->layout() == layout_) {
        input_ = executor_->input();
        std::fill(input_, input_ + size, 0.f);
    } else {
        callerInput_.assign(size, 0.f);
        input_ = callerInput_.data();
    }
}

InferRequest::~InferRequest() = default;

void InferRequest::infer() {
    // input_ differs from the executor's input only when the constructor gave the request a buffer
    // of its own.
    if (input_ != executor_->input()) {
        // Between interleaved H x W x C and C planes of H x W.
        float* target = executor_->input();
        // Each plane is a header over one of C planar slices, in the caller's buffer for a Planar
        // caller and in the executor's otherwise; with C = 3 and H = W = 2 the planes start at
        // floats 0, 4 and 8.
        std::vector<cv::Mat> planes;
        for (int c = 0; c < channels_; ++c)
            planes.emplace_back(
                height_, width_, CV_32F,
                (layout_ == InputLayout::Planar ? input_ : target) + static_cast<std::size_t>(c) * height_ * width_);
        const int interleaved = CV_MAKETYPE(CV_32F, channels_);
        // An NHWC caller's interleaved pixels are split into the executor's planes; a Planar
        // caller's planes are merged into the executor's interleaved buffer.
        if (layout_ == InputLayout::NHWC) {
            cv::split(cv::Mat(height_, width_, interleaved, input_), planes);
        } else {
            cv::Mat out(height_, width_, interleaved, target);
            cv::merge(planes, out);
        }
    }
    executor_->run(results_);
    if (results_.size() != outputNames_.size()) throw EngineError("inference gave the wrong number of outputs");
}

// results_ holds outputs in the order of outputNames_, so a linear search by name finds the
// matching Mat; the reference stays tied to the results of the last infer.
const cv::Mat& InferRequest::output(const std::string& name) const {
    for (std::size_t i = 0; i < outputNames_.size() && i < results_.size(); ++i)
        if (outputNames_[i] == name) return results_[i];
    throw EngineError("no output named " + name);
}

// Only the first image of the batch is read; each map is cloned, so it stays valid after the next
// infer.
std::vector<cv::Mat> InferRequest::channels(const std::string& name) const {
    const cv::Mat& out = output(name);
    if (out.dims != 4 || out.size[0] != 1 || out.type() != CV_32F)
        throw EngineError("output " + name + " is not a 1 x C x H x W float map");
    std::vector<cv::Mat> maps;
    const int h = out.size[2], w = out.size[3];
    for (int c = 0; c < out.size[1]; ++c)
        maps.push_back(
            cv::Mat(h, w, CV_32F, const_cast<float*>(out.ptr<float>()) + static_cast<std::size_t>(c) * h * w).clone());
    return maps;
}

}  // namespace senzo::inference

#include <ctime>
#include <filesystem>
#include <fstream>

namespace senzo::inference {

bool readWeightsFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    // A folder or a device (/dev/null) opens like a file but holds no weights.
    std::error_code error;
    // Only regular files are read; a folder, a device or a path that cannot be examined yields
    // false and empty bytes.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) return false;
    char block[16];
    // Reads 16 bytes at a time until the stream stops; gcount picks up the short final block.
    while (in) {
        in.read(block, sizeof block);
        const std::streamsize got = in.gcount();
        if (got > 0) bytes.insert(bytes.end(), block, block + got);
    }
    return true;
}

// Processor time consumed by the process in milliseconds, from std::clock; not wall-clock time.
double processorMilliseconds() { return static_cast<double>(std::clock()) * 1000.0 / CLOCKS_PER_SEC; }

}  // namespace senzo::inference

#include <iostream>

namespace senzo::inference {

CpuModel loadCpuModel(const std::string& description, const std::uint8_t* weights, std::size_t weightsSize,
                      const CpuModelOptions& options) {
    CpuModel model;
    std::shared_ptr<Network> network = Network::read(description, weights, weightsSize);
    if (options.batchOfOne) network->setBatchSize(1);
    model.inputName = network->inputs().front().name;
    // A wrong output count raises the caller's own message as a logic_error, first printing the
    // count when asked.
    if (network->outputs().size() != options.outputCount) {
        if (options.printOutputCount) std::cout << "outputInfo_size::" << network->outputs().size() << std::endl;
        throw std::logic_error(options.outputCountError);
    }
    model.outputs = network->outputs();
    // Errors while loading are printed rather than passed on; other exceptions are rethrown unless
    // reportOtherErrors is set. Either way a missing request ends in the EngineError below.
    try {
        model.request = std::make_unique<InferRequest>(network, model.inputName, InputLayout::NHWC);
    } catch (const std::exception& e) {
        std::cout << e.what() << std::endl;
    } catch (...) {
        if (!options.reportOtherErrors) throw;
        std::cout << "Unknown/internal exception happened." << std::endl;
    }
    if (!model.request) throw EngineError("the network was not loaded onto the device");
    // The caller writes its image straight into the input buffer: any other size would overrun it.
    if (options.inputSide > 0 &&
        (model.request->inputChannels() != 3 || model.request->inputHeight() != options.inputSide ||
         model.request->inputWidth() != options.inputSide))
        throw EngineError("the network does not take 3 x " + std::to_string(options.inputSide) + " x " +
                          std::to_string(options.inputSide) + " images");
    // One inference on the zero-filled input, so a network that fails to run is found at load
    // time.
    model.request->infer();
    std::cout << "Loading model to the device success" << std::endl;
    return model;
}

// Assumes a 3-channel side × side interleaved input: every channel is set to 128, the network is
// run and each output is looked up, which throws when one is missing.
void warmUp(CpuModel& model, int side) {
    cv::Mat in(side, side, CV_32FC3, model.request->input());
    in.setTo(cv::Scalar::all(128.0));
    model.request->infer();
    for (const auto& out : model.outputs) (void)model.request->output(out.name);
}

}  // namespace senzo::inference
