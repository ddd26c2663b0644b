#pragma once
// Base64 helpers and a picture <-> small JSON text ({"imageData":"<Base64>"}) round trip.

#include <QByteArray>
#include <QString>
#include <opencv2/core/mat.hpp>
#include <string>

// Base64 characters needed for `count` bytes, without the terminating zero.
constexpr int base64EncodedLength(int count) { return (count + 2) / 3 * 4; }

// Standard Base64 with "=" padding, no line breaks, then a terminating zero. Returns the
// characters written (zero not counted); 0 and nothing written when `capacity` (in characters,
// zero included) is too small.
int base64Encode(const unsigned char* bytes, int count, char* out, int capacity);

// Returns the bytes written followed by a zero byte; 0 when the count is not a multiple of 4, a
// character is outside the alphabet, or `capacity` (bytes, zero included) is too small. Stops at
// the first "=".
int base64Decode(const char* text, int count, unsigned char* out, int capacity);

// Lenient decoding: line breaks skipped, unknown characters read as 0, a last group of fewer than
// four characters dropped.
QByteArray base64DecodeText(const char* text, int length);

// Base64 with CR LF after every 76 characters of full groups; a padded last group follows without
// a line break of its own.
std::string base64EncodeLines(const unsigned char* bytes, int length);

// {"imageData":"<Base64 of the image encoded as '.' + extension, JPEG quality 90>"}
QString imageToJson(const cv::Mat& image, const std::string& extension);

// A three-channel image, empty when the text does not decode.
cv::Mat imageFromBase64(const std::string& text);
