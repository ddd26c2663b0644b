#pragma once
// Engine adapter shared by the model libraries: reads a network from an ONNX description in
// protobuf text form whose initializers point into a separate weights blob, and runs it with one
// inference thread on the back end chosen for it when a request is made: XNNPACK where it takes
// the network (the convolutional core at least, with a small decoding tail left to OpenCV),
// OpenCV dnn otherwise. SENZO_INFERENCE_ENGINE=auto|xnnpack|opencv overrides the choice.

#include <opencv2/core.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace senzo::inference {

// Everything the engine reports goes out as this type (parse errors, bad blobs, back end errors).
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the caller lays out the input buffer it writes; the adapter converts to what the back end
// takes. AsBackEnd: as the back end reads it (InferRequest::layout() tells which), so that
// nothing is converted.
enum class InputLayout { NHWC, Planar, AsBackEnd };

// Which back end runs a network. Auto: XNNPACK when it starts and takes the network (a split
// with an OpenCV tail only while the tail is a small share of the work), otherwise OpenCV.
// Xnnpack: XNNPACK for whatever it takes, however small. OpenCv: OpenCV only.
enum class Backend { Auto, Xnnpack, OpenCv };

// The back end SENZO_INFERENCE_ENGINE asks for ("auto", "xnnpack" or "opencv"); Auto when unset
// or unknown (an unknown value is reported once on standard error).
Backend requestedBackend();

namespace detail {
struct ParsedModel;
class Executor;
}  // namespace detail

struct PortInfo {
    std::string name;
    std::vector<int> dims;  // as the description declares them (N, C, H, W for images)
};

class Network {
public:
    // Parses the description and fills every external initializer from `weights` (offset and
    // length checked against its size). The weights buffer may be freed afterwards; the network
    // is loaded onto its back end when a request is made.
    static std::shared_ptr<Network> read(const std::string& description, const std::uint8_t* weights,
                                         std::size_t weightsSize);

    // Graph inputs that are not initializers, in declaration order.
    const std::vector<PortInfo>& inputs() const { return inputs_; }
    // Graph outputs in byte-wise ascending order of their names.
    const std::vector<PortInfo>& outputs() const { return outputs_; }

    // Every input takes batches of n images, whatever batch (fixed or open) the description has.
    void setBatchSize(int n);

    // Multiply-adds of the convolutions one run on the first input computes (those whose results
    // reach an output): what a benchmark sets against the processor's multiply-add rate.
    double multiplyAdds() const;

private:
    friend class InferRequest;
    Network() = default;
    std::shared_ptr<const detail::ParsedModel> model_;
    std::vector<PortInfo> inputs_;
    std::vector<PortInfo> outputs_;
};

// One inference request on a network: an input buffer written in place, then infer(), then the
// outputs by name. Making it loads the network onto its back end, which is reported once per
// process on standard error. Not for concurrent use.
class InferRequest {
public:
    InferRequest(std::shared_ptr<Network> network, const std::string& inputName, InputLayout layout,
                 Backend backend = requestedBackend());
    ~InferRequest();

    // The input buffer, N*C*H*W floats, in layout().
    float* input() { return input_; }
    // NHWC or Planar: as given at construction, or the back end's for AsBackEnd.
    InputLayout layout() const { return layout_; }
    int inputChannels() const { return channels_; }
    int inputHeight() const { return height_; }
    int inputWidth() const { return width_; }

    void infer();

    // What runs the network: "OpenCV", "XNNPACK" or "XNNPACK + OpenCV".
    const std::string& runsOn() const { return runsOn_; }

    // An output as the network produced it (planar, dims as reported).
    const cv::Mat& output(const std::string& name) const;
    // A 4-D output (N = 1) split into its C maps of H x W floats.
    std::vector<cv::Mat> channels(const std::string& name) const;

private:
    InputLayout layout_;
    int channels_ = 0, height_ = 0, width_ = 0;
    std::unique_ptr<detail::Executor> executor_;
    std::string runsOn_;
    std::vector<float> callerInput_;  // when the back end reads another layout than the caller writes
    float* input_ = nullptr;
    std::vector<std::string> outputNames_;
    std::vector<cv::Mat> results_;
};

}  // namespace senzo::inference

namespace senzo::inference {

// Reads a weights file whole, in blocks of 16 bytes, until end of file or until the stream fails;
// every byte a block delivered is kept. False when it is no regular file or cannot be opened.
bool readWeightsFile(const std::string& path, std::vector<std::uint8_t>& bytes);

// Processor time in milliseconds (the libraries' timing lines).
double processorMilliseconds();

}  // namespace senzo::inference

namespace senzo::inference {

// The loading steps the pose and head-pose libraries share: the first input written in NHWC, the
// output count checked, the request made (a failure there is printed and the work goes on without
// a network, so the next step raises) and run once; then "Loading model to the device success".
struct CpuModel {
    std::unique_ptr<InferRequest> request;
    std::string inputName;
    std::vector<PortInfo> outputs;  // name order
};

struct CpuModelOptions {
    std::size_t outputCount = 1;
    const char* outputCountError = "";  // text of the std::logic_error for another count
    bool printOutputCount = false;      // print "outputInfo_size::<n>" before raising
    bool reportOtherErrors = false;     // print a line for non-standard errors of the request step
    bool batchOfOne = false;            // run single images whatever batch the description declares
    int inputSide = 0;                  // the caller writes 3 x side x side; another input is refused
};

CpuModel loadCpuModel(const std::string& description, const std::uint8_t* weights, std::size_t weightsSize,
                      const CpuModelOptions& options);

// One run on an input of side x side x 3 where every value is 128, then every output read.
void warmUp(CpuModel& model, int side);

}  // namespace senzo::inference
