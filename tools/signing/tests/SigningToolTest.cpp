#include "platform/Process.h"
#include "platform/ProjectKey.h"
#include "platform/Trust.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
namespace trust = platform::trust;
using senzo::testing::distDir;
using senzo::testing::makeTempDir;
using senzo::testing::readFile;
using senzo::testing::writeFile;

namespace {

int tool(const platform::Argv& args) {
    platform::Argv argv{SIGNING_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    auto r = platform::runAndCollect(argv, std::chrono::seconds(30), 1 << 16);
    return r.started ? r.exitCode : -1;
}

}  // namespace

TEST(SigningTool, KeyIsMadeOnceAndSigningIsRepeatable) {
    const fs::path dir = makeTempDir("sign");
    const fs::path key = dir / "keys" / "private.key", header = dir / "Key.h";
    ASSERT_EQ(tool({"keygen", key.string(), header.string()}), 0);
    const std::string first = readFile(key);
    EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(tool({"keygen", key.string(), header.string()}), 0);
    EXPECT_EQ(readFile(key), first);

    const fs::path program = dir / "program";
    ASSERT_TRUE(writeFile(program, std::string("\x7f"
                                               "ELF",
                                               4) +
                                       "body"));
    fs::permissions(program, fs::perms::owner_all);
    ASSERT_EQ(tool({"sign", key.string(), program.string(), program.string()}), 0);
    const std::string signedOnce = readFile(program);
    EXPECT_EQ(signedOnce.size(), 8 + trust::kTrailerSize);
    EXPECT_EQ(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    ASSERT_EQ(tool({"sign", key.string(), program.string(), program.string()}), 0);
    EXPECT_EQ(readFile(program), signedOnce);

    EXPECT_NE(tool({"sign", key.string(), (dir / "missing").string(), program.string()}), 0);
    EXPECT_NE(tool({"pin", key.string(), header.string(), (dir / "missing").string(), program.string()}), 0);
    EXPECT_NE(tool({"bogus"}), 0);
}

TEST(SigningTool, ProgramFolderHoldsNoPrivateKeyAndOnlySignedStandIns) {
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
