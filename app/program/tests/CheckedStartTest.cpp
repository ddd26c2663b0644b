// The frame service and the updater run the bytes that passed their check, also while another
// process of the same user rewrites their file in place at the moment the check ends.

#include "platform/Process.h"
#include "platform/SignatureCheck.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// Writes all of `bytes` over the start of the file, in place (same file, same size or larger);
// false while the file cannot be written (it runs: ETXTBSY).
bool writeInPlace(const fs::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return done == bytes.size();
}

// A process of the same user watching a program file: each time a reader closes it (a check has
// just read it all), it writes its own unsigned program over the file's start at once, and a
// little later the signed bytes back, so the next check can pass again.
class InPlaceRewriter {
public:
    InPlaceRewriter(fs::path file, std::string intruder)
        : file_(std::move(file)),
          signed_(senzo::testing::readFile(file_)),
          intruder_(std::move(intruder)),
          inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = inotify_ >= 0 && inotify_add_watch(inotify_, file_.c_str(), IN_CLOSE_NOWRITE) >= 0;
        thread_ = std::thread([this] { run(); });
    }
    ~InPlaceRewriter() {
        stop_ = true;
        thread_.join();
        while (!writeInPlace(file_, signed_)) std::this_thread::sleep_for(1ms);
        ::close(inotify_);
    }
    bool watching() const { return watching_ && intruder_.size() < signed_.size(); }
    int rewrites() const { return rewrites_; }

private:
    void run() {
        alignas(inotify_event) char events[4096];
        while (!stop_) {
            pollfd p{inotify_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            while (::read(inotify_, events, sizeof events) > 0) {
            }
            if (!writeInPlace(file_, intruder_)) continue;
            ++rewrites_;
            std::this_thread::sleep_for(20ms);
            while (!writeInPlace(file_, signed_) && !stop_) std::this_thread::sleep_for(1ms);
            // What the rewriting itself and the start caused is not a check.
            while (::read(inotify_, events, sizeof events) > 0) {
            }
        }
    }

    const fs::path file_;
    const std::string signed_;
    const std::string intruder_;
    const int inotify_;
    bool watching_ = false;
    std::atomic<int> rewrites_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(CheckedStart, AnInPlaceRewriterNeverGetsItsProgramRunAsCamsvcOrPatchrun) {
    // A program folder of the user's own, as when the user installed the program.
    const fs::path folder = senzo::testing::makeTempDir("program");
    const fs::path dist = senzo::testing::distDir();
    for (const char* file : {"Camsvc", "Patchrun", "libSigwarden.so", "libQrm.so"})
        fs::copy_file(dist / file, folder / file);
    for (const char* library : {"libFrameshm.so", "libCamgrab.so", "libFramepump.so"})
        fs::create_symlink(dist / library, folder / library);
    platform::SignatureBinding::Config config = platform::SignatureCheck::pinnedConfig();
    config.folder = folder.string();
    platform::SignatureBinding binding(config);
    const fs::path mark = senzo::testing::makeTempDir("mark") / "intruded";
    ::setenv("SENZO_TEST_INTRUDER_MARK", mark.c_str(), 1);
    const std::string parent = std::to_string(::getpid());

    const struct {
        const char* name;
        platform::Argv arguments;
        std::regex firstLine;
    } programs[] = {
        {"Camsvc", {"-debug", "-parent", parent}, std::regex("Debugging TxFrameServerSenzoService\\.")},
        {"Patchrun", {"0", "0", "1.0.1", "SKU", folder.string() + "/", "-parent", parent}, std::regex("[0-9A-F]{16}")},
    };
    constexpr int kStarts = 10;
    for (const auto& program : programs) {
        SCOPED_TRACE(program.name);
        const fs::path path = folder / program.name;
        platform::Argv argv{path.string()};
        argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
        InPlaceRewriter rewriter(path, senzo::testing::readFile(INTRUDER_PROGRAM));
        ASSERT_TRUE(rewriter.watching());
        int started = 0;
        for (int i = 0; i < kStarts; ++i) {
            platform::StartOptions capture;
            capture.captureOutput = true;
            auto child = platform::startIfSigned(binding, path.string(), argv, capture);
            if (child) {
                const std::string line = child->readFirstLine(10s).value_or("");
                started += std::regex_match(line, program.firstLine);
                child->terminate();
            }
            std::this_thread::sleep_for(50ms);  // the rewriter has put the signed bytes back
        }
        EXPECT_GT(rewriter.rewrites(), 0);
        EXPECT_GT(started, 0) << "the real program ran";
    }
    EXPECT_FALSE(fs::exists(mark)) << "the rewriter's program ran " << senzo::testing::readFile(mark).size() / 4
                                   << " times";
}

}  // namespace
