// The desktop side of the frame channel as the capture thread drives it, without detection:
// waits for the service's readiness, asks for the camera, then takes one frame per 1000 / rate
// ms into a buffer of the largest frame and asks for that rate. Run as "TorvexSenzo <rate>
// <seconds>"; prints "frames <n>" when done and stops the camera. Rate 0 never asks for the
// camera and only keeps the service alive.
#include "framechannel/Txcam.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: TorvexSenzo <frames per second> <seconds>\n");
        return 2;
    }
    const int rate = std::max(0, std::atoi(argv[1]));
    const auto seconds = std::chrono::seconds(std::max(1, std::atoi(argv[2])));
    using Clock = std::chrono::steady_clock;
    const auto readinessLimit = Clock::now() + std::chrono::seconds(10);
    while (TxcamGetProcReady() == 0) {
        if (Clock::now() > readinessLimit) {
            std::printf("no service\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto end = Clock::now() + seconds;
    if (rate == 0) {
        while (Clock::now() < end) {
            TxcamGetProcReady();  // refreshes the keep-alive
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        std::printf("frames 0\n");
        return 0;
    }
    TxcamStartCamera();

    std::vector<std::uint8_t> frame(2592u * 1944u * 3u);
    long frames = 0;
    while (Clock::now() < end) {
        std::uint64_t size = frame.size(), timestamp = 0;
        int width = 0, height = 0;
        if (!TxcamGetImage(frame.data(), &size, &width, &height, &timestamp)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            continue;
        }
        const auto passStart = Clock::now();
        TxcamSetFPS(rate);
        ++frames;
        std::this_thread::sleep_until(passStart + std::chrono::milliseconds(1000 / rate));
    }
    TxcamStopCamera();
    std::printf("frames %ld\n", frames);
    std::fflush(stdout);
    return 0;
}
