#include "inference/Engine.h"
#include "inference/testing/Networks.h"
#include "platform/LogText.h"
#include "platform/democamera/DemoFigureRender.h"
#include "testing/ForgingName.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>

using namespace senzo::inference;
namespace nets = senzo::inference::testing;

namespace {

std::shared_ptr<Network> readNetwork(const std::string& name) {
    const auto w = nets::weights(name);
    return Network::read(nets::description(name), w.data(), w.size());
}

std::shared_ptr<Network> readRealNetwork(const std::string& name) {
    const std::string base = std::string(SENZO_REALNETS_DIR) + "/" + name;
    const std::string blob = nets::readNetworkFile(base + ".bin");
    return Network::read(nets::readNetworkFile(base + ".onnxtxt"), reinterpret_cast<const std::uint8_t*>(blob.data()),
                         blob.size());
}

class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~EnvironmentValue() {
        if (old_.empty())
            ::unsetenv(name_);
        else
            ::setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Engine, ReportsTablesAndConvertsTheCallersLayout) {
    auto net = readNetwork("engine_echo");
    ASSERT_EQ(net->inputs().size(), 1u);
    EXPECT_EQ(net->inputs()[0].name, "x");
    EXPECT_EQ(net->inputs()[0].dims, (std::vector<int>{1, 3, 2, 4}));
    ASSERT_EQ(net->outputs().size(), 2u);
    EXPECT_EQ(net->outputs()[0].name, "a_relu");  // byte-wise name order, not graph order
    EXPECT_EQ(net->outputs()[1].name, "y");

    for (Backend backend : {Backend::OpenCv, Backend::Xnnpack})
        for (InputLayout layout : {InputLayout::NHWC, InputLayout::Planar, InputLayout::AsBackEnd}) {
            InferRequest request(net, "x", layout, backend);
            // As the back end reads it: OpenCV planes, XNNPACK interleaved.
            const InputLayout own =
                backend == Backend::Xnnpack && SENZO_WITH_XNNPACK ? InputLayout::NHWC : InputLayout::Planar;
            EXPECT_EQ(request.layout(), layout == InputLayout::AsBackEnd ? own : layout);
            float* in = request.input();
            for (int h = 0; h < 2; ++h)
                for (int w = 0; w < 4; ++w)
                    for (int c = 0; c < 3; ++c) {
                        const float v = h * 100.f + w * 10.f + c;
                        if (request.layout() == InputLayout::NHWC)
                            in[(h * 4 + w) * 3 + c] = v;
                        else
                            in[(c * 2 + h) * 4 + w] = v;
                    }
            request.infer();
            const auto maps = request.channels("y");
            ASSERT_EQ(maps.size(), 3u);
            for (int c = 0; c < 3; ++c)
                for (int h = 0; h < 2; ++h)
                    for (int w = 0; w < 4; ++w) EXPECT_EQ(maps[c].at<float>(h, w), h * 100.f + w * 10.f + c);
            EXPECT_THROW(request.output("missing"), EngineError);
        }
    EXPECT_THROW(InferRequest(net, "nope", InputLayout::NHWC), EngineError);
}

TEST(Engine, RefusesDescriptionsAndWeightsThatDoNotFit) {
    const std::string text = nets::description("headrix_clamp");
    auto w = nets::weights("headrix_clamp");
    ASSERT_NO_THROW(Network::read(text, w.data(), w.size()));
    // A blob too short for the initializers, no blob at all, a text that is not a network.
    EXPECT_THROW(Network::read(text, w.data(), w.size() - 1), EngineError);
    EXPECT_THROW(Network::read(text, nullptr, 0), EngineError);
    EXPECT_THROW(Network::read("graph { node { op_type: ", w.data(), w.size()), EngineError);
    // An offset that is not a plain number.
    std::string bad = text;
    const auto at = bad.find("value: \"0\"");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 10, "value: \"-16\"");
    EXPECT_THROW(Network::read(bad, w.data(), w.size()), EngineError);
}

TEST(Engine, ReadsWeightsFilesWhole) {
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(readWeightsFile("/nonexistent/model.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    const auto expected = nets::weights("ocumo_baked");  // not a multiple of 16 bytes long
    ASSERT_NE(expected.size() % 16, 0u);
    ASSERT_TRUE(readWeightsFile(nets::weightsPath("ocumo_baked"), bytes));
    EXPECT_EQ(bytes, expected);
}

// Convolutions count, the rest does not: engine_echo's 1 x 1 convolution of 3 channels over 2 x 4;
// engine_operators' two 3 x 3 convolutions to 8 channels over 8 x 8 (from 3, then from 8).
TEST(Engine, CountsTheMultiplyAddsOfOneRun) {
    EXPECT_EQ(readNetwork("engine_echo")->multiplyAdds(), 2 * 4 * 3 * 3);
    EXPECT_EQ(readNetwork("engine_operators")->multiplyAdds(), 8 * 8 * 8 * (3 * 9 + 8 * 9));
}

// OpenCV's work for a network (a resize ahead of XNNPACK, the libraries' picture steps) stays on
// the calling thread, also where no part of the network runs on OpenCV.
TEST(Engine, LoadingANetworkLeavesOpenCvOneThread) {
    cv::setNumThreads(4);
    InferRequest request(readNetwork("engine_echo"), "x", InputLayout::NHWC, Backend::Xnnpack);
    EXPECT_EQ(cv::getNumThreads(), 1);
}

TEST(Engine, TheEnvironmentChoosesTheBackEnd) {
    const struct {
        const char* value;
        Backend backend;
    } cases[] = {{"", Backend::Auto},           {"auto", Backend::Auto},     {"opencv", Backend::OpenCv},
                 {"XNNPACK", Backend::Xnnpack}, {"OpenCV", Backend::OpenCv}, {"cuda", Backend::Auto}};
    for (const auto& c : cases) {
        EnvironmentValue env("SENZO_INFERENCE_ENGINE", c.value);
        EXPECT_EQ(requestedBackend(), c.backend) << c.value;
    }
    EnvironmentValue env("SENZO_INFERENCE_ENGINE", "opencv");
    EXPECT_EQ(InferRequest(readNetwork("engine_echo"), "x", InputLayout::NHWC).runsOn(), "OpenCV");
}

// The variable's value is outside text: a line break in it would start a forged line. It is shown
// cleaned, on the one line that says it was not understood.
TEST(Engine, AnUnknownBackEndNameIsShownCleanOnOneLine) {
    EnvironmentValue env("SENZO_INFERENCE_ENGINE", senzo::testing::kForgingName.c_str());
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(requestedBackend(), Backend::Auto);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "inference: SENZO_INFERENCE_ENGINE=" + platform::shownText(senzo::testing::kForgingName) +
                        " is not auto, xnnpack or opencv; choosing automatically\n");
    EXPECT_FALSE(senzo::testing::showsForgery(said));
}

// An operator without an XNNPACK counterpart beside the convolution: left on auto the network runs
// on OpenCV (a quarter of its work would be left to a tail) and says so once, however often it is
// loaded; asked for XNNPACK it is split (the tail reading the network input too), with the same
// results.
TEST(Engine, AnOperatorXnnpackLacksKeepsTheNetworkOnOpenCvAndSaysSoOnce) {
    if (!SENZO_WITH_XNNPACK) GTEST_SKIP() << "built without XNNPACK";
    std::string text = nets::description("engine_echo");
    auto swap = [&](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    swap("op_type: \"Relu\"", "op_type: \"Elu\"");
    swap("name: \"engine_echo\"", "name: \"engine_echo_elu\"");
    const auto w = nets::weights("engine_echo");

    ::testing::internal::CaptureStderr();
    std::vector<std::unique_ptr<InferRequest>> requests;
    for (int i = 0; i < 2; ++i)
        requests.push_back(std::make_unique<InferRequest>(Network::read(text, w.data(), w.size()), "x",
                                                          InputLayout::NHWC, Backend::Auto));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(requests[0]->runsOn(), "OpenCV");
    EXPECT_EQ(occurrences(said, "engine_echo_elu"), 1u) << said;
    EXPECT_NE(said.find("runs on OpenCV"), std::string::npos) << said;
    EXPECT_NE(said.find("Elu"), std::string::npos) << said;

    InferRequest split(Network::read(text, w.data(), w.size()), "x", InputLayout::NHWC, Backend::Xnnpack);
    EXPECT_EQ(split.runsOn(), "XNNPACK + OpenCV");
    for (auto* r : {requests[0].get(), &split}) {
        for (int i = 0; i < 24; ++i) r->input()[i] = static_cast<float>(i % 7) - 3.f;
        r->infer();
    }
    for (const char* name : {"a_relu", "y"}) {
        const cv::Mat& a = split.output(name);
        const cv::Mat& b = requests[0]->output(name);
        ASSERT_EQ(a.total(), b.total());
        EXPECT_LT(cv::norm(a, b, cv::NORM_INF), 1e-6) << name;
    }
}

// Every shipped network (real, demo, baked-output, shaped), and one of the operator forms they do
// not use, on both back ends with the same input.
class EveryShippedNetwork : public ::testing::TestWithParam<const char*> {
protected:
    static bool real(const std::string& name) {
        return name.size() > 5 && name.compare(name.size() - 5, 5, "_real") == 0;
    }

    // An image for the network's input, written as its library writes it.
    static void fill(const std::string& name, InferRequest& request, InputLayout layout) {
        cv::Mat rgb;
        if (real(name)) {
            cv::cvtColor(cv::imread(std::string(SENZO_REALNETS_TEST_DATA) + "/portrait.jpg"), rgb, cv::COLOR_BGR2RGB);
        } else {
            const senzo::demofigure::Figure figure;
            rgb = senzo::demofigure::renderFigure(&figure);
        }
        ASSERT_FALSE(rgb.empty());
        const int h = request.inputHeight(), w = request.inputWidth();
        ASSERT_EQ(request.inputChannels(), 3);
        cv::Mat small, values;
        cv::resize(rgb, small, cv::Size(w, h), 0, 0, cv::INTER_AREA);
        if (name.rfind("torsoval", 0) == 0) {
            small.convertTo(values, CV_32FC3, 1.0 / 255);
            cv::subtract(values, cv::Scalar(0.408, 0.447, 0.470), values);
            cv::divide(values, cv::Scalar(0.289, 0.274, 0.278), values);
        } else if (name.rfind("headrix", 0) == 0) {
            small.convertTo(values, CV_32FC3);
        } else {
            small.convertTo(values, CV_32FC3, 1.0 / 255);
        }
        if (layout == InputLayout::NHWC) {
            values.copyTo(cv::Mat(h, w, CV_32FC3, request.input()));
            return;
        }
        std::vector<cv::Mat> planes;
        for (int c = 0; c < 3; ++c)
            planes.emplace_back(h, w, CV_32F, request.input() + static_cast<std::size_t>(c) * h * w);
        cv::split(values, planes);
    }
};

TEST_P(EveryShippedNetwork, BothBackEndsGiveTheSameOutputs) {
    const std::string name = GetParam();
    auto network = real(name) ? readRealNetwork(name) : readNetwork(name);
    network->setBatchSize(1);
    const std::string input = network->inputs().front().name;
    // Ocumo writes planes; the others interleave.
    const InputLayout layout = name.rfind("ocumo", 0) == 0 ? InputLayout::Planar : InputLayout::NHWC;
    InferRequest reference(network, input, layout, Backend::OpenCv);
    InferRequest fast(network, input, layout, Backend::Xnnpack);
    if (SENZO_WITH_XNNPACK) {
        EXPECT_NE(fast.runsOn().find("XNNPACK"), std::string::npos);
    }
    for (InferRequest* r : {&reference, &fast}) {
        fill(name, *r, layout);
        r->infer();
    }
    for (const auto& port : network->outputs()) {
        const cv::Mat& want = reference.output(port.name);
        const cv::Mat& got = fast.output(port.name);
        ASSERT_EQ(got.dims, want.dims) << port.name;
        for (int d = 0; d < want.dims; ++d) ASSERT_EQ(got.size[d], want.size[d]) << port.name;
        double worst = 0;
        std::size_t worstAt = 0;
        for (std::size_t i = 0; i < want.total(); ++i) {
            const double a = got.ptr<float>()[i], b = want.ptr<float>()[i];
            // A NaN the network makes on purpose must come out as NaN from both.
            const double off = std::isnan(a) && std::isnan(b) ? 0.0 : std::fabs(a - b) / std::max(1.0, std::fabs(b));
            if (!(off <= worst)) {
                worst = off;
                worstAt = i;
            }
        }
        EXPECT_LE(worst, 1e-3) << port.name << " at " << worstAt << ": " << got.ptr<float>()[worstAt] << " vs "
                               << want.ptr<float>()[worstAt];
    }
}

INSTANTIATE_TEST_SUITE_P(Networks, EveryShippedNetwork,
                         ::testing::Values("torsoval_real", "headrix_real", "ocumo_real", "torsoval_demo",
                                           "headrix_demo", "ocumo_demo", "torsoval_worked", "torsoval_nobody",
                                           "torsoval_six", "torsoval_flat", "torsoval_huge", "ocumo_baked",
                                           "ocumo_flat", "headrix_clamp", "headrix_nan", "headrix_short",
                                           "torsoval_shaped", "headrix_shaped", "ocumo_shaped", "engine_echo",
                                           "engine_operators"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
