// What the camera road costs while it runs: the real Camsvc -debug on the demo camera with a
// consumer named TorvexSenzo taking frames at 1 or 5 per second, measured from /proc (the
// service's processor time over the wall time, as % of one core, and its memory), and the
// channel hand-off (add + get) beside one memcpy of the same frame, both timed in this run.
//
//   camsvc_bench [--seconds N] [--warmup N] [--only WIDTHxHEIGHT@RATE] [--no-service]
//
// Everything runs in a private runtime folder, so a running program is never met.
#include "framechannel/FrameChannel.h"
#include "platform/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int seconds = 30;
    int warmup = 5;
    std::string only;
    bool service = true;
};

struct Case {
    int width;
    int height;
    int rate;  // frames per second the consumer takes
    std::string name() const {
        return std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(rate);
    }
};

// Processor time of a whole process (all its threads) in clock ticks; none once it is gone.
std::optional<long long> processorTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text))
        return std::nullopt;
    // The name in parentheses may hold blanks: count fields after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            return utime + stime;
        }
    }
    return std::nullopt;
}

// A "Vm...:" line of /proc/<pid>/status in MiB.
double statusMiB(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0.0;
}

struct Usage {
    double cpuPercent = 0.0;  // of one core
    double rssMiB = 0.0;
    double peakRssMiB = 0.0;
};

// Processor time over `window` of wall time, and memory at its end.
std::optional<Usage> measure(pid_t pid, std::chrono::seconds window) {
    const auto ticks0 = processorTicks(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(window);
    const auto ticks1 = processorTicks(pid);
    const auto t1 = Clock::now();
    if (!ticks0 || !ticks1)
        return std::nullopt;
    Usage u;
    const double cpuSeconds = static_cast<double>(*ticks1 - *ticks0) / static_cast<double>(sysconf(_SC_CLK_TCK));
    u.cpuPercent = 100.0 * cpuSeconds / std::chrono::duration<double>(t1 - t0).count();
    u.rssMiB = statusMiB(pid, "VmRSS");
    u.peakRssMiB = statusMiB(pid, "VmHWM");
    return u;
}

double loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0.0;
    in >> one;
    return one;
}

bool writeScene(const std::string& dir, const Case& c) {
    const std::string path = dir + "/scene.txt", next = dir + "/scene.new";
    std::ofstream out(next);
    out << "width = " << c.width << "\nheight = " << c.height << "\nfps = 30\n";
    out.close();
    return out && std::rename(next.c_str(), path.c_str()) == 0;
}

// One service run with one consumer; the consumer runs warm-up + window + a margin.
void runCase(const Options& o, const std::string& dir, const Case& c) {
    if (!writeScene(dir, c)) {
        std::printf("%-14s cannot write the scene\n", c.name().c_str());
        return;
    }
    const int consumerSeconds = o.warmup + o.seconds + 3;
    platform::StartOptions capture;
    capture.captureOutput = true;
    auto consumer = platform::startProcess(
        {SENZO_BENCH_CONSUMER, std::to_string(c.rate), std::to_string(consumerSeconds)}, capture);
    auto service = platform::startProcess({std::string(SENZO_DIST_DIR) + "/Camsvc", "-debug"}, capture);
    if (!consumer || !service) {
        std::printf("%-14s cannot start %s\n", c.name().c_str(), consumer ? "Camsvc" : "the consumer");
        return;
    }
    service->readFirstLine(std::chrono::seconds(5));  // its greeting; the rest is drained
    std::this_thread::sleep_for(std::chrono::seconds(o.warmup));
    const auto serviceUsage = measure(service->pid(), std::chrono::seconds(o.seconds));
    const auto frames = consumer->readFirstLine(std::chrono::seconds(consumerSeconds + 10));
    ::kill(service->pid(), SIGTERM);
    if (!service->waitFor(std::chrono::seconds(20)))
        service->terminate();
    consumer->terminate();
    if (!serviceUsage) {
        std::printf("%-14s Camsvc ended early\n", c.name().c_str());
        return;
    }
    std::printf("%-14s Camsvc %6.2f %% of one core   RSS %6.1f MiB (peak %6.1f)   consumer: %s\n",
                c.name().c_str(), serviceUsage->cpuPercent, serviceUsage->rssMiB, serviceUsage->peakRssMiB,
                frames ? frames->c_str() : "no answer");
    std::fflush(stdout);
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// add + get through a channel of our own names, and memcpy of the same frame into the same
// destination, timed in turns so both see the same machine.
void handOff(int width, int height) {
    const auto names = framechannel::ChannelNames::withTag("bench-" + std::to_string(getpid()));
    auto channel = framechannel::FrameChannel::open(names);
    if (!channel) {
        std::printf("hand-off %dx%d: cannot map the frame section\n", width, height);
        return;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(width) * height * 3;
    std::vector<std::uint8_t> frame(size);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> out(2592u * 1944u * 3u);
    std::vector<double> handOffs, copies;
    for (int round = 0; round < 420; ++round) {
        const auto t0 = Clock::now();
        channel->addImage(frame.data(), size, width, height, 1);
        std::uint64_t got = out.size(), ts = 0;
        int w = 0, h = 0;
        channel->getImage(out.data(), &got, &w, &h, &ts);
        const auto t1 = Clock::now();
        std::memcpy(out.data(), frame.data(), size);
        const auto t2 = Clock::now();
        asm volatile("" : : "r"(out.data()) : "memory");
        if (round >= 20) {  // first touches and cache warm-up
            handOffs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            copies.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    channel.reset();
    platform::SharedSegment::unlink(names.section);
    platform::SharedSegment::unlink(names.mutex);
    const double h = medianOf(handOffs), c = medianOf(copies);
    std::printf("hand-off %4dx%-4d add+get %7.1f us   memcpy %7.1f us   ratio %.2f\n", width, height, h, c,
                c > 0 ? h / c : 0.0);
    std::fflush(stdout);
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--seconds" || a == "--warmup" || a == "--only") && i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--only")
                o.only = v;
            else if (a == "--seconds")
                o.seconds = std::max(1, std::atoi(v.c_str()));
            else
                o.warmup = std::max(0, std::atoi(v.c_str()));
        } else if (a == "--no-service") {
            o.service = false;
        } else {
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: camsvc_bench [--seconds N] [--warmup N] [--only WIDTHxHEIGHT@RATE] [--no-service]\n");
        return 2;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/camsvc-bench-XXXXXX";
    if (!mkdtemp(dir.data())) {
        std::perror("camsvc_bench: temporary folder");
        return 1;
    }
    const std::string runtime = dir + "/run";
    ::mkdir(runtime.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("SENZO_CAMERA_BACKEND", "demo", 1);
    setenv("SENZO_DEMO_SCENE", (dir + "/scene.txt").c_str(), 1);

    std::printf("load average %.1f on %ld processors\n", loadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    if (options->service) {
        std::printf("Camsvc -debug, demo camera at 30 frames a second, %d s measured after %d s\n",
                    options->seconds, options->warmup);
        for (const Case c : {Case{1280, 720, 1}, Case{1280, 720, 5}, Case{640, 480, 1}, Case{640, 480, 5}})
            if (options->only.empty() || options->only == c.name())
                runCase(*options, dir, c);
    }
    handOff(640, 480);
    handOff(1280, 720);
    // The desktop program (TorvexSenzo from the demo program folder under Xvfb) is measured
    // here once it is built.
    std::printf("TorvexSenzo: not built yet, not measured\n");
    std::printf("load average %.1f\n", loadAverage());
    std::filesystem::remove_all(dir);
    return 0;
}
