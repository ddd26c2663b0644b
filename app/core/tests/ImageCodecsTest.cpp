/*
 * Tests the Base64 helpers and the image-to-JSON codec. Base64 covers exact buffer sizes and zero
 * termination, strict and lenient decoding, and 76-character line wrapping. Image tests cover
 * round trips through imageToJson and imageFromBase64 for PNG and JPEG, and empty results for
 * input that holds no image.
 */
#include "core/ImageCodecs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstring>
#include <random>

namespace {

std::string encode(const std::string& bytes, int capacity = 64) {
    // Prefilled with '#' so the strlen check shows whether base64Encode put its zero byte exactly
    // after the n characters it reports.
    std::vector<char> out(capacity, '#');
    const int n =
        base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), out.data(), capacity);
    EXPECT_EQ(std::strlen(out.data()), std::size_t(n));
    return std::string(out.data(), n);
}

TEST(Base64, EncodeTable) {
    const std::pair<std::string, std::string> rows[] = {{"", ""},
                                                        {"M", "TQ=="},
                                                        {"Ma", "TWE="},
                                                        {"Man", "TWFu"},
                                                        {std::string("\xff\x00\x10", 3), "/wAQ"},
                                                        {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="}};
    for (const auto& [bytes, text] : rows) EXPECT_EQ(encode(bytes), text) << text;
    EXPECT_EQ(base64EncodedLength(3), 4);
    // Example: (3 + 2) / 3 * 4 + 1 = 5, four characters plus the zero byte.
    EXPECT_EQ(encode("Man", 5), "TWFu");  // exactly (count + 2) / 3 * 4 + 1
    EXPECT_EQ(encode("Man", 4), "");      // one short: nothing written
}

TEST(Base64, DecodeTable) {
    struct Row {
        std::string text;
        int result;
        std::string bytes;
    };
    // Strict decoding wants a length that is a multiple of four and only alphabet characters, or
    // it returns 0; decoding stops at padding, so "TQ==TWFu" gives only "M".
    const Row rows[] = {
        {"TWFu", 3, "Man"}, {"TQ==", 1, "M"},
        {"TWE=", 2, "Ma"},  {"TWF", 0, ""},
        {"TWFuT", 0, ""},   {"TW*u", 0, ""},
        {"\xc3WFu", 0, ""}, {"TQ==TWFu", 1, "M"},
        {"", 0, ""},        {"/wAQ", 3, std::string("\xff\x00\x10", 3)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        unsigned char out[16];
        // The 0xAA fill shows whether the decoder wrote its zero byte at out[n].
        std::memset(out, 0xAA, sizeof out);
        const int n = base64Decode(r.text.data(), int(r.text.size()), out, sizeof out);
        EXPECT_EQ(n, r.result);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), r.bytes);
        if (n > 0) {
            EXPECT_EQ(out[n], 0);
        }
    }
    unsigned char small[3];
    // Three decoded bytes plus the zero byte need four bytes of room.
    EXPECT_EQ(base64Decode("TWFu", 4, small, sizeof small), 0);  // no room for the zero byte
}

TEST(Base64, LenientTextDecoding) {
    const std::pair<std::string, std::string> rows[] = {
        {"TWFu\r\nTQ==", "ManM"}, {"TWFuTQ", "Man"},  // incomplete last group dropped
        {"TWFuT", "Man"},         {"TW*u", "M`."},    // the unknown character reads as 0
        {"TWE=", "Ma"},           {"", ""},
    };
    for (const auto& [text, bytes] : rows) {
        const QByteArray out = base64DecodeText(text.data(), int(text.size()));
        EXPECT_EQ(out.toStdString(), bytes) << text;
    }
}

TEST(Base64, LineWrappingAndRoundTrip) {
    std::string bytes(200, '\0');
    // A fixed seed keeps the 200 bytes the same on every run.
    std::mt19937 random(7);
    for (char& c : bytes) c = char(random());
    auto lines = [&](int n) { return base64EncodeLines(reinterpret_cast<const unsigned char*>(bytes.data()), n); };

    const std::string l57 = lines(57);
    // 57 bytes fill one 76-character line, and a full line ends with "\r\n": 76 + 2 = 78.
    EXPECT_EQ(l57.size(), 78u);
    EXPECT_EQ(l57.substr(76), "\r\n");
    const std::string l58 = lines(58);
    EXPECT_EQ(l58.substr(0, 78), l57);
    // The 58th byte starts a second line of four characters, two of them padding: 78 + 4 = 82.
    // lines(3) has no line end, while 114 bytes give two full lines of 78.
    EXPECT_EQ(l58.size(), 82u);
    EXPECT_EQ(l58.substr(80), "==");
    EXPECT_EQ(lines(3).size(), 4u);
    EXPECT_EQ(lines(114).size(), 156u);

    for (int n : {0, 1, 2, 3, 57, 58, 59, 200}) {
        const std::string text = lines(n);
        EXPECT_EQ(base64DecodeText(text.data(), int(text.size())).toStdString(), bytes.substr(0, n)) << n;
        // One extra character for the zero byte; decoding likewise gets n + 1 bytes, and n = 0
        // round-trips as a 0 result.
        std::vector<char> plain(base64EncodedLength(n) + 1);
        base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), n, plain.data(), int(plain.size()));
        std::vector<unsigned char> back(n + 1);
        EXPECT_EQ(base64Decode(plain.data(), int(std::strlen(plain.data())), back.data(), n + 1), n);
        EXPECT_EQ(std::string(back.begin(), back.begin() + n), bytes.substr(0, n));
    }
}

cv::Mat sampleImage() {
    // A 64×48 three-channel image with a filled circle and rectangle, so both codecs meet sharp
    // edges.
    cv::Mat image(48, 64, CV_8UC3, cv::Scalar(40, 120, 200));
    cv::circle(image, {32, 24}, 12, cv::Scalar(250, 250, 250), -1);
    cv::rectangle(image, {2, 2}, {20, 14}, cv::Scalar(0, 0, 0), -1);
    return image;
}

std::string imageDataOf(const QString& json) {
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    EXPECT_TRUE(doc.isObject());
    // The JSON must hold exactly one key, "imageData".
    EXPECT_EQ(doc.object().keys(), QStringList{"imageData"});
    return doc.object().value("imageData").toString().toStdString();
}

TEST(ImageJson, PngRoundTripIsExactJpegIsClose) {
    const cv::Mat image = sampleImage();
    const QString png = imageToJson(image, "png");
    EXPECT_TRUE(png.startsWith("{\"imageData\":\""));
    EXPECT_FALSE(png.contains(' '));
    const cv::Mat fromPng = imageFromBase64(imageDataOf(png));
    ASSERT_EQ(fromPng.size(), image.size());
    // PNG is lossless, so the largest per-pixel difference must be zero.
    EXPECT_EQ(cv::norm(fromPng, image, cv::NORM_INF), 0.0);

    const cv::Mat fromJpeg = imageFromBase64(imageDataOf(imageToJson(image, "jpg")));
    ASSERT_EQ(fromJpeg.size(), image.size());
    ASSERT_EQ(fromJpeg.type(), CV_8UC3);
    // JPEG is lossy: the mean absolute difference per channel value must stay under 6.
    EXPECT_LT(cv::norm(fromJpeg, image, cv::NORM_L1) / double(image.total() * 3), 6.0);
}

TEST(ImageJson, UndecodableTextGivesAnEmptyImage) {
    EXPECT_TRUE(imageFromBase64("").empty());
    // A well-formed Base64 text whose bytes decode to no image still gives an empty Mat.
    EXPECT_TRUE(imageFromBase64("bm90IGFuIGltYWdl").empty());
    // An empty image gives an empty "imageData" string rather than failing.
    EXPECT_EQ(imageDataOf(imageToJson(cv::Mat(), "png")), "");
}

}  // namespace
