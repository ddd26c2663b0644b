// Run by the signature check tests as another user, where memory files cannot run: starts the
// signed test host at argv[2] through the binding of the folder argv[1] and says what came of it.
#include "platform/SignatureCheck.h"
#include "testing/TimeScale.h"

#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    platform::SignatureBinding::Config config = platform::SignatureCheck::pinnedConfig();
    config.folder = argv[1];
    platform::SignatureBinding binding(config);
    platform::StartOptions capture;
    capture.captureOutput = true;
    auto child = platform::startIfSigned(binding, argv[2], {argv[2]}, capture);
    const bool started =
        child && child->readFirstLine(senzo::testing::scaled(std::chrono::seconds(10))).value_or("") == "host started";
    std::cout << (started ? "started" : "not started") << std::endl;
    return 0;
}
