// What the camera road costs while it runs: the real Camsvc -debug on the demo camera with a
// consumer named TorvexSenzo taking frames at 1 or 5 per second (or keeping the service alive
// with the camera off), measured from /proc: the service's processor time over the wall time
// (% of one core; the scheduler's nanoseconds per thread where the kernel gives them, else
// clock ticks), its threads' wake-ups per second (in all and per thread) and its memory, and the
// frame-sized bytes it copies or converts per second (counted by a library preloaded into it,
// CopyCount.cpp). Beside each window, in the same process and time, a thread that only wakes 30
// times a second (the floor under any 30 frames-per-second camera stream): the service's cost is
// also given as a ratio to that floor, which follows the machine's load as the service does.
// Each case runs several rounds; the medians are printed. In the same run: the channel hand-off
// (add + get) beside one memcpy.
//
//   camsvc_bench [--seconds N] [--warmup N] [--rounds N] [--only NAME] [--no-service]
//                [--baseline DIR]
//
// NAME is one of 1280x720@1, 1280x720@5, 640x480@1, 640x480@5, off, program. `program` is the
// desktop program itself (TorvexSenzo from the demo program folder) on a private X server (Xvfb),
// the demo camera showing a person at 640x480, a later launch with the camera on; measured: the
// program, the service it started, and both together. Everything runs in a private runtime
// folder (in memory under /dev/shm, as a session's is) and home, with no message bus, so a
// running program is never met. --baseline runs, in turns with this build's service, the Camsvc
// of another build's program folder (a copy of build/dist made by the same build tree, so that
// its signatures hold), and prints both.
#include "framechannel/FrameChannel.h"
#include "platform/Process.h"
#include "testing/Children.h"
#include "testing/PrivateXServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int seconds = 20;
    int warmup = 5;
    int repeat = 3;
    std::string only;
    bool service = true;
    std::string baseline;  // another build's program folder
};

struct Case {
    int width;
    int height;
    int rate;  // frames per second the consumer takes; 0: the camera stays off
    std::string name() const {
        return rate == 0 ? "off" : std::to_string(width) + "x" + std::to_string(height) + "@" + std::to_string(rate);
    }
};

double loadAverage() {
    std::ifstream in("/proc/loadavg");
    double one = 0.0;
    in >> one;
    return one;
}

std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Processor time of a whole process (all its threads) in clock ticks; none once it is gone.
std::optional<long long> processorTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text)) return std::nullopt;
    // The name in parentheses may hold blanks: count fields after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) return utime + std::stoll(field);
    }
    return std::nullopt;
}

// A "Vm...:" line of /proc/<pid>/status in MiB.
double statusMiB(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
    return 0.0;
}

// Per thread of a process: voluntary context switches (how often it went to sleep, about how
// often it is woken; the load changes little about it) and the processor time the scheduler
// counted, in nanoseconds (-1 where the kernel does not tell).
struct TaskCounts {
    long long wakes = 0;
    long long ns = -1;
};
std::optional<std::map<std::string, TaskCounts>> taskCounts(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    std::map<std::string, TaskCounts> out;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        TaskCounts& c = out[task.path().filename().string()];
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) c.wakes = std::atoll(line.c_str() + 24);
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = -1;
        if (schedstat >> ns) c.ns = ns;
    }
    if (error || out.empty()) return std::nullopt;
    return out;
}

struct Usage {
    double cpuPercent = 0.0;  // of one core
    double wakesPerSecond = 0.0;
    std::vector<double> threadWakes;  // per thread that woke, most first
    double rssMiB = 0.0;
    double peakRssMiB = 0.0;
    double floorPercent = 0.0;  // the 30-wakes-a-second thread over the same window
    double copiedMiBPerSecond = 0.0;
    double copiesPerSecond = 0.0;
};

// The counters the preloaded CopyCount library adds to (two 64-bit words: bytes, calls).
struct CopyCounter {
    std::string path;
    const volatile std::uint64_t* words = nullptr;

    explicit CopyCounter(const std::string& file) : path(file) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return;
        if (::ftruncate(fd, 4096) == 0) {
            void* p = ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
            if (p != MAP_FAILED) words = static_cast<const volatile std::uint64_t*>(p);
        }
        ::close(fd);
    }
    std::uint64_t bytes() const { return words ? words[0] : 0; }
    std::uint64_t calls() const { return words ? words[1] : 0; }
};

double wakeFloor(std::chrono::seconds window);

// Processor time over `window` of wall time, the floor beside it, the bytes copied, and memory
// at its end.
std::optional<Usage> measure(pid_t pid, std::chrono::seconds window, const CopyCounter& copies) {
    double floor = 0.0;
    std::thread floorThread([&] { floor = wakeFloor(window); });
    const auto ticks0 = processorTicks(pid);
    const auto tasks0 = taskCounts(pid);
    const std::uint64_t bytes0 = copies.bytes(), calls0 = copies.calls();
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(window);
    const auto ticks1 = processorTicks(pid);
    const auto tasks1 = taskCounts(pid);
    const std::uint64_t bytes1 = copies.bytes(), calls1 = copies.calls();
    const auto t1 = Clock::now();
    floorThread.join();
    if (!ticks0 || !ticks1) return std::nullopt;
    Usage u;
    const double wall = std::chrono::duration<double>(t1 - t0).count();
    // The scheduler's nanoseconds when every thread has them and none came or went: /proc's
    // ticks are 10 ms, a large step against a few tens of milliseconds in a window.
    double cpuSeconds = static_cast<double>(*ticks1 - *ticks0) / static_cast<double>(sysconf(_SC_CLK_TCK));
    if (tasks0 && tasks1) {
        long long ns = 0;
        bool exact = tasks0->size() == tasks1->size();
        for (const auto& [tid, c1] : *tasks1) {
            const auto it = tasks0->find(tid);
            if (it == tasks0->end()) {
                exact = false;
                continue;
            }
            const TaskCounts& c0 = it->second;
            exact = exact && c0.ns >= 0 && c1.ns >= 0;
            ns += c1.ns - c0.ns;
            const double wakes = static_cast<double>(c1.wakes - c0.wakes) / wall;
            u.wakesPerSecond += wakes;
            if (wakes >= 0.05) u.threadWakes.push_back(wakes);
        }
        if (exact) cpuSeconds = static_cast<double>(ns) / 1e9;
        std::sort(u.threadWakes.rbegin(), u.threadWakes.rend());
    }
    u.cpuPercent = 100.0 * cpuSeconds / wall;
    u.rssMiB = statusMiB(pid, "VmRSS");
    u.peakRssMiB = statusMiB(pid, "VmHWM");
    u.floorPercent = floor;
    u.copiedMiBPerSecond = static_cast<double>(bytes1 - bytes0) / wall / (1024.0 * 1024.0);
    u.copiesPerSecond = static_cast<double>(calls1 - calls0) / wall;
    return u;
}

// % of one core that a thread doing nothing but waking 30 times a second uses here.
double wakeFloor(std::chrono::seconds window) {
    double percent = 0.0;
    std::thread([&] {
        std::mutex m;
        std::condition_variable never;
        timespec c0{}, c1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c0);
        const auto start = Clock::now();
        auto next = start;
        std::unique_lock<std::mutex> lock(m);
        while (next < start + window) {
            next += std::chrono::microseconds(33'333);
            never.wait_until(lock, next);
        }
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c1);
        const double used = static_cast<double>(c1.tv_sec - c0.tv_sec) + (c1.tv_nsec - c0.tv_nsec) / 1e9;
        percent = 100.0 * used / std::chrono::duration<double>(Clock::now() - start).count();
    }).join();
    return percent;
}

bool writeScene(const std::string& dir, const Case& c) {
    const std::string path = dir + "/scene.txt", next = dir + "/scene.new";
    std::ofstream out(next);
    out << "width = " << c.width << "\nheight = " << c.height << "\nfps = 30\n";
    out.close();
    return out && std::rename(next.c_str(), path.c_str()) == 0;
}

// One service run (Camsvc of `programDir`) with one consumer; the consumer runs warm-up +
// window + a margin.
std::optional<Usage> runCase(const Options& o, const std::string& dir, const std::string& programDir, const Case& c,
                             std::string& consumerSaid) {
    if (!writeScene(dir, c)) {
        consumerSaid = "cannot write the scene";
        return std::nullopt;
    }
    const int consumerSeconds = o.warmup + o.seconds + 3;
    platform::StartOptions capture;
    capture.captureOutput = true;
    auto consumer = platform::startProcess(
        {SENZO_BENCH_CONSUMER, std::to_string(c.rate), std::to_string(consumerSeconds)}, capture);
    const CopyCounter copies(dir + "/copies");
    setenv("SENZO_COPY_COUNT_FILE", copies.path.c_str(), 1);
    setenv("LD_PRELOAD", SENZO_COPY_COUNT_LIBRARY, 1);
    auto service = platform::startProcess({programDir + "/Camsvc", "-debug"}, capture);
    unsetenv("LD_PRELOAD");
    unsetenv("SENZO_COPY_COUNT_FILE");
    if (!consumer || !service) {
        consumerSaid = consumer ? "Camsvc did not start" : "the consumer did not start";
        return std::nullopt;
    }
    service->readFirstLine(std::chrono::seconds(5));  // its greeting; the rest is drained
    std::this_thread::sleep_for(std::chrono::seconds(o.warmup));
    const auto usage = measure(service->pid(), std::chrono::seconds(o.seconds), copies);
    const auto said = consumer->readFirstLine(std::chrono::seconds(consumerSeconds + 10));
    consumerSaid = said ? *said : "no answer";
    ::kill(service->pid(), SIGTERM);
    if (!service->waitFor(std::chrono::seconds(20))) service->terminate();
    consumer->terminate();
    if (!usage) consumerSaid += " (Camsvc ended early)";
    return usage;
}

// add + get through a channel of our own names, one memcpy of the same frame into the same
// destination, and two memcpy through a buffer of a slot's size (the hand-off's two copies
// without the channel), timed in turns so all three see the same machine.
void handOff(int width, int height) {
    const auto names = framechannel::ChannelNames::withTag("bench-" + std::to_string(getpid()));
    auto channel = framechannel::FrameChannel::open(names);
    if (!channel) {
        std::printf("hand-off %dx%d: cannot map the frame section\n", width, height);
        return;
    }
    const std::uint64_t size = static_cast<std::uint64_t>(width) * height * 3;
    std::vector<std::uint8_t> frame(size);
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> out(2592u * 1944u * 3u), between(size);
    std::vector<double> handOffs, copies, pairs;
    auto us = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::micro>(b - a).count();
    };
    for (int round = 0; round < 1020; ++round) {
        const auto t0 = Clock::now();
        channel->addImage(frame.data(), size, width, height, 1);
        std::uint64_t got = out.size(), ts = 0;
        int w = 0, h = 0;
        channel->getImage(out.data(), &got, &w, &h, &ts);
        const auto t1 = Clock::now();
        std::memcpy(out.data(), frame.data(), size);
        asm volatile("" : : "r"(out.data()) : "memory");
        const auto t2 = Clock::now();
        std::memcpy(between.data(), frame.data(), size);
        asm volatile("" : : "r"(between.data()) : "memory");
        std::memcpy(out.data(), between.data(), size);
        asm volatile("" : : "r"(out.data()) : "memory");
        const auto t3 = Clock::now();
        if (round >= 20) {  // first touches and cache warm-up
            handOffs.push_back(us(t0, t1));
            copies.push_back(us(t1, t2));
            pairs.push_back(us(t2, t3));
        }
    }
    channel.reset();
    platform::SharedSegment::unlink(names.section);
    platform::SharedSegment::unlink(names.mutex);
    const double h = medianOf(handOffs), c = medianOf(copies), p = medianOf(pairs);
    std::printf("hand-off %4dx%-4d add+get %7.1f us   memcpy %7.1f us   ratio %.2f   (two memcpy: %.2f)\n", width,
                height, h, c, c > 0 ? h / c : 0.0, c > 0 ? p / c : 0.0);
    std::fflush(stdout);
}

// The desktop program as a user runs it, under Xvfb, on the demo camera.
void runProgram(const Options& o, const std::string& dir) {
    senzo::testing::PrivateXServer x;
    std::string why;
    if (!x.start(1920, 1080, &why)) {
        std::printf("program     %s\n", why.c_str());
        return;
    }
    const std::string home = dir + "/program-home";
    std::filesystem::create_directories(home + "/config/Torvex");
    std::ofstream(home + "/config/Torvex/TorvexSenzo.conf")
        << "[General]\neverLaunched=true\ncameraEnabled=true\ncanAutoRunHintShow=false\n";
    if (!writeScene(dir, {640, 480, 1})) return;
    setenv("DISPLAY", x.display().c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("TRAK_RECORD_FILE", (home + "/trak.jsonl").c_str(), 1);
    // No bus: no session events, and nothing of the host's session is met.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + dir + "/no-bus").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir + "/no-bus").c_str(), 1);
    platform::StartOptions quiet;
    auto program = platform::startProcess({std::string(SENZO_DEMO_DIST_DIR) + "/TorvexSenzo"}, quiet);
    if (!program) {
        std::printf("program     did not start\n");
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(o.warmup + 10));  // models, service, first frames
    const auto services = senzo::testing::childrenNamed(program->pid(), "Camsvc");
    const auto t0 = Clock::now();
    const auto programTicks0 = processorTicks(program->pid());
    const auto serviceTicks0 = services.empty() ? std::nullopt : processorTicks(services[0]);
    std::this_thread::sleep_for(std::chrono::seconds(o.seconds));
    const auto programTicks1 = processorTicks(program->pid());
    const auto serviceTicks1 = services.empty() ? std::nullopt : processorTicks(services[0]);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    auto percent = [&](const std::optional<long long>& a, const std::optional<long long>& b) {
        return a && b ? 100.0 * static_cast<double>(*b - *a) / tick / wall : -1.0;
    };
    const double programPercent = percent(programTicks0, programTicks1);
    const double servicePercent = percent(serviceTicks0, serviceTicks1);
    const double programRss = statusMiB(program->pid(), "VmRSS");
    const double serviceRss = services.empty() ? 0.0 : statusMiB(services[0], "VmRSS");
    std::printf("program     TorvexSenzo %6.2f %% of one core   RSS %6.1f MiB (peak %6.1f)   load %.1f\n",
                programPercent, programRss, statusMiB(program->pid(), "VmHWM"), loadAverage());
    if (services.empty())
        std::printf("program     no frame service found\n");
    else
        std::printf("program     its Camsvc  %6.2f %% of one core   RSS %6.1f MiB; together %.2f %%, %.1f MiB\n",
                    servicePercent, serviceRss, programPercent + servicePercent, programRss + serviceRss);
    ::kill(program->pid(), SIGTERM);
    if (!program->waitFor(std::chrono::seconds(30))) program->terminate();
    for (pid_t service : services) ::kill(service, SIGTERM);
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--seconds" || a == "--warmup" || a == "--repeat" || a == "--rounds" || a == "--only" ||
             a == "--baseline") &&
            i + 1 < argc) {
            const std::string v = argv[++i];
            if (a == "--only")
                o.only = v;
            else if (a == "--baseline")
                o.baseline = v;
            else if (a == "--seconds")
                o.seconds = std::max(1, std::atoi(v.c_str()));
            else if (a == "--warmup")
                o.warmup = std::max(0, std::atoi(v.c_str()));
            else
                o.repeat = std::max(1, std::atoi(v.c_str()));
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
                     "usage: camsvc_bench [--seconds N] [--warmup N] [--rounds N] [--only NAME] [--no-service] "
                     "[--baseline DIR]\n"
                     "NAME: 1280x720@1, 1280x720@5, 640x480@1, 640x480@5, off or program\n");
        return 2;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/camsvc-bench-XXXXXX";
    if (!mkdtemp(dir.data())) {
        std::perror("camsvc_bench: temporary folder");
        return 1;
    }
    // A session's runtime folder is in memory (/run/user/<uid>); a frame section in a disk
    // folder would make the service pay for the disk's dirty-page tracking on every frame.
    std::string runtime = "/dev/shm/camsvc-bench-run-XXXXXX";
    if (!mkdtemp(runtime.data())) {
        runtime = dir + "/run";
        ::mkdir(runtime.c_str(), 0700);
    }
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("SENZO_CAMERA_BACKEND", "demo", 1);
    setenv("SENZO_DEMO_SCENE", (dir + "/scene.txt").c_str(), 1);

    std::printf("load average %.1f on %ld processors\n", loadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("a thread waking 30 times a second: %.2f %% of one core\n", wakeFloor(std::chrono::seconds(5)));
    if (options->service) {
        std::printf(
            "Camsvc -debug, demo camera at 30 frames a second, consumer taking 1 or 5 a second (off: camera "
            "off), %d s measured after %d s, %d rounds; floor: a thread waking 30 times a second in the same "
            "window\n",
            options->seconds, options->warmup, options->repeat);
        struct Build {
            std::string name;
            std::string dir;
        };
        std::vector<Build> builds{{"this", SENZO_DIST_DIR}};
        if (!options->baseline.empty()) builds.push_back({"baseline", options->baseline});
        const Case cases[] = {{1280, 720, 1}, {640, 480, 1}, {1280, 720, 5}, {640, 480, 5}, {640, 480, 0}};
        for (const Case& c : cases) {
            if (!options->only.empty() && options->only != c.name()) continue;
            std::vector<std::vector<Usage>> runs(builds.size());
            // The builds take turns, so both see the same machine.
            for (int round = 0; round < options->repeat; ++round)
                for (std::size_t b = 0; b < builds.size(); ++b) {
                    std::string said;
                    const auto usage = runCase(*options, dir, builds[b].dir, c, said);
                    if (!usage) {
                        std::printf("%-11s %-8s %s\n", c.name().c_str(), builds[b].name.c_str(), said.c_str());
                        continue;
                    }
                    runs[b].push_back(*usage);
                    std::printf(
                        "%-11s %-8s Camsvc %6.2f %% of one core, floor %5.2f %%, ratio %5.2f; %5.1f wake-ups/s; "
                        "copied %7.1f MiB/s (%5.1f copies/s); RSS %5.1f MiB (peak %5.1f); consumer: %s; load %.1f\n",
                        c.name().c_str(), builds[b].name.c_str(), usage->cpuPercent, usage->floorPercent,
                        usage->floorPercent > 0 ? usage->cpuPercent / usage->floorPercent : 0.0, usage->wakesPerSecond,
                        usage->copiedMiBPerSecond, usage->copiesPerSecond, usage->rssMiB, usage->peakRssMiB,
                        said.c_str(), loadAverage());
                    std::string threads;
                    for (const double w : usage->threadWakes) threads += " " + format("%.1f", w);
                    std::printf("%-11s %-8s   wake-ups/s per thread:%s\n", c.name().c_str(), builds[b].name.c_str(),
                                threads.c_str());
                    std::fflush(stdout);
                }
            for (std::size_t b = 0; b < builds.size(); ++b) {
                if (runs[b].empty()) continue;
                std::vector<double> cpu, floor, ratio, copied, wakes;
                for (const Usage& u : runs[b]) {
                    wakes.push_back(u.wakesPerSecond);
                    cpu.push_back(u.cpuPercent);
                    floor.push_back(u.floorPercent);
                    ratio.push_back(u.floorPercent > 0 ? u.cpuPercent / u.floorPercent : 0.0);
                    copied.push_back(u.copiedMiBPerSecond);
                }
                std::printf(
                    "%-11s %-8s MEDIAN of %zu: Camsvc %.2f %% of one core = %.2f x its floor (%.2f %%); %.1f "
                    "wake-ups/s; copied %.1f MiB/s\n",
                    c.name().c_str(), builds[b].name.c_str(), runs[b].size(), medianOf(cpu), medianOf(ratio),
                    medianOf(floor), medianOf(wakes), medianOf(copied));
            }
            std::fflush(stdout);
        }
    }
    if (options->service && (options->only.empty() || options->only == "program")) runProgram(*options, dir);
    handOff(640, 480);
    handOff(1280, 720);
    std::printf("a thread waking 30 times a second: %.2f %% of one core\n", wakeFloor(std::chrono::seconds(5)));
    std::printf("load average %.1f\n", loadAverage());
    std::filesystem::remove_all(runtime);
    std::filesystem::remove_all(dir);
    return 0;
}
