// The capture thread end to end: the real camera service on the demo camera, the frame channel
// and the demo networks, in a signed host named TorvexSenzo inside a program folder.
#include "testing/HostPeer.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::map<std::string, double> parse(const std::string& line) {
    std::map<std::string, double> values;
    std::istringstream in(line);
    std::string field;
    while (in >> field) {
        const auto eq = field.find('=');
        if (eq != std::string::npos) values[field.substr(0, eq)] = std::atof(field.c_str() + eq + 1);
    }
    return values;
}

void writeScene(const fs::path& scene, const std::string& text) {
    const fs::path temp = scene.string() + ".new";
    ASSERT_TRUE(senzo::testing::writeFile(temp, text));
    fs::rename(temp, scene);
}

TEST(EngineEndToEnd, ResultsOncePerSecondWithTheDemoFigureThenNobody) {
    const fs::path scene = senzo::testing::makeTempDir() / "scene.txt";
    writeScene(scene, "width = 640\nheight = 480\nface = on\n");
    setenv("SENZO_CAMERA_BACKEND", "demo", 1);
    setenv("SENZO_DEMO_SCENE", scene.c_str(), 1);

    auto host = senzo::testing::HostPeer::start({ENGINE_E2E_HOST}, "");
    ASSERT_NE(host, nullptr);
    const auto hello = host->readLine(std::chrono::seconds(30));
    ASSERT_TRUE(hello.has_value());
    EXPECT_EQ(*hello, "hello models=1");

    // The first result comes once the service is ready and the camera runs.
    std::string line = host->ask("next", std::chrono::seconds(40));
    ASSERT_NE(line, "<no answer>");
    std::vector<std::map<std::string, double>> results;
    for (int i = 0; i < 4; ++i) {
        line = host->ask("next", std::chrono::seconds(10));
        SCOPED_TRACE(line);
        ASSERT_NE(line, "<no answer>");
        results.push_back(parse(line));
    }
    for (const auto& r : results) {
        EXPECT_EQ(r.at("status"), 0);
        EXPECT_EQ(r.at("faces"), 1);
        // The demo face: centre (320, 202), radius 77 px on a 640x480 frame.
        EXPECT_NEAR(r.at("x") + r.at("w") / 2, 320, 40);
        EXPECT_NEAR(r.at("y") + r.at("w") / 2, 202, 50);
        EXPECT_GT(r.at("w"), 80);
        EXPECT_LT(r.at("w"), 260);
        EXPECT_GT(r.at("dist"), 15);
        EXPECT_LT(r.at("dist"), 150);
    }
    const double period = (results.back().at("t") - results.front().at("t")) / (results.size() - 1);
    EXPECT_GT(period, 700);
    EXPECT_LT(period, 1400);

    // The empty room is an ordinary picture: detection runs on it (status 0), it is neither dark
    // nor a covered lens.
    writeScene(scene, "width = 640\nheight = 480\nface = off\n");
    bool nobody = false;
    for (int i = 0; i < 8 && !nobody; ++i) {
        line = host->ask("next", std::chrono::seconds(10));
        ASSERT_NE(line, "<no answer>");
        const auto r = parse(line);
        nobody = r.at("faces") == 0 && r.at("dist") == -1.0;
        if (nobody) {
            EXPECT_EQ(r.at("status"), 0) << line;
        }
    }
    EXPECT_TRUE(nobody) << line;
    EXPECT_EQ(host->ask("quit", std::chrono::seconds(20)), "bye");
    const auto status = host->waitExit(std::chrono::seconds(10));
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

}  // namespace
