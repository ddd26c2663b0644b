/*
 * Checks the four entry points against the built libQrm.so and signed fixtures by writing damaged
 * or reshaped copies to temporary folders and comparing the returned Status. The tests assume a
 * signed file ends in an 80-byte trailer: the first 64 bytes are the signature and the last 16 are
 * the key id and magic. They also assume signed XML ends in a base64 signature inside a final
 * <!--Signature:...--> comment. A last test reads the library's dynamic section with readelf.
 */
#include "sigwarden/Sigwarden.h"

#include "platform/Process.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <openssl/evp.h>

namespace fs = std::filesystem;
using senzo::testing::distDir;
using senzo::testing::makeTempDir;
using senzo::testing::readFile;
using senzo::testing::writeFile;

namespace {

// Widens each byte to one UTF-16 unit, which gives the right text only for ASCII paths and
// documents.
std::u16string wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }

std::string base64Encode(const std::string& bytes) {
    // Four characters per started group of three bytes, plus one for the NUL that EVP_EncodeBlock
    // writes; 64 bytes give 89, and the resize keeps the 88 characters.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Exactly 64 bytes from the 88 characters of a signature.
std::string base64Decode(const std::string& text) {
    std::string out(text.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // EVP_DecodeBlock does not subtract padding, so 88 valid characters decode to 66 bytes, the
    // last two from padding. Any other result gives an empty string, which the caller's size
    // assertion rejects.
    return n == 66 ? out.substr(0, 64) : std::string();
}

// Each temporary u16string lives until the end of the full expression, so c_str stays valid during
// the call.
std::int32_t assembly(const fs::path& p) { return ValidateAssembly(wide(p.string()).c_str()); }
std::int32_t certFile(const fs::path& p) { return ValidateCertFile(wide(p.string()).c_str()); }
std::int32_t xmlFile(const fs::path& p) { return ValidateXmlFile(wide(p.string()).c_str()); }

const fs::path kSignedXml = fs::path(SIGNED_FIXTURES) / "updatelist.xml";

}  // namespace

TEST(Sigwarden, SignedImageValidatesAndAnyDamageFails) {
    const fs::path signedLib = distDir() / "libQrm.so";
    ASSERT_EQ(assembly(signedLib), sigwarden::kValid);
    EXPECT_EQ(certFile(signedLib), sigwarden::kValid);

    const std::string bytes = readFile(signedLib);
    ASSERT_GT(bytes.size(), 200u);
    const fs::path dir = makeTempDir("sig");
    struct Case {
        const char* name;
        std::string content;
        std::int32_t expected;
    };
    std::string flippedBody = bytes;
    // With more than 200 bytes, the middle byte lies in the body, ahead of the 80-byte trailer.
    flippedBody[bytes.size() / 2] ^= 0x01;
    std::string flippedSignature = bytes;
    // Offset 3 of the trailer falls inside its 64 signature bytes.
    flippedSignature[bytes.size() - 80 + 3] ^= 0x40;
    const std::string truncated = bytes.substr(0, bytes.size() - 1);
    const std::string unsignedOriginal = bytes.substr(0, bytes.size() - 80);
    const Case cases[] = {
        {"flipped-body", flippedBody, sigwarden::kBadSignature},
        {"flipped-signature", flippedSignature, sigwarden::kBadSignature},
        {"truncated", truncated, sigwarden::kNotSigned},
        {"unsigned", unsignedOriginal, sigwarden::kNotSigned},
        {"empty", "", sigwarden::kNotSigned},
    };
    for (const Case& c : cases) {
        const fs::path p = dir / c.name;
        ASSERT_TRUE(writeFile(p, c.content));
        EXPECT_EQ(assembly(p), c.expected) << c.name;
        EXPECT_EQ(certFile(p), c.expected) << c.name;
    }
    EXPECT_EQ(assembly(dir / "missing"), sigwarden::kUnreadable);
    EXPECT_EQ(assembly(dir), sigwarden::kUnreadable);  // a folder
    EXPECT_EQ(ValidateAssembly(nullptr), sigwarden::kBadArgument);
    EXPECT_EQ(ValidateAssembly(u""), sigwarden::kBadArgument);
    const char16_t lone[] = {u'/', 0xD800, u'x', 0};
    EXPECT_EQ(ValidateAssembly(lone), sigwarden::kBadArgument);
}

TEST(Sigwarden, SignedXmlValidatesAndAChangedByteFails) {
    ASSERT_EQ(xmlFile(kSignedXml), sigwarden::kValid);
    const std::string text = readFile(kSignedXml);
    EXPECT_EQ(ValidateXmlString(wide(text).c_str()), sigwarden::kValid);
    // The XML fixture carries no file trailer, so the file check must not accept it.
    EXPECT_NE(certFile(kSignedXml), sigwarden::kValid);

    const fs::path dir = makeTempDir("xml");
    std::string changed = text;
    // Offset 4 of "2.0.75" is the 7, so the version becomes 2.0.95.
    changed[changed.find("2.0.75") + 4] = '9';
    std::string changedSignature = text;
    changedSignature[changedSignature.rfind("-->") - 5] ^= 0x01;
    const std::string unsignedText = text.substr(0, text.rfind("<!--"));
    // Text after the signature comment must also fail, so the signature has to end the document.
    const std::string trailingText = text + "<x/>\n";
    for (const std::string& bad : {changed, changedSignature, unsignedText, trailingText}) {
        ASSERT_TRUE(writeFile(dir / "list.xml", bad));
        EXPECT_NE(xmlFile(dir / "list.xml"), sigwarden::kValid) << bad;
        EXPECT_NE(ValidateXmlString(wide(bad).c_str()), sigwarden::kValid) << bad;
    }
    EXPECT_EQ(xmlFile(dir / "missing.xml"), sigwarden::kUnreadable);
    EXPECT_EQ(ValidateXmlString(nullptr), sigwarden::kBadArgument);
}

TEST(Sigwarden, AssemblyCheckWantsAnImage) {
    const fs::path signedText = fs::path(SIGNED_FIXTURES) / "notes.txt";
    EXPECT_EQ(certFile(signedText), sigwarden::kValid);
    EXPECT_EQ(assembly(signedText), sigwarden::kNotAnImage);
    // An XML signature comment is no file signature.
    EXPECT_EQ(assembly(kSignedXml), sigwarden::kNotSigned);
}

// One key signs both forms; what it signed says which form it was made for.
TEST(Sigwarden, ASignatureMovedToTheOtherFormIsRefused) {
    const std::string notes = readFile(fs::path(SIGNED_FIXTURES) / "notes.txt");
    const std::string list = readFile(kSignedXml);
    ASSERT_GT(notes.size(), 80u);
    const std::string notesBody = notes.substr(0, notes.size() - 80);
    const std::string notesSignature = notes.substr(notes.size() - 80, 64);
    const std::string keyIdAndMagic = notes.substr(notes.size() - 16);
    const std::string open = "<!--Signature:";
    const std::size_t at = list.rfind(open);
    ASSERT_NE(at, std::string::npos);
    const std::string listBody = list.substr(0, at);
    const std::string listSignature = base64Decode(list.substr(at + open.size(), list.rfind("-->") - at - open.size()));
    ASSERT_EQ(listSignature.size(), 64u);

    const fs::path dir = makeTempDir("moved");
    // Builds a well-formed 80-byte trailer from the XML signature plus the notes file's key id and
    // magic, so only the signature itself can be refused.
    ASSERT_TRUE(writeFile(dir / "list-as-file", listBody + listSignature + keyIdAndMagic));
    EXPECT_EQ(certFile(dir / "list-as-file"), sigwarden::kBadSignature);
    // The file signature, base64-encoded into a signature comment, must likewise be refused in XML
    // form.
    const std::string notesAsXml = notesBody + open + base64Encode(notesSignature) + "-->\n";
    ASSERT_TRUE(writeFile(dir / "notes.xml", notesAsXml));
    EXPECT_EQ(xmlFile(dir / "notes.xml"), sigwarden::kBadSignature);
    EXPECT_EQ(ValidateXmlString(wide(notesAsXml).c_str()), sigwarden::kBadSignature);
}

// Loaded through /proc/self/fd/N, $ORIGIN resolves to nothing: the library may need only
// libraries the system loader finds on its own.
TEST(Sigwarden, NeedsNoProgramFolderLibrary) {
    auto r = platform::runAndCollect({"/usr/bin/readelf", "-d", (distDir() / "libSigwarden.so").string()},
                                     senzo::testing::scaled(std::chrono::seconds(20)), 1 << 20);
    ASSERT_TRUE(r.started);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::istringstream lines(r.output);
    std::string line;
    int needed = 0;
    while (std::getline(lines, line)) {
        auto open = line.find("Shared library: [");
        if (open == std::string::npos) continue;
        ++needed;
        // 17 is the length of "Shared library: [", so the name is the text up to the closing
        // bracket.
        std::string name = line.substr(open + 17, line.find(']', open) - open - 17);
        EXPECT_FALSE(fs::exists(distDir() / name)) << name << " comes from the program folder";
    }
    // At least one needed entry shows the output was parsed, so an empty loop cannot pass.
    EXPECT_GT(needed, 0);
}
