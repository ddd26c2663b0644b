#include "inference/Engine.h"
#include "inference/testing/Networks.h"

#include <gtest/gtest.h>

using namespace senzo::inference;
namespace nets = senzo::inference::testing;

namespace {

std::shared_ptr<Network> readNetwork(const std::string& name)
{
    const auto w = nets::weights(name);
    return Network::read(nets::description(name), w.data(), w.size());
}

}  // namespace

TEST(Engine, ReportsTablesAndConvertsTheCallersLayout)
{
    auto net = readNetwork("engine_echo");
    ASSERT_EQ(net->inputs().size(), 1u);
    EXPECT_EQ(net->inputs()[0].name, "x");
    EXPECT_EQ(net->inputs()[0].dims, (std::vector<int>{1, 3, 2, 4}));
    ASSERT_EQ(net->outputs().size(), 2u);
    EXPECT_EQ(net->outputs()[0].name, "a_relu");  // byte-wise name order, not graph order
    EXPECT_EQ(net->outputs()[1].name, "y");

    for (InputLayout layout : {InputLayout::NHWC, InputLayout::Planar}) {
        InferRequest request(net, "x", layout);
        float* in = request.input();
        for (int h = 0; h < 2; ++h)
            for (int w = 0; w < 4; ++w)
                for (int c = 0; c < 3; ++c) {
                    const float v = h * 100.f + w * 10.f + c;
                    if (layout == InputLayout::NHWC)
                        in[(h * 4 + w) * 3 + c] = v;
                    else
                        in[(c * 2 + h) * 4 + w] = v;
                }
        request.infer();
        const auto maps = request.channels("y");
        ASSERT_EQ(maps.size(), 3u);
        for (int c = 0; c < 3; ++c)
            for (int h = 0; h < 2; ++h)
                for (int w = 0; w < 4; ++w)
                    EXPECT_EQ(maps[c].at<float>(h, w), h * 100.f + w * 10.f + c);
        EXPECT_THROW(request.output("missing"), EngineError);
    }
    EXPECT_THROW(InferRequest(net, "nope", InputLayout::NHWC), EngineError);
}

TEST(Engine, RefusesDescriptionsAndWeightsThatDoNotFit)
{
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

TEST(Engine, ReadsWeightsFilesWhole)
{
    std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(readWeightsFile("/nonexistent/model.bin", bytes));
    EXPECT_TRUE(bytes.empty());
    const auto expected = nets::weights("ocumo_baked");  // not a multiple of 16 bytes long
    ASSERT_NE(expected.size() % 16, 0u);
    ASSERT_TRUE(readWeightsFile(nets::weightsPath("ocumo_baked"), bytes));
    EXPECT_EQ(bytes, expected);
}
