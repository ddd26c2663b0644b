/*
 * Converts each UTF-16 argument strictly to UTF-8, has platform::trust verify the file or XML text
 * against the project public key, and maps the verdict to a Status code. ValidateAssembly and
 * ValidateCertFile share validateSignedFile. That function opens the file once and verifies the
 * signature on that descriptor. For assemblies only, it then reads the image magic from the same
 * descriptor.
 */
#include "sigwarden/Sigwarden.h"

#include "platform/ProjectKey.h"
#include "platform/Trust.h"

#include <cerrno>
#include <optional>
#include <string>
#include <unistd.h>

#define SIGWARDEN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

namespace trust = platform::trust;
using namespace sigwarden;

// Longest accepted text in UTF-16 units: exactly 4096 units pass, and a 4097th turns into
// kBadArgument.
constexpr std::size_t kMaxPathUnits = 4096;

// Strict UTF-16 to UTF-8: an unpaired surrogate is an error, not a replacement character, so
// two different texts never name the same file.
std::optional<std::string> utf8(const char16_t* text, std::size_t maxUnits) {
    if (!text) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; text[i] != 0; ++i) {
        // The limit counts input units, not output bytes, and a surrogate pair advances i by two.
        if (i >= maxUnits) return std::nullopt;
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            // A high surrogate at the end reads the terminator here, which fails the range check,
            // so the loop never runs past it.
            char32_t low = text[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which the last
            // branch writes as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::int32_t statusOf(trust::Verdict v) {
    switch (v) {
    case trust::Verdict::Valid: return kValid;
    case trust::Verdict::Unreadable: return kUnreadable;
    case trust::Verdict::NotSigned: return kNotSigned;
    case trust::Verdict::WrongKey:
    case trust::Verdict::BadSignature: return kBadSignature;
    }
    // Reached only for a value outside the enum, which is then reported as a bad signature.
    return kBadSignature;
}

bool isExecutableImage(int fd) {
    unsigned char head[4] = {0, 0, 0, 0};
    ssize_t n;
    do {
        // pread reads from offset 0 without moving the descriptor's position, and the read is
        // retried when a signal interrupts it.
        n = pread(fd, head, sizeof head, 0);
    } while (n < 0 && errno == EINTR);
    if (n == 4 && head[0] == 0x7F && head[1] == 'E' && head[2] == 'L' && head[3] == 'F') return true;
    // MZ needs only two bytes, so a file of two or three bytes can still count as an image.
    return n >= 2 && head[0] == 'M' && head[1] == 'Z';
}

std::int32_t validateSignedFile(const char16_t* path, bool requireImage) {
    auto p = utf8(path, kMaxPathUnits);
    if (!p || p->empty()) return kBadArgument;
    int fd = trust::openForCheck(*p);
    if (fd < 0) return kUnreadable;
    std::int32_t status = statusOf(trust::verifySignedFd(fd, trust::projectPublicKey()));
    // The image check runs only after a valid signature, so a damaged non-image reports its
    // signature status, not kNotAnImage.
    if (status == kValid && requireImage && !isExecutableImage(fd)) status = kNotAnImage;
    close(fd);
    return status;
}

}  // namespace

SIGWARDEN_EXPORT std::int32_t ValidateAssembly(const char16_t* path) { return validateSignedFile(path, true); }

SIGWARDEN_EXPORT std::int32_t ValidateCertFile(const char16_t* path) { return validateSignedFile(path, false); }

SIGWARDEN_EXPORT std::int32_t ValidateXmlFile(const char16_t* path) {
    auto p = utf8(path, kMaxPathUnits);
    if (!p || p->empty()) return kBadArgument;
    return statusOf(trust::verifySignedXmlFile(*p, trust::projectPublicKey()));
}

#ifndef SIGWARDEN_WITHOUT_XML_STRING
SIGWARDEN_EXPORT std::int32_t ValidateXmlString(const char16_t* xml) {
    auto text = utf8(xml, trust::kMaxXmlBytes);
    // Unlike the path entries, empty text is not rejected here; it goes on to verifySignedXml.
    if (!text) return kBadArgument;
    return statusOf(trust::verifySignedXml(*text, trust::projectPublicKey()));
}
#endif
