/*
 * Tests the signing and checking routines with keys generated fresh in each test, writing bytes to
 * temporary files so that the descriptor-based checks run on real files. Signed files and XML
 * texts are damaged byte by byte, moved between forms and swapped behind a path, pinning down each
 * verdict. openForCheck is run against a FIFO, a directory, a device and links, and
 * placementProblem against folder and file modes and owners. The PE image digest is checked
 * against synthesized headers, comparing with a digest of the kept bytes built by hand.
 */
#include "platform/Trust.h"

#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>

#include <openssl/evp.h>

namespace fs = std::filesystem;
namespace trust = platform::trust;
using senzo::testing::makeTempDir;
using senzo::testing::writeFile;

namespace {

struct KeyPair {
    trust::PrivateKey priv;
    trust::PublicKey pub;
};

// Uses the signing-side functions, so each test signs with a key no other test shares.
KeyPair freshKeys() {
    auto priv = trust::generatePrivateKey();
    EXPECT_TRUE(priv.has_value());
    auto pub = trust::publicKeyOf(*priv);
    EXPECT_TRUE(pub.has_value());
    return {*priv, *pub};
}

// Writes the bytes to a file in a new temporary folder and keeps a read-only descriptor to it
// until destruction; the path is kept so tests can replace the file behind the descriptor.
class OpenFile {
public:
    explicit OpenFile(const std::string& bytes) {
        path_ = makeTempDir("trust") / "file";
        EXPECT_TRUE(writeFile(path_, bytes));
        fd_ = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd_, 0);
    }
    ~OpenFile() { close(fd_); }
    int fd() const { return fd_; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
    int fd_ = -1;
};

// Checks through a descriptor, the way callers are meant to after openForCheck.
trust::Verdict verifyBytes(const std::string& bytes, const trust::PublicKey& key) {
    OpenFile f(bytes);
    return trust::verifySignedFd(f.fd(), key);
}

std::string digestOf(const std::string& bytes) {
    OpenFile f(bytes);
    return trust::imageDigest(f.fd());
}

std::string sha256Hex(const std::string& bytes) { return trust::toHexUpper(*trust::sha256(bytes)); }

// Little-endian, matching how le32 reads the fields back.
void put32(std::string& image, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A minimal 64-bit PE-layout file: DOS header with the NT header offset H, then the fields the
// image digest looks at.
constexpr std::uint32_t kH = 0x80;
// Fields go at the offsets peImageDigest reads: the NT header offset at 60, the checksum at kH +
// 88 and the certificate table offset and size at kH + 168 and kH + 172.
std::string peImage(std::size_t size, std::uint32_t certOffset, std::uint32_t certSize) {
    std::string image(size, '\0');
    // A varied filler, so every position holds a byte that differs from most of its neighbours and
    // a wrongly shifted skip range changes the digest.
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    image[0] = 'M';
    image[1] = 'Z';
    put32(image, 60, kH);
    std::memcpy(&image[kH], "PE\0\0", 4);
    put32(image, kH + 88, 0x12345678);  // checksum
    put32(image, kH + 168, certOffset);
    put32(image, kH + 172, certSize);
    return image;
}

// The digest written out by hand: every byte outside the three skipped ranges, in order.
std::string expectedPeDigest(const std::string& image, std::uint32_t certOffset, std::uint32_t certSize) {
    // Bytes [0, kH+88) and [kH+92, kH+168); the directory entry [kH+168, kH+176) is left out next.
    std::string kept = image.substr(0, kH + 88) + image.substr(kH + 92, 168 - 92);
    if (static_cast<std::int32_t>(certSize) > 0)
        kept += image.substr(kH + 176, certOffset - (kH + 176)) + image.substr(certOffset + certSize);
    else
        kept += image.substr(kH + 176);
    return sha256Hex(kept);
}

}  // namespace

// The verdicts depend on where a change lands: a shift moves the trailer off the magic
// (NotSigned), while damage that leaves the trailer in place reaches the signature check
// (BadSignature).
TEST(TrustSignedFile, SignedValidatesAndEveryDamageFails) {
    const KeyPair keys = freshKeys();
    const KeyPair other = freshKeys();
    // 200000 bytes span four 64 KiB reads, the last one partial.
    std::string content(200000, 'x');  // spans several read chunks
    content[1234] = 'y';
    const std::string signedFile = content + *trust::makeTrailer(keys.priv, content);
    ASSERT_EQ(signedFile.size(), content.size() + trust::kTrailerSize);

    EXPECT_EQ(verifyBytes(signedFile, keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(verifyBytes(signedFile, other.pub), trust::Verdict::WrongKey);

    std::string flipped = signedFile;
    flipped[150000] ^= 0x20;
    std::string badSignature = signedFile;
    badSignature[content.size() + 10] ^= 0x01;
    const std::string withExtra = signedFile + "!";
    struct Case {
        const char* name;
        std::string bytes;
        trust::Verdict expected;
    } cases[] = {
        {"flipped content", flipped, trust::Verdict::BadSignature},
        {"flipped signature", badSignature, trust::Verdict::BadSignature},
        {"truncated", signedFile.substr(0, signedFile.size() - 1), trust::Verdict::NotSigned},
        {"cut in the content", signedFile.substr(1), trust::Verdict::BadSignature},
        {"bytes appended", withExtra, trust::Verdict::NotSigned},
        {"unsigned", content, trust::Verdict::NotSigned},
        {"shorter than a trailer", "abc", trust::Verdict::NotSigned},
    };
    // "Cut in the content" drops the first byte, leaving the trailer whole at the end, so the key
    // id matches and only the signature fails; truncating or appending one byte misaligns the
    // magic.
    for (const Case& c : cases) EXPECT_EQ(verifyBytes(c.bytes, keys.pub), c.expected) << c.name;

    EXPECT_EQ(trust::verifySignedFile("/nonexistent/file", keys.pub), trust::Verdict::Unreadable);
    EXPECT_EQ(trust::verifySignedFile(makeTempDir("d").string(), keys.pub), trust::Verdict::Unreadable);
}

// After the rename the path names the 12-byte evil file, too short for a trailer, while the open
// descriptor still reads the signed original.
TEST(TrustSignedFile, DescriptorKeepsTheCheckedFileWhenThePathIsSwapped) {
    const KeyPair keys = freshKeys();
    const std::string content = "good program";
    OpenFile f(content + *trust::makeTrailer(keys.priv, content));
    ASSERT_TRUE(writeFile(f.path().string() + ".evil", "evil program"));
    fs::rename(f.path().string() + ".evil", f.path());
    const std::string viaFd = "/proc/self/fd/" + std::to_string(f.fd());
    EXPECT_EQ(trust::verifySignedFile(viaFd, keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(trust::verifySignedFile(f.path().string(), keys.pub), trust::Verdict::NotSigned);
}

// Also shows the accepted line ends and the verdicts on damaged text.
TEST(TrustSignedXml, SignatureCommentCoversEveryByteBeforeIt) {
    const KeyPair keys = freshKeys();
    const std::string xml = "<?xml version=\"1.0\"?>\n<list><version>2.0.75</version></list>\n";
    const std::string signedXml = *trust::signXml(keys.priv, xml);
    EXPECT_EQ(trust::verifySignedXml(signedXml, keys.pub), trust::Verdict::Valid);
    std::string noLineEnd = signedXml.substr(0, signedXml.size() - 1);
    EXPECT_EQ(trust::verifySignedXml(noLineEnd, keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(trust::verifySignedXml(noLineEnd + "\r\n", keys.pub), trust::Verdict::Valid);
    // XML carries no key id, so another key gives BadSignature rather than WrongKey.
    EXPECT_EQ(trust::verifySignedXml(signedXml, freshKeys().pub), trust::Verdict::BadSignature);

    std::string changed = signedXml;
    changed[changed.find("2.0.75")] = '3';
    std::string badBase64 = signedXml;
    badBase64[badBase64.rfind("-->") - 4] = '*';
    std::string dropped = signedXml;
    dropped.erase(0, 1);
    const std::string unsignedXml = xml;
    const std::string afterComment = signedXml + "<more/>";
    const std::string doubleLineEnd = signedXml + "\n";
    // Every case here fails: changed or dropped bytes break the digest, a bad character breaks the
    // canonical base64, and text after the comment or a second line end leaves no signature
    // comment at the end.
    for (const std::string& bad : {changed, badBase64, dropped, unsignedXml, afterComment, doubleLineEnd})
        EXPECT_NE(trust::verifySignedXml(bad, keys.pub), trust::Verdict::Valid) << bad;

    OpenFile f(signedXml);
    EXPECT_EQ(trust::verifySignedXmlFile(f.path().string(), keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(trust::verifySignedXmlFile("/nonexistent.xml", keys.pub), trust::Verdict::Unreadable);
}

// The same content and key sign both forms, so only the differing tags can tell the moved
// signatures apart.
TEST(TrustSignedForms, ASignatureMovedToTheOtherFormIsRefused) {
    const KeyPair keys = freshKeys();
    const std::string content = "<?xml version=\"1.0\"?>\n<list><version>2.0.75</version></list>\n";

    // The XML signature of `content`, carried in a trailer after the same bytes.
    const std::string signedXml = *trust::signXml(keys.priv, content);
    const std::string open = "<!--Signature:";
    const std::size_t at = signedXml.rfind(open);
    const std::string encoded = signedXml.substr(at + open.size(), signedXml.rfind("-->") - at - open.size());
    unsigned char raw[80];
    ASSERT_EQ(
        EVP_DecodeBlock(raw, reinterpret_cast<const unsigned char*>(encoded.data()), static_cast<int>(encoded.size())),
        66);  // 64 bytes and base64 padding
    const std::string fileTrailer = *trust::makeTrailer(keys.priv, content);
    std::string moved =
        content + std::string(reinterpret_cast<const char*>(raw), 64) + fileTrailer.substr(64);  // key id and magic
    EXPECT_EQ(verifyBytes(content + fileTrailer, keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(verifyBytes(moved, keys.pub), trust::Verdict::BadSignature);

    // The file signature of `content`, turned into a signature comment.
    unsigned char text[100];
    const int n = EVP_EncodeBlock(text, reinterpret_cast<const unsigned char*>(fileTrailer.data()), 64);
    const std::string asComment = content + open + std::string(reinterpret_cast<char*>(text), n) + "-->\n";
    EXPECT_EQ(trust::verifySignedXml(signedXml, keys.pub), trust::Verdict::Valid);
    EXPECT_EQ(trust::verifySignedXml(asComment, keys.pub), trust::Verdict::BadSignature);
}

// Each path runs on its own thread with a deadline, so an open that blocks shows up as a failure
// instead of hanging the test.
TEST(TrustOpenForCheck, AFifoADirectoryAndADeviceAreRefusedAtOnce) {
    const fs::path dir = makeTempDir("open");
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& p : {fifo, dir, fs::path("/dev/null")}) {
        SCOPED_TRACE(p.string());
        auto opening = std::async(std::launch::async, [p] { return trust::openForCheck(p.string()); });
        if (opening.wait_for(senzo::testing::scaled(std::chrono::seconds(5))) != std::future_status::ready) {
            ADD_FAILURE() << "the open blocks";
            // A writer lets the blocked open go on, so the test can end.
            const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            opening.wait();
            close(writer);
        }
        const int fd = opening.get();
        EXPECT_EQ(fd, -1);
        if (fd >= 0) close(fd);
    }
    ASSERT_TRUE(writeFile(dir / "file", "x"));
    fs::create_symlink(dir / "file", dir / "link");
    const int followed = trust::openForCheck((dir / "link").string());
    EXPECT_GE(followed, 0);
    // The descriptor is blocking again after a successful check.
    EXPECT_EQ(fcntl(followed, F_GETFL) & O_NONBLOCK, 0) << "blocking again once known regular";
    close(followed);
    // Refuse rejects the link itself, while the plain file opens with either setting.
    EXPECT_EQ(trust::openForCheck((dir / "link").string(), trust::Links::Refuse), -1);
    const int plain = trust::openForCheck((dir / "file").string(), trust::Links::Refuse);
    EXPECT_GE(plain, 0);
    close(plain);
}

// Each case builds a folder and a file with the given modes and owners and looks for a fragment of
// the reason.
TEST(TrustPlacement, OnlyFilesNobodyElseCanChangeAreTrusted) {
    struct Case {
        const char* name;
        mode_t folderMode, fileMode;
        uid_t folderOwner, fileOwner;  // -1: leave as made
        const char* problem;           // part of the reason; empty when trusted
    };
    const uid_t keep = static_cast<uid_t>(-1);
    const Case cases[] = {
        {"installed", 0755, 0755, keep, keep, ""},
        {"private", 0700, 0600, keep, keep, ""},
        {"folder group-writable", 0775, 0755, keep, keep, "folder"},
        {"folder writable by all (sticky)", 01777, 0755, keep, keep, "writable by group or others (mode 1777)"},
        {"file group-writable", 0755, 0775, keep, keep, "the file is writable by group or others (mode 0775)"},
        {"file writable by others", 0755, 0646, keep, keep, "the file is writable"},
        {"folder of another user", 0755, 0755, 65534, keep, "belongs to another user (uid 65534)"},
        {"file of another user", 0755, 0755, keep, 65534, "the file belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool changesOwner = c.folderOwner != keep || c.fileOwner != keep;
        // Cases that hand a file or folder to another uid need root and are skipped otherwise.
        if (changesOwner && geteuid() != 0) continue;  // only root can give files away
        const fs::path dir = makeTempDir("placed");
        const fs::path file = dir / "program";
        ASSERT_TRUE(writeFile(file, "x"));
        ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
        // An owner of -1 leaves it unchanged, so kept cases still pass through chown.
        ASSERT_EQ(chown(file.c_str(), c.fileOwner, keep), 0);
        ASSERT_EQ(chmod(dir.c_str(), c.folderMode), 0);
        ASSERT_EQ(chown(dir.c_str(), c.folderOwner, keep), 0);
        const int fd = trust::openForCheck(file.string());
        ASSERT_GE(fd, 0);
        const std::string why = trust::placementProblem(fd, dir.string());
        close(fd);
        if (*c.problem == '\0')
            EXPECT_EQ(why, "");
        else
            EXPECT_NE(why.find(c.problem), std::string::npos) << why;
    }
}

TEST(ImageDigest, PeImageSkipsChecksumDirectoryEntryAndCertificateTable) {
    // Large enough that the skipped table crosses a 64 KiB read boundary.
    const std::uint32_t c = 65000, s = 1000;
    const std::string image = peImage(150000, c, s);
    const std::string digest = digestOf(image);
    ASSERT_EQ(digest.size(), 64u);
    EXPECT_EQ(digest, expectedPeDigest(image, c, s));

    struct Change {
        const char* name;
        std::size_t at;
        bool changesDigest;
    } changes[] = {
        // The directory entry's own bytes are left out of the reference above; changing them
        // moves the table, so they get no case here.
        {"checksum", kH + 90, false},
        {"certificate table", c + 500, false},
        {"before checksum", kH + 87, true},
        {"after checksum", kH + 92, true},
        {"after directory entry", kH + 176, true},
        {"before table", c - 1, true},
        {"after table", c + s, true},
        {"last byte", 149999, true},
    };
    // Offsets kH + 90 and c + 500 fall inside skipped ranges; the others sit one byte outside a
    // range edge or at the file's end.
    for (const Change& ch : changes) {
        std::string changed = image;
        changed[ch.at] ^= 0x5A;
        EXPECT_EQ(digestOf(changed) != digest, ch.changesDigest) << ch.name;
    }
}

TEST(ImageDigest, TableAtTheEndAndEmptyTables) {
    // 4000 + 96 ends exactly at the 4096-byte size, which is still inside the file.
    const std::string atEnd = peImage(4096, 4000, 96);
    EXPECT_EQ(digestOf(atEnd), expectedPeDigest(atEnd, 4000, 96));

    // Size 0 or negative (signed test): nothing beyond the two header fields is skipped.
    for (std::uint32_t size : {0u, 0x80000000u}) {
        const std::string image = peImage(4096, 4000, size);
        EXPECT_EQ(digestOf(image), expectedPeDigest(image, 4000, size)) << size;
        std::string changed = image;
        changed[4010] ^= 1;
        EXPECT_NE(digestOf(changed), digestOf(image)) << size;
    }
}

TEST(ImageDigest, OffsetsOutsideTheFileAreRejected) {
    std::string ntOutside = peImage(4096, 4000, 96);
    // Offset 3833 plus 264 header bytes is 4097, one past the 4096-byte file.
    put32(ntOutside, 60, 4096 - 263);  // headers would end one byte past the file
    std::string ntHuge = peImage(4096, 4000, 96);
    put32(ntHuge, 60, 0xFFFFFFF0u);
    struct Case {
        const char* name;
        std::string image;
    } cases[] = {
        {"NT headers past the end", ntOutside},
        {"NT header offset wraps in 32 bits", ntHuge},
        {"table one byte past the end", peImage(4096, 4000, 97)},
        {"table offset wraps in 32 bits", peImage(4096, 0xFFFFFF00u, 0x200)},
        {"table inside the headers", peImage(4096, kH + 100, 16)},
        {"shorter than a DOS header", std::string("MZ") + std::string(40, '\0')},
    };
    // Each layout yields an empty digest rather than a digest of only part of the file.
    for (const Case& c : cases) EXPECT_EQ(digestOf(c.image), "") << c.name;
}

// Non-PE input, an empty file and an invalid descriptor all go through the whole-file path or fail
// to an empty string.
TEST(ImageDigest, OtherFilesAreDigestedWhole) {
    const std::string elf = std::string(
                                "\x7f"
                                "ELF",
                                4) +
                            std::string(70000, 'q');
    EXPECT_EQ(digestOf(elf), sha256Hex(elf));
    EXPECT_EQ(digestOf(""), sha256Hex(""));
    // fstat fails on -1, so no size is found and the result is empty.
    EXPECT_EQ(trust::imageDigest(-1), "");
}
