// Linked with Patchrun's own hooks object: what the shipped updater trusts and does, whatever the
// environment says.

#include "updater/UpdaterHooks.h"

#include "platform/Process.h"
#include "testing/HttpsRig.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Checks that the hooks object linked into the shipped updater ignores every environment variable
// that could point it at a test CA or switch on test behaviour. The test builds a throwaway CA,
// serves a small update list over HTTPS with it, sets the variables, then reads the hooks and
// downloads once with its transfer settings and once with the CA added.
TEST(ShippedHooks, NoEnvironmentValueBringsInTheTestCaOrTheTestBehaviour) {
    const fs::path dir = senzo::testing::makeTempDir("shipped");
    const auto certs = senzo::testing::TestCertificates::make(dir / "certs");
    ASSERT_TRUE(certs);
    const fs::path hashed = dir / "hashed";
    fs::create_directories(hashed);
    fs::copy_file(certs->caFile, hashed / "ca.pem");
    // openssl rehash writes the hash-named links that an SSL_CERT_DIR lookup needs, so the
    // directory set below would actually trust the CA.
    ASSERT_EQ(
        platform::runAndCollect({"/usr/bin/openssl", "rehash", hashed.string()}, senzo::testing::scaled(20s), 4096)
            .exitCode,
        0);
    ASSERT_TRUE(senzo::testing::writeFile(dir / "files" / "updatelist.xml", "<configuration/>"));
    auto server = senzo::testing::HttpsTestServer::start(certs->localhost, dir / "files");
    ASSERT_TRUE(server);

    for (const char* name : {"CURL_CA_BUNDLE", "SSL_CERT_FILE", "SENZO_UPDATER_TEST_CA"})
        setenv(name, certs->caFile.c_str(), 1);
    setenv("SSL_CERT_DIR", hashed.c_str(), 1);
    setenv("SENZO_UPDATER_TEST_NO_GUID", "1", 1);

    const updater::UpdaterHooks& hooks = updater::updaterHooks();
    EXPECT_FALSE(hooks.forceNoGuid);
    EXPECT_FALSE(hooks.readTestConfig);
    EXPECT_EQ(hooks.selfCopySource, updater::SelfCopySource::ProgramFolder);
    EXPECT_EQ(hooks.selfCopyWait, 10s);

    int failed = 0;
    // Each call to this callback is counted as one failed download.
    const auto count = [&failed](const updater::DataTo&) { ++failed; };
    // With the shipped settings the TLS handshake must be rejected, so this raises failed to 1.
    updater::downloadOnce(server->url("/files/updatelist.xml"), (dir / "shipped.xml").string(), count, hooks.transfer);
    EXPECT_EQ(failed, 1) << "the shipped updater trusted the test CA";

    updater::TransferSettings testCa = hooks.transfer;
    testCa.caFile = certs->caFile.string();
    // Same download, but the CA is set explicitly, so it should succeed, leave failed at 1 and
    // write the served file.
    updater::downloadOnce(server->url("/files/updatelist.xml"), (dir / "test.xml").string(), count, testCa);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(senzo::testing::readFile(dir / "test.xml"), "<configuration/>");
}

}  // namespace
