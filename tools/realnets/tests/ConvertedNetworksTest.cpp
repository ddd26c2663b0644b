// The committed converted networks reproduce TensorFlow.js on a fixed generated input: the golden
// files hold a sample of every output (NHWC order, every stride-th value) as TensorFlow.js gave it.
#include <gtest/gtest.h>

#include <opencv2/dnn.hpp>

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One sampled output from a golden file: values[i] is the output's element at flat NHWC index i *
// stride.
struct GoldenOutput {
    std::string name;
    std::vector<int> dims;  // as TensorFlow.js reports them (NHWC for maps)
    int stride = 1;
    std::vector<float> values;
};

// Reads records of the form "output name rank dims... stride count values...". It returns an empty
// list if a word other than "output" starts a record or any read fails. A missing file also gives
// an empty list, because the loop never runs, so the test's emptiness check covers both cases.
std::vector<GoldenOutput> readGolden(const std::string& path) {
    std::ifstream in(path);
    std::vector<GoldenOutput> outputs;
    std::string word;
    while (in >> word) {
        if (word != "output") return {};
        GoldenOutput g;
        int rank = 0, count = 0;
        in >> g.name >> rank;
        g.dims.resize(rank);
        for (int& d : g.dims) in >> d;
        in >> g.stride >> count;
        g.values.resize(count);
        for (float& v : g.values) in >> v;
        // This is checked only after all values are read, so a truncated record discards the whole
        // file rather than keeping a partial output.
        if (!in) return {};
        outputs.push_back(std::move(g));
    }
    return outputs;
}

// Same formula as golden.js: whole numbers 0..255, then value * scale + offset.
cv::Mat patternInput(int size, double scale, double offset) {
    const int dims[4] = {1, 3, size, size};
    cv::Mat blob(4, dims, CV_32F);
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The pattern always falls in 0..255. For example, x=1, y=2, c=0 gives 7 + 26 + 0
                // + (2 % 31) * 3 = 39.
                const int v = (x * 7 + y * 13 + c * 50 + ((x * y) % 31) * 3) % 256;
                // The blob is NCHW, so ptr(0, c, y) is the start of row y in channel c.
                blob.ptr<float>(0, c, y)[x] = static_cast<float>(v * scale + offset);
            }
    return blob;
}

// Value of a network output at the flat index of the TensorFlow.js (NHWC) layout.
float atTensorflowIndex(const cv::Mat& out, const std::vector<int>& dims, std::size_t index) {
    const float* data = out.ptr<float>();
    // Outputs that are not 4-D share their flat layout with TensorFlow.js, so the index is used
    // unchanged.
    if (dims.size() != 4) return data[index];
    const std::size_t h = dims[1], w = dims[2], c = dims[3];
    // Assumes batch 1. For dims {1,2,3,4} and index 17, this gives ch=1, x=1, y=1, and reads NCHW
    // element (1*2+1)*3+1 = 10.
    const std::size_t ch = index % c, x = (index / c) % w, y = (index / c / w) % h;
    return data[(ch * h + y) * w + x];
}

struct Case {
    const char* network;
    int size;
    double scale, offset;
    float tolerance;  // relative to the output's range
};

// gtest uses this to print a parameter as its network name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.network; }

class ConvertedNetworks : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertedNetworks, MatchTensorflowJs) {
    const Case& c = GetParam();
    const std::string base = std::string(REALNETS_DIR);
    const auto golden = readGolden(base + "/golden/" + c.network + ".txt");
    ASSERT_FALSE(golden.empty()) << "golden file of " << c.network;

    cv::dnn::Net net = cv::dnn::readNetFromONNX(base + "/models/" + c.network + ".onnx");
    ASSERT_FALSE(net.empty());
    net.setInput(patternInput(c.size, c.scale, c.offset));
    std::vector<std::string> names;
    for (const auto& g : golden) names.push_back(g.name);
    std::vector<cv::Mat> outs;
    // Requesting outputs by these names keeps outs[k] paired with golden[k].
    net.forward(outs, names);
    ASSERT_EQ(outs.size(), golden.size());

    for (std::size_t k = 0; k < golden.size(); ++k) {
        SCOPED_TRACE(golden[k].name);
        const auto& g = golden[k];
        std::size_t total = 1;
        for (int d : g.dims) total *= static_cast<std::size_t>(d);
        ASSERT_EQ(outs[k].total(), total);
        // TensorFlow.js reports H, W, C, while OpenCV's size is N, C, H, W.
        if (g.dims.size() == 4) {  // maps come out NCHW
            ASSERT_EQ(outs[k].dims, 4);
            EXPECT_EQ(outs[k].size[1], g.dims[3]);
            EXPECT_EQ(outs[k].size[2], g.dims[1]);
            EXPECT_EQ(outs[k].size[3], g.dims[2]);
        }
        float lo = g.values[0], hi = g.values[0];
        for (float v : g.values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The tolerance scales with the sample's range but never drops below the bare tolerance. A
        // range of 0.5 allows 1e-4, and a range of 20 allows 2e-3.
        const float allowed = c.tolerance * std::max(1.0f, hi - lo);
        for (std::size_t i = 0; i < g.values.size(); ++i) {
            // Sample i was taken at flat index i * stride, so multiplying restores its position.
            const float got = atTensorflowIndex(outs[k], g.dims, i * g.stride);
            ASSERT_NEAR(got, g.values[i], allowed) << "sample " << i;
        }
    }
}

// The lambda names each instantiation after its network, so failures read as, for example,
// Real/ConvertedNetworks.MatchTensorflowJs/movenet.
INSTANTIATE_TEST_SUITE_P(Real, ConvertedNetworks,
                         ::testing::Values(Case{"movenet", 192, 1.0, 0.0, 1e-4f},
                                           Case{"blazeface", 128, 1.0 / 127.5, -1.0, 1e-4f},
                                           Case{"facemesh", 192, 1.0 / 255.0, 0.0, 1e-4f}),
                         [](const auto& info) { return std::string(info.param.network); });

}  // namespace
