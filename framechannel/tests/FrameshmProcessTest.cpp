// The real library between two real processes: a producer named Camsvc and a consumer named
// TorvexSenzo (signed copies of one test host), with this test process mapping the same section
// through the internal library to look at and damage the shared bytes.
#include "framechannel/FrameChannel.h"
#include "platform/LogText.h"
#include "platform/NamedEvent.h"
#include "platform/Process.h"
#include "testing/ForgingName.h"
#include "testing/HostPeer.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sys/wait.h>

namespace fs = std::filesystem;
using framechannel::ChannelNames;
using framechannel::FrameChannel;
using senzo::testing::HostPeer;
using namespace std::chrono_literals;

namespace {

const fs::path kHosts(FRAMESHM_HOSTS);
const fs::path kUnsignedHosts(FRAMESHM_UNSIGNED_HOSTS);
constexpr int kRefused = 127;

std::uint32_t monotonicSeconds() { return framechannel::ChannelClock::system().keepaliveSeconds(); }

enum class Actor { Producer, Consumer, Test };

struct Step {
    Actor actor;
    std::string command;  // for the test itself: one of the actions below
    std::string expect;   // "<now>" matches the calendar second (within 2 s)
};

// 640 x 480 x 3 and the desktop program's buffer of 2592 x 1944 x 3 bytes.
const std::string kVga = " 921600 640 480 ";
const std::string kGet = "get 15116544";
const std::string kEmpty = "0 15116544 -7 -7 7";

const std::vector<Step> kTable = {
    // An empty ring leaves the outputs alone and still refreshes the keep-alive.
    {Actor::Test, "zero-keepalive", ""},
    {Actor::Consumer, kGet, kEmpty},
    {Actor::Test, "keepalive-is-now", ""},
    // Before the service has made the event the start fails, yet the request stands.
    {Actor::Consumer, "start", "0"},
    {Actor::Producer, "status", "1"},
    // Two slots: the third frame is dropped; frames come out oldest first.
    {Actor::Producer, "add 1" + kVga + "1000", "1"},
    {Actor::Producer, "add 2" + kVga + "0", "1"},
    {Actor::Producer, "add 3" + kVga + "1000", "0"},
    {Actor::Consumer, kGet, "1 921600 640 480 1000 seed=1"},
    {Actor::Consumer, kGet, "1 921600 640 480 <now> seed=2"},
    {Actor::Consumer, kGet, kEmpty},
    // One byte over a slot is refused; exactly a slot (216 x 31123 x 3) is carried, and a frame
    // larger than the reader's buffer is discarded with its size reported.
    {Actor::Producer, "add 4 20167705 216 31123 5", "0"},
    {Actor::Producer, "add 5 20167704 216 31123 5", "1"},
    {Actor::Consumer, kGet, "0 20167704 -7 -7 7"},
    {Actor::Consumer, kGet, kEmpty},
    {Actor::Producer, "add 6 20167704 216 31123 5", "1"},
    {Actor::Consumer, "get 20167704", "1 20167704 216 31123 5 seed=6"},
    // Size and dimensions must agree.
    {Actor::Producer, "add 7 921600 640 481 9", "0"},
    // With the event: stop empties the ring; start empties it too (frames of a past session).
    {Actor::Test, "create-event", ""},
    {Actor::Consumer, "start", "0"},
    {Actor::Consumer, "start", "1"},
    {Actor::Test, "event-is-set", ""},
    {Actor::Producer, "add 8" + kVga + "9", "1"},
    {Actor::Producer, "add 9" + kVga + "9", "1"},
    {Actor::Consumer, "stop", "1"},
    {Actor::Producer, "status", "0"},
    {Actor::Consumer, kGet, kEmpty},
    {Actor::Producer, "add 10" + kVga + "9", "1"},
    {Actor::Consumer, "start", "1"},
    {Actor::Consumer, kGet, kEmpty},
    // Status words.
    {Actor::Producer, "setready 1", "ok"},
    {Actor::Consumer, "ready", "1"},
    {Actor::Consumer, "ready", "0"},
    {Actor::Consumer, "setfps 1", "ok"},
    {Actor::Producer, "flag", "1"},
    {Actor::Producer, "flag", "1"},
    {Actor::Producer, "getfps", "1"},
    {Actor::Producer, "flag", "0"},
    {Actor::Producer, "setbackend 7", "ok"},
    {Actor::Consumer, "getbackend", "7"},
    {Actor::Consumer, "setblock 1", "ok"},
    {Actor::Test, "zero-block", ""},
    {Actor::Producer, "getblock", "0"},
    {Actor::Consumer, "getblock", "1"},
    {Actor::Producer, "getblock", "1"},
    // Damaged ring fields: the ring is reset and the call fails; the channel goes on.
    {Actor::Producer, "add 11" + kVga + "9", "1"},
    {Actor::Test, "damage-read-index", ""},
    {Actor::Consumer, kGet, kEmpty},
    {Actor::Test, "ring-is-reset", ""},
    {Actor::Producer, "add 12" + kVga + "9", "1"},
    {Actor::Test, "damage-entry", ""},
    {Actor::Consumer, kGet, kEmpty},
    {Actor::Test, "ring-is-reset", ""},
    {Actor::Test, "damage-capacity", ""},
    {Actor::Producer, "add 13" + kVga + "9", "0"},
    {Actor::Test, "ring-is-reset", ""},
    {Actor::Producer, "add 14" + kVga + "9", "1"},
    {Actor::Consumer, kGet, "1 921600 640 480 9 seed=14"},
};

bool matches(const std::string& answer, const std::string& expect) {
    const auto at = expect.find("<now>");
    if (at == std::string::npos) return answer == expect;
    std::smatch m;
    const std::regex re(expect.substr(0, at) + "([0-9]+)" + expect.substr(at + 5));
    if (!std::regex_match(answer, m, re)) return false;
    return std::llabs(std::stoll(m[1]) - static_cast<long long>(std::time(nullptr))) <= 2;
}

class FrameshmProcesses : public ::testing::Test {
protected:
    std::unique_ptr<FrameChannel> mine = FrameChannel::open(ChannelNames::global());
    std::unique_ptr<platform::NamedEvent> event;

    void act(const std::string& action) {
        auto& a = mine->area();
        if (action == "zero-keepalive") {
            a.keepaliveTs = 0;
        } else if (action == "keepalive-is-now") {
            EXPECT_LE(std::abs(static_cast<std::int64_t>(static_cast<std::uint32_t>(a.keepaliveTs)) -
                               static_cast<std::int64_t>(monotonicSeconds())),
                      1);
        } else if (action == "create-event") {
            event = platform::NamedEvent::create(ChannelNames::global().event);
            ASSERT_TRUE(event);
        } else if (action == "event-is-set") {
            EXPECT_TRUE(event->isSet());
        } else if (action == "zero-block") {
            a.blockStartStatus = 0;
        } else if (action == "damage-read-index") {
            a.readIndex = 5;
        } else if (action == "damage-entry") {
            a.entries[a.readIndex].width += 1;
        } else if (action == "damage-capacity") {
            a.ringCapacity = 1u << 20;
        } else if (action == "ring-is-reset") {
            EXPECT_EQ(a.readIndex, 0);
            EXPECT_EQ(a.writeIndex, 0);
            EXPECT_EQ(a.ringFull, 0);
            EXPECT_EQ(a.ringCapacity, 2u);
            EXPECT_EQ(a.entries[0].slot, 0u);
            EXPECT_EQ(a.entries[1].slot, 1u);
        } else {
            FAIL() << "unknown action " << action;
        }
    }
};

TEST_F(FrameshmProcesses, ProducerAndConsumerAgreeOnEveryRule) {
    ASSERT_TRUE(mine);
    auto producer = HostPeer::start((kHosts / "Camsvc").string());
    auto consumer = HostPeer::start((kHosts / "TorvexSenzo").string());
    ASSERT_TRUE(producer && consumer);
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        const Step& s = kTable[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + s.command);
        if (s.actor == Actor::Test) {
            act(s.command);
            continue;
        }
        HostPeer& peer = s.actor == Actor::Producer ? *producer : *consumer;
        const std::string answer = peer.ask(s.command);
        EXPECT_TRUE(matches(answer, s.expect)) << "answer " << answer << ", expected " << s.expect;
    }
    EXPECT_EQ(producer->quit(), 0);
    EXPECT_EQ(consumer->quit(), 0);
}

TEST_F(FrameshmProcesses, AProducerKilledWhileHoldingTheMutexDoesNotBlockTheNextFrame) {
    auto holder = HostPeer::start((kHosts / "Camsvc").string());
    auto producer = HostPeer::start((kHosts / "Camsvc").string());
    ASSERT_TRUE(holder && producer);
    ASSERT_EQ(holder->ask("holdlock"), "locked");
    holder->kill();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(producer->ask("add 1" + kVga + "9"), "1");
    EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(1s));
    EXPECT_EQ(producer->ask("getblock"), "0");
}

// The section's file as the next process would find it; true when no frame slot holds a byte.
bool slotsAreEmpty() {
    const std::string bytes = senzo::testing::readFile(platform::SharedSegment::pathOf(ChannelNames::global().section));
    const std::size_t begin = offsetof(framechannel::SharedFrameArea, slots);
    const std::size_t end = begin + sizeof(framechannel::SharedFrameArea::slots);
    if (bytes.size() < end) return bytes.find_first_not_of('\0', std::min(begin, bytes.size())) == std::string::npos;
    return std::all_of(bytes.begin() + static_cast<long>(begin), bytes.begin() + static_cast<long>(end),
                       [](char c) { return c == 0; });
}

TEST(FrameshmLifetime, TheLastToLeaveLeavesNoFrameAndTheNextStartsAfresh) {
    {
        auto producer = HostPeer::start((kHosts / "Camsvc").string());
        auto consumer = HostPeer::start((kHosts / "TorvexSenzo").string());
        ASSERT_TRUE(producer && consumer);
        EXPECT_EQ(consumer->ask("setfps 9"), "ok");
        EXPECT_EQ(producer->ask("add 1" + kVga + "9"), "1");
        EXPECT_EQ(producer->ask("add 2" + kVga + "9"), "1");
        EXPECT_EQ(producer->ask("setblock 2"), "ok");
        producer->kill();  // one crashes, one leaves in order
        EXPECT_FALSE(slotsAreEmpty()) << "frames stay while a process maps the section";
        EXPECT_EQ(consumer->quit(), 0);
    }
    EXPECT_TRUE(slotsAreEmpty()) << "the last process out cleared the frames";
    for (const auto& name : {ChannelNames::global().section, ChannelNames::global().mutex})
        EXPECT_FALSE(fs::exists(platform::SharedSegment::pathOf(name))) << name << " went with it";
    auto next = HostPeer::start((kHosts / "TorvexSenzo").string());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->ask("flag"), "0");
    EXPECT_EQ(next->ask("getfps"), "5");
    EXPECT_EQ(next->ask("getblock"), "0");
    EXPECT_EQ(next->ask(kGet), kEmpty);
}

// Runs with different runtime roots (each test has one of its own) never meet.
TEST(FrameshmLifetime, EachRuntimeRootHasAChannelOfItsOwn) {
    std::vector<std::unique_ptr<HostPeer>> peers;
    for (const char* root : {"run-a", "run-b"}) {
        const fs::path session = senzo::testing::makeTempDir(root);
        fs::permissions(session, fs::perms::owner_all);
        setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
        peers.push_back(HostPeer::start((kHosts / "TorvexSenzo").string()));
        ASSERT_TRUE(peers.back());
    }
    EXPECT_EQ(peers[0]->ask("setfps 9"), "ok");
    EXPECT_EQ(peers[1]->ask("flag"), "0");
    EXPECT_EQ(peers[1]->ask("getfps"), "5");
    EXPECT_EQ(peers[0]->ask("flag"), "1");
}

// It says why on one line, whatever the folder's name holds.
TEST(FrameshmLifetime, ARuntimeFolderOthersCanEnterKeepsTheProgramFromStarting) {
    for (const std::string& name : {std::string("open-session"), senzo::testing::kForgingName}) {
        const fs::path session = senzo::testing::makeTempDir("session") / name;
        fs::create_directory(session);
        fs::permissions(session, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        setenv("XDG_RUNTIME_DIR", session.c_str(), 1);
        auto r = platform::runAndCollect({(kHosts / "TorvexSenzo").string()}, senzo::testing::scaled(10s), 4096);
        ASSERT_TRUE(r.started);
        EXPECT_EQ(r.exitCode, kRefused);
        EXPECT_EQ(r.output.rfind("Frameshm: the shared frame section cannot be mapped: the runtime folder " +
                                     platform::shownText(session.string()) +
                                     " is open to other users (mode 0755, must be 0700)",
                                 0),
                  0u)
            << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_FALSE(senzo::testing::showsForgery(r.output)) << r.output;
    }
}

// The debug line shows its caller's text as one line, cleaned: the line that follows is the
// host's own answer, not a forged one.
TEST(FrameshmLog, TheDebugLineShowsItsTextCleanOnOneLine) {
    auto host = HostPeer::start((kHosts / "Camsvc").string());
    ASSERT_TRUE(host);
    const std::string hex = senzo::testing::hexBytes(senzo::testing::kForgingName);
    const std::string said = host->ask("debuglog " + hex);
    EXPECT_EQ(said, "@@@@ " + platform::shownText(senzo::testing::kForgingName));
    EXPECT_FALSE(senzo::testing::showsForgery(said));
    EXPECT_EQ(host->readLine(5s).value_or("none"), "ok");
}

// A copy of the signed host and the validation stand-ins in a folder of its own.
fs::path copiedHost(const std::string& name, fs::perms folderMode) {
    const fs::path dir = senzo::testing::makeTempDir("host") / name;
    fs::create_directory(dir);
    for (const char* file : {"TorvexSenzo", "libSigwarden.so", "libQrm.so"}) fs::copy_file(kHosts / file, dir / file);
    fs::permissions(dir, folderMode);
    return dir / "TorvexSenzo";
}

TEST(FrameshmHostCheck, OnlyTheTwoSignedProgramsStart) {
    const auto installed = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    struct Case {
        fs::path host;
        bool starts;
    } cases[] = {
        {kHosts / "TorvexSenzo", true},
        {kHosts / "Camsvc", true},
        {kHosts / "camsvc", false},               // name differs in case
        {kUnsignedHosts / "TorvexSenzo", false},  // right name, no signature
        {copiedHost("copy", installed), true},
        // Signed, but its libraries could be swapped by the group.
        {copiedHost("shared", installed | fs::perms::group_write), false},
        {copiedHost(senzo::testing::kForgingName, installed | fs::perms::group_write), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.string());
        // The host greets, then reads commands until its input (here /dev/null) ends.
        auto r = platform::runAndCollect({c.host.string()}, senzo::testing::scaled(10s), 4096);
        ASSERT_TRUE(r.started);
        if (c.starts) {
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_NE(r.output.find("hello"), std::string::npos);
        } else {
            EXPECT_EQ(r.exitCode, kRefused);
            EXPECT_EQ(r.output.find("hello"), std::string::npos);
            EXPECT_NE(r.output.find("may not load"), std::string::npos) << r.output;
        }
        EXPECT_FALSE(senzo::testing::showsForgery(r.output)) << r.output;
    }
}

}  // namespace
