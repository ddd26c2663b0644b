// The frame service and the updater run the bytes that passed their check, also while another
// process of the same user rewrites their file in place at the moment the check ends, and load
// their libraries only from their own folder.

#include "engine/CaptureSeams.h"
#include "platform/LogText.h"
#include "platform/Process.h"
#include "platform/SignatureCheck.h"
#include "testing/Children.h"
#include "testing/ForgingName.h"
#include "testing/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <regex>
#include <set>
#include <string>
#include <sstream>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
                const std::string line = child->readFirstLine(senzo::testing::scaled(10s)).value_or("");
                started += std::regex_match(line, program.firstLine);
                child->terminate();
            }
            std::this_thread::sleep_for(senzo::testing::scaled(50ms));  // the rewriter has put the signed bytes back
        }
        EXPECT_GT(rewriter.rewrites(), 0);
        EXPECT_GT(started, 0) << "the real program ran";
    }
    EXPECT_FALSE(fs::exists(mark)) << "the rewriter's program ran " << senzo::testing::readFile(mark).size() / 4
                                   << " times";
}

// A program folder of the user's own holding real copies of the programs and of their libraries
// (so that every library's mapping names the folder it came from).
fs::path programFolder(const fs::path& folder, const std::vector<const char*>& leftOut = {}) {
    const fs::path dist = senzo::testing::distDir();
    fs::create_directories(folder);
    for (const char* file :
         {"Camsvc", "Patchrun", "libSigwarden.so", "libQrm.so", "libFrameshm.so", "libCamgrab.so", "libFramepump.so"})
        if (std::find_if(leftOut.begin(), leftOut.end(), [file](const char* n) { return std::string(n) == file; }) ==
            leftOut.end())
            fs::copy_file(dist / file, folder / file);
    return folder;
}

// The files a process maps, as /proc/<pid>/maps names them.
std::vector<std::string> mappedFiles(pid_t pid) {
    std::vector<std::string> files;
    std::istringstream lines(senzo::testing::readFile("/proc/" + std::to_string(pid) + "/maps"));
    for (std::string line; std::getline(lines, line);) {
        const auto path = line.find('/');
        if (path != std::string::npos) files.push_back(line.substr(path));
    }
    return files;
}

// The loader splits a library path at ':' and ';', and takes an empty entry for the working
// folder. Whatever a program folder's name holds, the started programs map no library of the
// folder whose name is the part before the separator, nor of the working folder: there a user
// who may create folders beside it has planted copies of the program's libraries, one with code
// of their own.
TEST(CheckedStart, CamsvcAndPatchrunLoadOnlyTheLibrariesOfTheirOwnFolderWhateverItsNameHolds) {
    const fs::path own = senzo::testing::makeTempDir("own");
    const fs::path decoy = own / "x";
    fs::create_directory(decoy);
    fs::copy_file(DECOY_CAMGRAB, decoy / "libCamgrab.so");
    for (const char* library : {"libFramepump.so", "libFrameshm.so"})
        fs::copy_file(senzo::testing::distDir() / library, decoy / library);
    for (const char* library : {"libcurl.so.4", "libyuv.so.0"})
        fs::copy_file(fs::path("/usr/lib/x86_64-linux-gnu") / library, decoy / library);
    const fs::path mark = senzo::testing::makeTempDir("mark") / "decoy";
    ::setenv("SENZO_TEST_INTRUDER_MARK", mark.c_str(), 1);
    const fs::path workingFolder = fs::current_path();
    fs::current_path(decoy);
    const std::string parent = std::to_string(::getpid());

    for (const char* name : {"x:y", "x;y", "trail:"}) {
        const fs::path folder = programFolder(own / name);
        platform::SignatureBinding::Config config = platform::SignatureCheck::pinnedConfig();
        config.folder = folder.string();
        platform::SignatureBinding binding(config);
        const struct {
            const char* name;
            platform::Argv arguments;
            std::regex firstLine;
            std::vector<const char*> ourLibraries;  // loaded at its start
        } programs[] = {
            {"Camsvc",
             {"-debug", "-parent", parent},
             std::regex("Debugging TxFrameServerSenzoService\\."),
             {"libFrameshm.so", "libCamgrab.so", "libFramepump.so"}},
            {"Patchrun",
             {"0", "0", "1.0.1", "SKU", folder.string() + "/", "-parent", parent},
             std::regex("[0-9A-F]{16}"),
             {}},
        };
        for (const auto& program : programs) {
            SCOPED_TRACE(folder.string() + " " + program.name);
            const fs::path path = folder / program.name;
            platform::Argv argv{path.string()};
            argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
            platform::StartOptions capture;
            capture.captureOutput = true;
            auto child = platform::startIfSigned(binding, path.string(), argv, capture);
            ASSERT_TRUE(child);
            const std::string line = child->readFirstLine(senzo::testing::scaled(10s)).value_or("");
            EXPECT_TRUE(std::regex_match(line, program.firstLine)) << line;
            const std::vector<std::string> mapped = mappedFiles(child->pid());
            std::set<std::string> planted;  // the system's libraries are neither here nor there
            for (const std::string& file : mapped)
                if (file.rfind(own.string() + "/", 0) == 0 && file.rfind(folder.string() + "/", 0) != 0)
                    planted.insert(file);
            EXPECT_TRUE(planted.empty()) << "mapped " << *planted.begin();
            for (const char* library : program.ourLibraries)
                EXPECT_NE(std::find(mapped.begin(), mapped.end(), (folder / library).string()), mapped.end())
                    << library << " from its folder";
            child->terminate();
        }
    }
    fs::current_path(workingFolder);
    EXPECT_FALSE(fs::exists(mark)) << "the planted library ran " << senzo::testing::readFile(mark).size() / 6
                                   << " times";
}

// A frame service that dies in the loader says why: what it wrote on its standard error reaches
// the capture thread, which otherwise only sees that it never became ready. The whole of it,
// also when the folder's name in the loader's message holds a line break.
TEST(CheckedStart, ACamsvcThatCannotLoadItsLibrariesTellsTheCaptureThreadWhy) {
    for (const std::string& name : {std::string("folder"), senzo::testing::kForgingName}) {
        SCOPED_TRACE(platform::shownText(name));
        const fs::path folder = programFolder(senzo::testing::makeTempDir("program") / name, {"libCamgrab.so"});
        platform::SignatureBinding::Config config = platform::SignatureCheck::pinnedConfig();
        config.folder = folder.string();
        platform::SignatureBinding binding(config);
        SignedFrameService service((folder / "Camsvc").string(), &binding);
        ASSERT_TRUE(service.launch());
        senzo::testing::within(10s, [&] { return !service.alive(); });
        ASSERT_FALSE(service.alive());
        const std::string reason = service.endReason();
        EXPECT_NE(reason.find("error while loading shared libraries: libCamgrab.so"), std::string::npos)
            << platform::shownText(reason);
        service.stop();
    }
}

}  // namespace
