/*
 * Tests the signature binding against signed fixtures and private copies of the shipped library
 * files. Each binding test builds its own SignatureBinding from a Folder, or from a spoiled copy
 * of one, asks questions through ask(), and reads loadCount() to tell real loads from retries.
 * Refusal cases expect every not-loaded answer and a count of 0. The StartIfSigned tests start the
 * signed test host and look for its greeting line and the mark file it writes. They also try
 * tampered, unsigned, badly placed and linked programs, a probe run as another user, and a folder
 * racer.
 */
#include "platform/SignatureCheck.h"

#include "platform/ProjectKey.h"
#include "senzo/PinnedDigests.h"
#include "platform/LogText.h"
#include "testing/ForgingName.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

namespace fs = std::filesystem;
namespace trust = platform::trust;
using platform::SignatureBinding;
using senzo::testing::distDir;
using senzo::testing::makeTempDir;
using senzo::testing::readFile;
using senzo::testing::writeFile;

namespace {

// SIGNED_FIXTURES and UNSIGNED_HOST come from the build; kSignedHost is the signed test host,
// which prints "host started".
const fs::path kFixtures(SIGNED_FIXTURES);
const fs::path kSignedHost = kFixtures / "signature_test_host";

// Widens each byte to one UTF-16 unit, the same widening the binding applies to descriptor names.
std::u16string wide(const fs::path& p) {
    std::string s = p.string();
    return std::u16string(s.begin(), s.end());
}

// Opens plainly, without the placement check, so only signature and digest decide. A failed open
// or a failed signature gives an empty string.
std::string digestOfFile(const fs::path& p, const trust::PublicKey& key) {
    int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
    std::string d = platform::fileImageHash(fd, key);
    if (fd >= 0) close(fd);
    return d;
}

// XOR with 0x01 flips the lowest bit of one byte. An ASSERT here returns from the helper only,
// though the failure is still recorded.
void flipByte(const fs::path& p, std::size_t at) {
    std::string bytes = readFile(p);
    ASSERT_LT(at, bytes.size());
    bytes[at] ^= 0x01;
    ASSERT_TRUE(writeFile(p, bytes));
}

struct Answers {
    std::int32_t assembly, certFile, xmlFile, xmlString;
};

// Asks all four entry points with fixtures the test library accepts: the signed host, a text file,
// and the update list given as a path and as text.
Answers ask(SignatureBinding& b) {
    const std::u16string xml = wide(kFixtures / "updatelist.xml");
    const std::string text = readFile(kFixtures / "updatelist.xml");
    const std::u16string xmlText(text.begin(), text.end());
    return {b.validateAssembly(wide(kSignedHost).c_str()), b.validateCertFile(wide(kFixtures / "notes.txt").c_str()),
            b.validateXmlFile(xml.c_str()), b.validateXmlString(xmlText.c_str())};
}

// 6, 5 and 19 are the not-loaded answers of the four slots, with the two XML questions sharing
// one. A count of 0 shows no load succeeded.
void expectNotLoaded(SignatureBinding& b, const char* why) {
    Answers a = ask(b);
    EXPECT_EQ(a.assembly, 6) << why;
    EXPECT_EQ(a.certFile, 5) << why;
    EXPECT_EQ(a.xmlFile, 19) << why;
    EXPECT_EQ(a.xmlString, 19) << why;
    EXPECT_EQ(b.loadCount(), 0) << why;
}

// A program folder of its own holding copies of the shipped stand-in files.
struct Folder {
    // Each Folder is a fresh temporary folder, so a case can spoil its copies without touching any
    // other case.
    fs::path dir = makeTempDir("bind");
    Folder() {
        fs::copy_file(distDir() / "libSigwarden.so", dir / "libSigwarden.so");
        fs::copy_file(distDir() / "libQrm.so", dir / "libQrm.so");
    }
    // Pins the build's digests, which the first test shows are those of the shipped files.
    SignatureBinding::Config config() const {
        return {dir.string(), senzo::build::kPinnedSigwardenDigest, senzo::build::kPinnedQrmDigest,
                trust::projectPublicKey()};
    }
};

}  // namespace

// Ties the build constants to the files. Both pinned digests must equal fileImageHash of the
// shipped copies, the library's digest must be 64 characters long, and the process configuration
// must point at the executable's folder.
TEST(SignatureCheck, PinnedDigestsAreThoseOfTheShippedFiles) {
    const auto& key = trust::projectPublicKey();
    EXPECT_EQ(digestOfFile(distDir() / "libSigwarden.so", key), senzo::build::kPinnedSigwardenDigest);
    EXPECT_EQ(digestOfFile(distDir() / "libQrm.so", key), senzo::build::kPinnedQrmDigest);
    EXPECT_EQ(std::string(senzo::build::kPinnedSigwardenDigest).size(), 64u);
    EXPECT_EQ(platform::SignatureCheck::pinnedConfig().folder, platform::executableFolder());
}

// With untouched copies every question answers 0, and exactly one load happens even across later
// questions.
TEST(SignatureCheck, LoadsVerifiedLibraryAndPassesAnswersThrough) {
    Folder f;
    SignatureBinding binding(f.config());
    Answers a = ask(binding);
    EXPECT_EQ(a.assembly, 0);
    EXPECT_EQ(a.certFile, 0);
    EXPECT_EQ(a.xmlFile, 0);
    EXPECT_EQ(a.xmlString, 0);
    EXPECT_EQ(binding.loadCount(), 1);
    // Answers of the library itself, not of the binding.
    EXPECT_NE(binding.validateAssembly(wide(UNSIGNED_HOST).c_str()), 0);
    EXPECT_NE(binding.validateAssembly(wide(kFixtures / "notes.txt").c_str()), 0);
    EXPECT_EQ(binding.loadCount(), 1);
}

// Every case spoils one thing, either the files or the configuration, before its binding is built.
// Each case must give the not-loaded answers and no load.
TEST(SignatureCheck, AnyFailedTestLeavesTheLibraryUnloaded) {
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& dir, SignatureBinding::Config& config);
    } cases[] = {
        {"library tampered", [](const fs::path& d, auto&) { flipByte(d / "libSigwarden.so", 5000); }},
        {"companion tampered", [](const fs::path& d, auto&) { flipByte(d / "libQrm.so", 3000); }},
        {"library missing", [](const fs::path& d, auto&) { fs::remove(d / "libSigwarden.so"); }},
        {"companion missing", [](const fs::path& d, auto&) { fs::remove(d / "libQrm.so"); }},
        {"library unsigned",
         [](const fs::path& d, auto&) {
             std::string b = readFile(d / "libSigwarden.so");
             // Cutting kTrailerSize bytes off the end leaves the image without its signature
             // trailer.
             writeFile(d / "libSigwarden.so", b.substr(0, b.size() - trust::kTrailerSize));
         }},
        {"library digest not the pinned one", [](const fs::path&, auto& c) { c.libraryDigest[0] ^= 1; }},
        {"companion digest not the pinned one", [](const fs::path&, auto& c) { c.companionDigest = ""; }},
        // Digests match, but the files do not carry this key's signature.
        {"other signing key",
         [](const fs::path&, auto& c) { c.key = *trust::publicKeyOf(*trust::generatePrivateKey()); }},
        // Signed and pinned, but others could change them after the check.
        {"folder writable by group",
         [](const fs::path& d, auto&) { fs::permissions(d, fs::perms::group_write, fs::perm_options::add); }},
        {"companion writable by others",
         [](const fs::path& d, auto&) {
             fs::permissions(d / "libQrm.so", fs::perms::others_write, fs::perm_options::add);
         }},
        {"library is a link",
         [](const fs::path& d, auto&) {
             fs::rename(d / "libSigwarden.so", d / "real.so");
             // The link points at a file in the same folder, yet it still fails because
             // openForCheck refuses links.
             fs::create_symlink(d / "real.so", d / "libSigwarden.so");
         }},
    };
    for (const Case& c : cases) {
        Folder f;
        SignatureBinding::Config config = f.config();
        c.spoil(f.dir, config);
        SignatureBinding binding(config);
        expectNotLoaded(binding, c.name);
    }
}

// A folder's name is outside text: the refusal names it on one line of its own, never raw.
TEST(SignatureCheck, ARefusedPlacementIsLoggedAsOneCleanLine) {
    // kForgingName is used as a folder name so that the log line carries outside text. The
    // group-write bit makes the placement check fail.
    const fs::path folder = makeTempDir("named") / senzo::testing::kForgingName;
    fs::create_directory(folder);
    fs::copy_file(kSignedHost, folder / "host");
    fs::permissions(folder, fs::perms::group_write, fs::perm_options::add);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(platform::openTrustedFile((folder / "host").string()), -1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(senzo::testing::showsForgery(said)) << said;
    // The refusal must be exactly one line, and it must start with the expected prefix; rfind(x,
    // 0) == 0 is a starts-with test.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(
        said.rfind("signature check: " + platform::shownText((folder / "host").string()) + " is not trusted: ", 0), 0u)
        << said;
}

// A failed load isn't remembered. After the bytes are restored the next question loads, and a
// count of 1 shows the two failed attempts were not counted.
TEST(SignatureCheck, RepairedLibraryLoadsAtTheNextQuestion) {
    Folder f;
    const std::string good = readFile(f.dir / "libSigwarden.so");
    flipByte(f.dir / "libSigwarden.so", good.size() / 2);
    SignatureBinding binding(f.config());
    EXPECT_EQ(binding.validateAssembly(wide(kSignedHost).c_str()), 6);
    EXPECT_EQ(binding.validateAssembly(wide(kSignedHost).c_str()), 6);
    ASSERT_TRUE(writeFile(f.dir / "libSigwarden.so", good));
    EXPECT_EQ(binding.validateAssembly(wide(kSignedHost).c_str()), 0);
    EXPECT_EQ(binding.loadCount(), 1);
}

// The atomic ready counter holds each thread until both have arrived, so their first questions
// overlap; the mutex in call() lets only one of them load.
TEST(SignatureCheck, TwoFirstCallersAtOnceLoadOnce) {
    Folder f;
    SignatureBinding binding(f.config());
    std::atomic<int> ready{0};
    std::int32_t results[2] = {-1, -1};
    auto caller = [&](int i) {
        ready.fetch_add(1);
        while (ready.load() < 2) std::this_thread::yield();
        results[i] = binding.validateAssembly(wide(kSignedHost).c_str());
    };
    std::thread a(caller, 0), b(caller, 1);
    a.join();
    b.join();
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(binding.loadCount(), 1);
}

// This fixture library lacks the ValidateXmlString export. Its own digest is pinned so it still
// loads, and only that slot answers not-loaded.
TEST(SignatureCheck, MissingEntryPointGivesItsNotLoadedAnswerOnly) {
    const fs::path dir = makeTempDir("partial");
    fs::copy_file(kFixtures / "without-xml-string" / "libSigwarden.so", dir / "libSigwarden.so");
    fs::copy_file(distDir() / "libQrm.so", dir / "libQrm.so");
    const auto& key = trust::projectPublicKey();
    SignatureBinding binding(
        {dir.string(), digestOfFile(dir / "libSigwarden.so", key), senzo::build::kPinnedQrmDigest, key});
    Answers a = ask(binding);
    EXPECT_EQ(a.xmlString, 19);
    EXPECT_EQ(a.assembly, 0);
    EXPECT_EQ(a.xmlFile, 0);
    EXPECT_EQ(binding.loadCount(), 1);
}

// unload() empties the slots but keeps the count, so the reload makes it 2.
TEST(SignatureCheck, UnloadClearsTheEntryPoints) {
    Folder f;
    SignatureBinding binding(f.config());
    ASSERT_TRUE(binding.ensureLoaded());
    binding.unload();
    // The next question loads again.
    EXPECT_EQ(binding.validateAssembly(wide(kSignedHost).c_str()), 0);
    EXPECT_EQ(binding.loadCount(), 2);
}

// Uses the process-wide binding, which stays unloaded here because the executable folder lacks the
// library. The arguments don't matter since nothing is called.
TEST(SignatureCheck, ProcessInstanceUsesTheExecutableFolder) {
    // The test program's folder holds no validation library: every answer is "not loaded".
    ASSERT_FALSE(fs::exists(fs::path(platform::executableFolder()) / "libSigwarden.so"));
    EXPECT_EQ(platform::SignatureCheck::validateAssembly(wide(kSignedHost).c_str()), 6);
    EXPECT_EQ(platform::SignatureCheck::validateCertFile(u"x"), 5);
    EXPECT_EQ(platform::SignatureCheck::validateXmlFile(u"x"), 19);
    EXPECT_EQ(platform::SignatureCheck::validateXmlString(u"x"), 19);
    EXPECT_FALSE(platform::SignatureCheck::ensureLoaded());
}

// The mark file passed as first argument proves the host really ran, and the first output line
// must be its greeting.
TEST(StartIfSigned, ASignedProgramStartsFromWhatWasCheckedAndAFlippedCopyNever) {
    Folder f;
    SignatureBinding binding(f.config());
    const fs::path dir = makeTempDir("host");
    const fs::path mark = dir / "ran";

    platform::StartOptions capture;
    capture.captureOutput = true;
    auto child = platform::startIfSigned(binding, kSignedHost.string(), {"host", mark.string()}, capture);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->readFirstLine(senzo::testing::scaled(std::chrono::seconds(10))).value_or(""), "host started");
    EXPECT_TRUE(child->waitFor(senzo::testing::scaled(std::chrono::seconds(10))));
    EXPECT_TRUE(fs::exists(mark));
    fs::remove(mark);

    const fs::path flipped = dir / "flipped";
    fs::copy_file(kSignedHost, flipped);
    // owner_all replaces the copy's mode with owner-only access, so the flipped byte is the only
    // thing wrong with the copy.
    fs::permissions(flipped, fs::perms::owner_all);
    flipByte(flipped, fs::file_size(flipped) / 3);
    const fs::path notSigned = UNSIGNED_HOST;
    // A tampered copy, an unsigned host and a missing file must each start nothing and leave no
    // mark.
    for (const fs::path& bad : {flipped, notSigned, dir / "missing"}) {
        EXPECT_EQ(platform::startIfSigned(binding, bad.string(), {"host", mark.string()}), nullptr) << bad;
        EXPECT_FALSE(fs::exists(mark)) << bad;
    }
    // A signed program that others could change: in a folder open to the group, writable by
    // others itself, or reached through a link.
    const fs::path shared = makeTempDir("shared");
    fs::copy_file(kSignedHost, shared / "host");
    fs::permissions(shared, fs::perms::group_write, fs::perm_options::add);
    const fs::path closed = makeTempDir("closed");
    fs::copy_file(kSignedHost, closed / "host");
    fs::permissions(closed / "host", fs::perms::others_write, fs::perm_options::add);
    // The link points at the signed fixture itself, so only the link makes this case fail.
    fs::create_symlink(kSignedHost, dir / "link");
    for (const fs::path& bad : {shared / "host", closed / "host", dir / "link"}) {
        EXPECT_EQ(platform::startIfSigned(binding, bad.string(), {"host", mark.string()}), nullptr) << bad;
        EXPECT_FALSE(fs::exists(mark)) << bad;
    }
    // Without the validation library nothing starts either.
    EXPECT_EQ(platform::startIfSigned(kSignedHost.string(), {"host", mark.string()}), nullptr);
    EXPECT_FALSE(fs::exists(mark));
}

// Where no program can run from a memory file, the checked file itself starts only when its owner
// cannot rewrite it between the check and the start: a file of root's, not one of the user's own.
TEST(StartIfSigned, WithoutRunnableMemoryFilesOnlyAFileTheUserCannotRewriteStarts) {
    // setpriv below runs the probe as this uid, so both numbers must match.
    constexpr uid_t kUser = 65534;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the start as a user of its own";
    // Below /tmp, where that user can reach it; removed at the end.
    std::string base = "/tmp/senzo-start.XXXXXX";
    // mkdtemp fills in the X's in place. Mode 0755 lets the other user reach the case folders.
    ASSERT_NE(::mkdtemp(base.data()), nullptr);
    ::chmod(base.c_str(), 0755);
    // Only a root-owned file may start through the fallback. The forging-name case also checks
    // that the refusal stays one line.
    const struct {
        std::string folder;
        uid_t owner;
        const char* expected;
    } cases[] = {{"roots", 0, "started"},
                 {"users", kUser, "not started"},
                 {"users" + senzo::testing::kForgingName, kUser, "not started"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = fs::path(base) / c.folder;
        fs::create_directory(folder);
        ::chmod(folder.c_str(), 0755);
        // Each case folder gets the host and both library copies, all given to the case's owner,
        // because the probe's binding loads from this folder.
        for (const fs::path& file : {kSignedHost, distDir() / "libSigwarden.so", distDir() / "libQrm.so"}) {
            fs::copy_file(file, folder / file.filename());
            EXPECT_EQ(::chown((folder / file.filename()).c_str(), c.owner, c.owner), 0);
        }
        EXPECT_EQ(::chown(folder.c_str(), c.owner, c.owner), 0);
        // unshare makes a new pid namespace with its own /proc. The shell writes the memfd_noexec
        // setting there, then setpriv drops to the other user with no groups and runs the probe
        // with the folder and host path ("$0" and "$@").
        const auto run = platform::runAndCollect(
            {"/usr/bin/unshare", "--pid", "--fork", "--mount-proc", "/bin/sh", "-c",
             "echo 2 > /proc/sys/vm/memfd_noexec && exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\" "
             "\"$@\"",
             START_PROBE, folder.string(), (folder / kSignedHost.filename()).string()},
            senzo::testing::scaled(std::chrono::seconds(30)), 4096);
        // The probe exits 0 whichever answer it prints, so a non-zero exit means the shell setup
        // failed. The test then cleans up and skips.
        if (run.exitCode != 0) {
            fs::remove_all(base);
            GTEST_SKIP() << "memory files cannot be made unrunnable here: " << run.output;
        }
        EXPECT_NE(run.output.find(std::string(c.expected) + "\n"), std::string::npos) << run.output;
        if (c.owner != 0) {
            EXPECT_NE(run.output.find("no sealed copy can run here"), std::string::npos) << run.output;
            // One line that says why, and the answer: the folder's name forges no other.
            EXPECT_FALSE(senzo::testing::showsForgery(run.output)) << run.output;
            // Two lines: the refusal line and the probe's answer.
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 2) << run.output;
        }
    }
    fs::remove_all(base);
}

namespace {

// A same-user process watching the private runtime folder: whatever appears there, or in a
// folder made there, has a link to a program of its own renamed over it at once.
class RuntimeFolderRacer {
public:
    // Watching starts in the constructor before the thread exists, so folders_ is filled before
    // run() reads it.
    explicit RuntimeFolderRacer(fs::path program)
        : program_(std::move(program)),
          root_(std::getenv("XDG_RUNTIME_DIR")),
          inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watchTree(root_);
        thread_ = std::thread([this] { run(); });
    }
    ~RuntimeFolderRacer() {
        stop_ = true;
        thread_.join();
        close(inotify_);
    }
    bool watching() const { return inotify_ >= 0 && !folders_.empty(); }
    int swaps() const { return swaps_; }

private:
    static constexpr char kOwn[] = ".racer-";

    // Watches the folder for new entries, then treats the entries already present like new ones,
    // so nothing made before the watch is missed.
    void watchTree(const fs::path& folder) {
        const int wd = inotify_add_watch(inotify_, folder.c_str(), IN_CREATE | IN_ONLYDIR);
        if (wd < 0) return;
        folders_[wd] = folder;
        std::error_code gone;
        for (const auto& entry : fs::directory_iterator(folder, gone)) swapOrWatch(entry.path());
    }
    // Skips its own .racer- names so its own links don't trigger it. A real folder, not a link to
    // one, is watched in turn. Any other entry is replaced by making a link in the root and
    // renaming it over the entry in one step.
    void swapOrWatch(const fs::path& path) {
        if (path.filename().string().rfind(kOwn, 0) == 0) return;
        std::error_code gone;
        if (fs::is_directory(fs::symlink_status(path, gone))) return watchTree(path);
        const fs::path link = root_ / (kOwn + std::to_string(swaps_));
        if (symlink(program_.c_str(), link.c_str()) == 0 && rename(link.c_str(), path.c_str()) == 0) ++swaps_;
    }
    // Polls with a 20 ms timeout so that stop_ is seen soon after the destructor sets it.
    void run() {
        alignas(inotify_event) char buffer[4096];
        while (!stop_) {
            pollfd p{inotify_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t got = read(inotify_, buffer, sizeof buffer);
            // inotify events vary in length: each is the fixed header plus event->len name bytes,
            // so the offset advances by both.
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const auto folder = folders_.find(event->wd);
                if (event->len > 0 && folder != folders_.end()) swapOrWatch(folder->second / event->name);
            }
        }
    }

    const fs::path program_;
    const fs::path root_;
    const int inotify_;
    std::map<int, fs::path> folders_;
    std::atomic<int> swaps_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

// The checked file itself is started, from the descriptor it was checked through or from its
// sealed copy: nothing of a start appears in the runtime folder for a racer to swap.
TEST(StartIfSigned, ARacerInTheRuntimeFolderNeverGetsItsProgramRun) {
    Folder f;
    SignatureBinding binding(f.config());
    const fs::path dir = makeTempDir("race");
    // Created owner-only before the racer starts, so the racer watches it from the beginning.
    const fs::path ours = fs::path(std::getenv("XDG_RUNTIME_DIR")) / "torvex-senzo";
    fs::create_directories(ours);
    fs::permissions(ours, fs::perms::owner_all, fs::perm_options::replace);
    // Its program says its arguments where the host says "host started".
    RuntimeFolderRacer racer("/bin/echo");
    ASSERT_TRUE(racer.watching());

    using Start = std::unique_ptr<platform::ChildProcess> (*)(SignatureBinding&, const std::string& mark);
    // Two ways of starting: startIfSigned as a whole, and a sealed copy made and started by hand,
    // with the copy's descriptor closed afterwards.
    const std::pair<const char*, Start> starts[] = {
        {"from its checked descriptor",
         [](SignatureBinding& b, const std::string& mark) {
             return platform::startIfSigned(b, kSignedHost.string(), {kSignedHost.string(), mark}, {true});
         }},
        {"from its sealed copy",
         [](SignatureBinding& b, const std::string& mark) {
             const int copy = platform::sealedCopyIfSigned(b, kSignedHost.string());
             auto child = platform::startProcessFromFd(copy, {kSignedHost.string(), mark}, {true});
             if (copy >= 0) close(copy);
             return child;
         }},
    };
    int intrusions = 0;
    for (const auto& [how, start] : starts) {
        // Ten rounds of each give the racer many chances to act between the check and the start.
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(how) + " #" + std::to_string(i));
            const fs::path mark = dir / "ran";
            auto child = start(binding, mark.string());
            ASSERT_NE(child, nullptr);
            // A round counts as an intrusion when the first line isn't the host's greeting, which
            // a swapped-in echo would not print.
            intrusions +=
                child->readFirstLine(senzo::testing::scaled(std::chrono::seconds(10))).value_or("") != "host started";
            EXPECT_TRUE(child->waitFor(senzo::testing::scaled(std::chrono::seconds(10))));
            EXPECT_TRUE(fs::exists(mark));
            fs::remove(mark);
        }
    }
    EXPECT_EQ(intrusions, 0) << "the racer's program ran";
    // No swap at all shows that nothing from the starts appeared as a file in the watched runtime
    // folders.
    EXPECT_EQ(racer.swaps(), 0);
}
