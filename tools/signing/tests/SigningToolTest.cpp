/*
 * Runs the built signing tool as a child process and checks what its commands leave on disk: a
 * private key written once and kept, a fixed-size trailer appended repeatably, and an update list
 * bound to its package's digest and size, then signed. Bad input must end with a non-zero exit
 * code. The last test scans the distribution folder for the key's text and verifies two shipped
 * libraries.
 */
#include "platform/Process.h"
#include "platform/ProjectKey.h"
#include "platform/Trust.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
namespace trust = platform::trust;
using senzo::testing::distDir;
using senzo::testing::makeTempDir;
using senzo::testing::readFile;
using senzo::testing::writeFile;

namespace {

// Prepends SIGNING_TOOL to the arguments and waits a scaled 30 s; gives -1 when the process did
// not start, so every check for exit code 0 fails then.
int tool(const platform::Argv& args) {
    platform::Argv argv{SIGNING_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    auto r = platform::runAndCollect(argv, senzo::testing::scaled(std::chrono::seconds(30)), 1 << 16);
    return r.started ? r.exitCode : -1;
}

}  // namespace

TEST(SigningTool, KeyIsMadeOnceAndSigningIsRepeatable) {
    const fs::path dir = makeTempDir("sign");
    const fs::path key = dir / "keys" / "private.key", header = dir / "Key.h";
    ASSERT_EQ(tool({"keygen", key.string(), header.string()}), 0);
    const std::string first = readFile(key);
    // The private key file must be readable and writable by its owner alone, mode 0600.
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(tool({"keygen", key.string(), header.string()}), 0);
    EXPECT_EQ(readFile(key), first);

    const fs::path program = dir / "program";
    // The magic is split so the hex escape "\x7f" does not take the following E as another hex
    // digit; the program is 8 bytes in all.
    ASSERT_TRUE(writeFile(program, std::string("\x7f"
                                               "ELF",
                                               4) +
                                       "body"));
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_EQ(tool({"sign", key.string(), program.string(), program.string()}), 0);
    const std::string signedOnce = readFile(program);
    // Signing appends one trailer of kTrailerSize bytes to the 8 program bytes, and keeps the
    // owner's execute bit.
    EXPECT_EQ(signedOnce.size(), 8 + trust::kTrailerSize);
    EXPECT_EQ(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    // Signing the signed file again must give the same bytes, so no second trailer is added.
    ASSERT_EQ(tool({"sign", key.string(), program.string(), program.string()}), 0);
    EXPECT_EQ(readFile(program), signedOnce);

    EXPECT_NE(tool({"sign", key.string(), (dir / "missing").string(), program.string()}), 0);
    EXPECT_NE(tool({"pin", key.string(), header.string(), (dir / "missing").string(), program.string()}), 0);
    EXPECT_NE(tool({"bogus"}), 0);
}

// An update list gets the package it offers bound into it: one element with the package file's
// SHA-256 and size, then the signature over all of it.
TEST(SigningTool, AListNamesItsPackageInOneSignedElement) {
    const fs::path dir = makeTempDir("sign-list");
    const fs::path key = dir / "keys" / "private.key";
    ASSERT_EQ(tool({"keygen", key.string(), (dir / "Key.h").string()}), 0);
    trust::PrivateKey privateKey{};
    const std::string hex = readFile(key);
    // The key file starts with the private key as hex, two digits per byte.
    for (std::size_t i = 0; i < privateKey.size(); ++i)
        privateKey[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
    const auto publicKey = trust::publicKeyOf(privateKey);
    ASSERT_TRUE(publicKey);

    const std::string package("setup\0bytes", 11);
    ASSERT_TRUE(writeFile(dir / "package", package));
    std::string digest = trust::toHexUpper(*trust::sha256(package));
    // The tool writes the digest in lower case, so the upper-case hex is lowered before comparing.
    std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string list = "<configuration>\n  <version>2.1.0</version>\n</configuration>\n";
    ASSERT_TRUE(writeFile(dir / "list.xml", list));
    ASSERT_EQ(tool({"sign-list", key.string(), (dir / "list.xml").string(), (dir / "package").string(),
                    (dir / "signed.xml").string()}),
              0);
    const std::string made = readFile(dir / "signed.xml");
    // Everything before the signature comment must be the list with the package element added as
    // the last child of configuration, indented like its siblings.
    EXPECT_EQ(made.substr(0, made.rfind("<!--Signature:")),
              "<configuration>\n  <version>2.1.0</version>\n  <package sha256=\"" + digest +
                  "\" size=\"11\"/>\n</configuration>\n");
    EXPECT_EQ(trust::verifySignedXml(made, *publicKey), trust::Verdict::Valid);

    const struct {
        const char* name;
        std::string list;
        const char* package;
    } refused[] = {
        {"a list that already names a package", made, "package"},
        {"no configuration", "<settings/>\n", "package"},
        {"no package file", list, "missing"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(writeFile(dir / "list.xml", r.list));
        EXPECT_NE(tool({"sign-list", key.string(), (dir / "list.xml").string(), (dir / r.package).string(),
                        (dir / "again.xml").string()}),
                  0);
        // A refused list leaves no output file behind.
        EXPECT_FALSE(fs::exists(dir / "again.xml"));
    }
}

TEST(SigningTool, ProgramFolderHoldsNoPrivateKeyAndOnlySignedStandIns) {
    // The first 64 characters of the key file are its hex text; no regular file under the
    // distribution folder may contain them.
    const std::string keyHex = readFile(SIGNING_KEY).substr(0, 64);
    ASSERT_EQ(keyHex.size(), 64u);
    for (const auto& entry : fs::recursive_directory_iterator(distDir())) {
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(readFile(entry.path()).find(keyHex), std::string::npos) << entry.path();
    }
    for (const char* name : {"libSigwarden.so", "libQrm.so"})
        EXPECT_EQ(trust::verifySignedFile((distDir() / name).string(), trust::projectPublicKey()),
                  trust::Verdict::Valid)
            << name;
}
