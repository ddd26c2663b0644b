/*
 * Base64 coding for image data, and the conversion of OpenCV images to and from it. base64Encode
 * and base64Decode work on caller buffers, check their capacity, and return the length written or
 * 0. base64DecodeText is a lenient decoder that skips line breaks, and base64EncodeLines writes
 * 76-character lines. imageToJson encodes an image in a file format, then puts its base64 into a
 * one-member JSON object; imageFromBase64 undoes the base64 and image steps.
 */
#include "core/ImageCodecs.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <opencv2/imgcodecs.hpp>
#include <vector>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for characters outside the alphabet.
int valueOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Packs up to three bytes into 24 bits and emits four six-bit characters, with '=' for each
// missing byte: the one byte 0x4D gives "TQ==". Only n bytes of the input are read.
void encodeGroup(const unsigned char* in, int n, char* out) {
    const unsigned v = (in[0] << 16) | (n > 1 ? in[1] << 8 : 0) | (n > 2 ? in[2] : 0);
    out[0] = kAlphabet[(v >> 18) & 63];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = n > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    out[3] = n > 2 ? kAlphabet[v & 63] : '=';
}

}  // namespace

int base64Encode(const unsigned char* bytes, int count, char* out, int capacity) {
    if (count < 0 || !out || capacity < 1) return 0;
    const int length = base64EncodedLength(count);
    // The buffer needs room for the text and its terminating NUL; a short buffer gets an empty
    // string and 0.
    if (capacity < length + 1) {
        out[0] = '\0';
        return 0;
    }
    for (int i = 0, o = 0; i < count; i += 3, o += 4) encodeGroup(bytes + i, std::min(3, count - i), out + o);
    out[length] = '\0';
    return length;
}

int base64Decode(const char* text, int count, unsigned char* out, int capacity) {
    // Only whole four-character groups are accepted. Decoding stops at the first '=', and nothing
    // after it is examined; an unknown character anywhere before it fails the call.
    if (count < 0 || count % 4 != 0 || !out) return 0;
    std::vector<int> values;
    values.reserve(count);
    for (int i = 0; i < count && text[i] != '='; ++i) {
        const int v = valueOf(static_cast<unsigned char>(text[i]));
        if (v < 0) return 0;  // includes characters with the top bit set
        values.push_back(v);
    }
    const int full = static_cast<int>(values.size()) / 4;
    const int rest = static_cast<int>(values.size()) % 4;
    // Each full group gives three bytes, and a tail of two or three values gives one or two.
    // "TQ==" has the values 19 and 16, so full is 0 and rest is 2; that gives one byte, 19<<2 |
    // 16>>4 = 0x4D.
    const int length = full * 3 + (rest > 1 ? rest - 1 : 0);
    // As in encoding, one more byte is needed for the NUL written at out[o].
    if (capacity < length + 1) return 0;
    int o = 0;
    std::size_t i = 0;
    for (; i + 3 < values.size(); i += 4) {
        out[o++] = static_cast<unsigned char>(values[i] << 2 | values[i + 1] >> 4);
        out[o++] = static_cast<unsigned char>((values[i + 1] & 15) << 4 | values[i + 2] >> 2);
        out[o++] = static_cast<unsigned char>((values[i + 2] & 3) << 6 | values[i + 3]);
    }
    if (rest >= 2) out[o++] = static_cast<unsigned char>(values[i] << 2 | values[i + 1] >> 4);
    if (rest == 3) out[o++] = static_cast<unsigned char>((values[i + 1] & 15) << 4 | values[i + 2] >> 2);
    out[o] = 0;
    return o;
}

QByteArray base64DecodeText(const char* text, int length) {
    QByteArray out;
    char group[4];
    int n = 0;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') continue;
        group[n++] = c;
        if (n < 4) continue;
        n = 0;
        // Unlike base64Decode, an unknown character counts as 0 here instead of failing the
        // decode.
        auto v = [](char ch) { return std::max(0, valueOf(static_cast<unsigned char>(ch))); };
        out.append(static_cast<char>(v(group[0]) << 2 | v(group[1]) >> 4));
        // '=' in the third place makes the group give one byte; in the fourth place, two bytes.
        // Groups after a padded one are still decoded.
        if (group[2] != '=') {
            out.append(static_cast<char>((v(group[1]) & 15) << 4 | v(group[2]) >> 2));
            if (group[3] != '=') out.append(static_cast<char>((v(group[2]) & 3) << 6 | v(group[3])));
        }
    }
    // A trailing group of fewer than four characters is incomplete and dropped.
    return out;
}

std::string base64EncodeLines(const unsigned char* bytes, int length) {
    constexpr int kLineLength = 76;
    std::string out;
    int column = 0;
    int i = 0;
    char group[4];
    // Nineteen full groups, 57 bytes, fill a 76-character line, after which CRLF follows. An input
    // that is a multiple of 57 bytes therefore ends with CRLF, while a shorter last line has none.
    for (; i + 3 <= length; i += 3) {
        encodeGroup(bytes + i, 3, group);
        out.append(group, 4);
        column += 4;
        if (column == kLineLength) {
            out += "\r\n";
            column = 0;
        }
    }
    if (i < length) {
        encodeGroup(bytes + i, length - i, group);
        out.append(group, 4);
    }
    return out;
}

QString imageToJson(const cv::Mat& image, const std::string& extension) {
    std::vector<unsigned char> encoded;
    try {
        cv::imencode("." + extension, image, encoded, {cv::IMWRITE_JPEG_QUALITY, 90});
    } catch (const cv::Exception&) {
        encoded.clear();  // empty image or unknown extension: empty data
    }
    // Sized for the whole text plus its NUL, so base64Encode never refuses it for lack of room.
    std::vector<char> text(base64EncodedLength(static_cast<int>(encoded.size())) + 1);
    base64Encode(encoded.data(), static_cast<int>(encoded.size()), text.data(), static_cast<int>(text.size()));
    QJsonObject object;
    object.insert(QStringLiteral("imageData"), QString::fromLatin1(text.data()));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

cv::Mat imageFromBase64(const std::string& text) {
    const QByteArray bytes = base64DecodeText(text.data(), static_cast<int>(text.size()));
    // Bytes that are no image give an empty Mat from imdecode; IMREAD_COLOR yields three-channel
    // BGR.
    if (bytes.isEmpty()) return cv::Mat();
    const std::vector<unsigned char> data(bytes.begin(), bytes.end());
    return cv::imdecode(data, cv::IMREAD_COLOR);
}
