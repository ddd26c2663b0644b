// The exports through the internal library, with the demo camera and a fast group wait.

#include "Internal.h"
#include "Recorder.h"
#include "platform/LogText.h"
#include "testing/Children.h"
#include "testing/ForgingName.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace fptest;
using namespace std::chrono_literals;

namespace {

// Counts calls to the replaced group-wait sleeper; 50 means the whole wait ran out.
std::atomic<int> sleeps{0};

// One entry per group-chooser call, holding the count it was given.
std::vector<std::uint64_t> chooserCounts;
bool chooserGotNull = false;
// Chooser answers; the defaults equal what the library uses when no chooser is set.
std::int32_t groupAnswer = 0, sourceAnswer = 0, formatAnswer = -1;
// Status read inside the group chooser; -1 means it was never called.
std::int32_t statusInChooser = -1;
std::vector<std::string> groupIds, groupNames, sourceNames, formatTexts;

// Records the status at call time, the count, whether the entries pointer was null, and every id
// and name, then returns the set answer.
std::int32_t chooseGroup(void*, const FrameSourceEntry* entries, std::uint64_t count) {
    statusInChooser = GetMCStatus();
    chooserCounts.push_back(count);
    chooserGotNull = entries == nullptr;
    for (std::uint64_t i = 0; i < count; ++i) {
        groupIds.push_back(text(entries[i].id));
        groupNames.push_back(text(entries[i].displayName));
    }
    return groupAnswer;
}

std::int32_t chooseSource(void*, const FrameSourceEntry* entries, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) sourceNames.push_back(text(entries[i].displayName));
    return sourceAnswer;
}

std::int32_t chooseFormat(void*, const FrameFormatEntry* entries, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) formatTexts.push_back(text(entries[i].display));
    return formatAnswer;
}

class FramepumpExports : public ::testing::Test {
protected:
    // Every case starts from a library just loaded and choosers that have seen nothing, also
    // when the cases run one after another in one process.
    void SetUp() override {
        // The slots are global and outlive each case, so they are reset by hand.
        auto& slots = SDKTemplate::slots();
        slots.status = SDKTemplate::kLoaded;
        slots.logger = nullptr;
        slots.groupChooser = nullptr;
        slots.sourceChooser = nullptr;
        slots.formatChooser = nullptr;
        rec.reset();
        sleeps = 0;
        chooserCounts.clear();
        chooserGotNull = false;
        groupAnswer = 0;
        sourceAnswer = 0;
        formatAnswer = -1;
        statusInChooser = -1;
        for (auto* list : {&groupIds, &groupNames, &sourceNames, &formatTexts}) list->clear();
        // The wait's sleeper is replaced, so the full wait takes 50 short sleeps instead of 50 x
        // 100 ms.
        SDKTemplate::setGroupWaitSleeper([](std::chrono::milliseconds) {
            ++sleeps;
            std::this_thread::sleep_for(senzo::testing::scaled(20ms));  // 50 polls: a second on an idle machine
        });
    }
    void TearDown() override { FinitScenario(); }

    DemoCamera camera;
    Recorder& rec = Recorder::get();
    int userA = 1, userB = 2;
};

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

bool startsWithAny(const std::vector<std::string>& v, const std::string& prefix) {
    // rfind from position 0 can match only at the start, so this tests for a prefix.
    return std::any_of(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
}

}  // namespace

// With no choosers the first group and source are used, and the format step keeps the current
// format.
TEST_F(FramepumpExports, DefaultChoosersReadTheFirstSourceAndKeepTheFormat) {
    EXPECT_EQ(GetMCStatus(), 0);
    // Offers a 320x240 format that nothing chooses, so frames stay at 640x480 and no format line
    // appears.
    camera.write("padding = 64\nformats = 320x240@15\n");
    SetLoggerCallback(loggerCallback);
    InitScenario(2, &userA, rawCallback, nullptr);
    // Three raw frames show the reader is running before the status and lines are checked.
    ASSERT_TRUE(rec.waitFor([](Recorder& r) { return r.raw.size() >= 3; }));
    EXPECT_EQ(GetMCStatus(), 1);
    {
        std::lock_guard<std::mutex> lock(rec.mutex);
        for (const FrameCall& c : rec.raw) {
            EXPECT_EQ(c.user, &userA);
            EXPECT_EQ(c.width, 640u);
            EXPECT_EQ(c.height, 480u);
            EXPECT_EQ(c.format, 87);
            // With 64 padding bytes per row: (640 x 4 + 64) x 480 = 2624 x 480 = 1259520 bytes.
            EXPECT_EQ(c.size, (640u * 4 + 64) * 480);  // exactly stride x height
        }
        EXPECT_EQ(rec.raw.front().statusAtCall, 2);  // the first frame finds "start entered"
    }
    const auto m = rec.messages();
    ASSERT_GE(m.size(), 3u);
    // The first three lines come from the init, reader-creation and reader-start steps, in that
    // order.
    EXPECT_EQ(m[0], "Successfully initialized MediaCapture for Senzo Demo Camera");
    EXPECT_EQ(m[1], "Reader created on source: Source#0@\\\\?\\DEMO#VID_5E20&PID_0001#senzo-demo-1");
    EXPECT_EQ(m[2], "Start reader with result: Success");
    EXPECT_FALSE(startsWithAny(m, "Format set to"));
    // Log lines carry a running number; the first line written is [1].
    EXPECT_EQ(rec.logLines()[0].rfind("[1] ", 0), 0u);
    FinitScenario();
    // Ending a scenario leaves status 5.
    EXPECT_EQ(GetMCStatus(), 5);
    EXPECT_EQ(rec.messages().back(), "Reader stopped");
}

TEST_F(FramepumpExports, ChoosersSeeTheListsAndAFormatChangeIsLogged) {
    // Sources are listed infrared16 then color, so chooser index 1 is the colour source.
    camera.write("group.1.sources = infrared16, color\nformats = 320x240@15\n");
    SetLoggerCallback(loggerCallback);
    SetSelectFrameSourceGroupModel(chooseGroup);
    SetSelectFrameSourceInfoModel(chooseSource);
    SetSelectFrameFormatModel(chooseFormat);
    groupAnswer = 0;
    sourceAnswer = 1;
    // Format 1 is the 320x240 entry; it differs from the current 640x480, so it is applied and
    // logged.
    formatAnswer = 1;
    InitScenario(2, &userA, rawCallback, nullptr);
    // The chooser runs during Start, while the status reads 2.
    EXPECT_EQ(statusInChooser, 2);
    ASSERT_EQ(groupIds.size(), 1u);
    EXPECT_NE(groupIds[0].find("VID_5E20&PID_0001"), std::string::npos);
    EXPECT_EQ(groupNames[0], "Senzo Demo Camera");
    // Each name is the kind followed by the stream type.
    EXPECT_EQ(sourceNames, (std::vector<std::string>{"Infrared VideoPreview", "Color VideoPreview"}));
    EXPECT_EQ(formatTexts,
              (std::vector<std::string>{"Video | YUY2 | 640 x 480 | 30fps", "Video | YUY2 | 320 x 240 | 15fps"}));
    // The format line names the model's display text.
    EXPECT_TRUE(contains(rec.messages(), "Format set to Video | YUY2 | 320 x 240 | 15fps"));
    ASSERT_TRUE(rec.waitFor([](Recorder& r) {
        return std::any_of(r.raw.begin(), r.raw.end(), [](const FrameCall& c) { return c.width == 320; });
    }));
    // A chooser that picks the format already current changes nothing and writes nothing.
    FinitScenario();
    rec.lines.clear();
    SetLoggerCallback(loggerCallback);
    SetSelectFrameFormatModel(chooseFormat);
    // Index 0 is the current format, so applyFormat finds a match.
    formatAnswer = 0;
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_FALSE(startsWithAny(rec.messages(), "Format set to"));
}

TEST_F(FramepumpExports, EveryScenarioValueButOneRunsTheChosenSourceScenario) {
    // Only 1 picks scenario 1; each of these values gives scenario 2's first line.
    for (std::int32_t scenario : {0, 3, -1}) {
        SCOPED_TRACE(scenario);
        rec.lines.clear();
        SetLoggerCallback(loggerCallback);
        InitScenario(scenario, &userA, rawCallback, nullptr);
        ASSERT_FALSE(rec.messages().empty());
        EXPECT_EQ(rec.messages()[0], "Successfully initialized MediaCapture for Senzo Demo Camera");
        FinitScenario();
    }
}

// Ending with nothing started still gives status 5; afterwards the chooser slot keeps its value
// while the logger slot is cleared.
TEST_F(FramepumpExports, FinitWithNothingStartedGivesFiveAndClearsOnlyTheLogger) {
    SetLoggerCallback(loggerCallback);
    SetSelectFrameSourceGroupModel(chooseGroup);
    FinitScenario();
    EXPECT_EQ(GetMCStatus(), 5);
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_EQ(chooserCounts.size(), 1u);  // the chooser slot kept its value
    EXPECT_TRUE(rec.logLines().empty());  // the logger slot did not
}

TEST_F(FramepumpExports, NoCameraCallsTheGroupChooserWithNothingAndGivesThree) {
    // With no groups the whole wait runs and status 3 is set. The group chooser gets count 0 and a
    // null pointer; its answer 0 is then out of range, so Start ends before any line is written.
    camera.write("groups = 0\n");
    SetSelectFrameSourceGroupModel(chooseGroup);
    SetLoggerCallback(loggerCallback);
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_EQ(sleeps.load(), 50);
    EXPECT_EQ(GetMCStatus(), 3);
    ASSERT_EQ(chooserCounts, std::vector<std::uint64_t>{0});
    EXPECT_TRUE(chooserGotNull);
    EXPECT_TRUE(rec.logLines().empty());
}

TEST_F(FramepumpExports, CameraAddedAfterTheWaitIsListedButNotUsed) {
    // The group arrives 300 ms after start while the sleeper does not sleep, so the wait ends with
    // status 3 before the group exists.
    camera.write("group.1.add_ms = 300\n");
    SDKTemplate::setGroupWaitSleeper([](std::chrono::milliseconds) {});
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_EQ(GetMCStatus(), 3);
    auto collection = SDKTemplate::scenario2Collection();
    ASSERT_TRUE(collection);
    // The watcher still appends the late group, but Start has already passed the group step, so no
    // frames follow.
    senzo::testing::within(5s, [&] { return !collection->snapshot().empty(); });
    ASSERT_EQ(collection->snapshot().size(), 1u);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(rec.rawCount(), 0u);
    EXPECT_EQ(GetMCStatus(), 3);
}

TEST_F(FramepumpExports, InitialisationFailureGivesSevenAndItsLine) {
    // A failed initialisation gives status 7 and a single line.
    camera.write("init_fail = on\n");
    SetLoggerCallback(loggerCallback);
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_EQ(GetMCStatus(), 7);
    ASSERT_EQ(rec.messages().size(), 1u);
    EXPECT_EQ(rec.messages()[0].rfind("Failed to initialize media capture: ", 0), 0u);
    FinitScenario();
    EXPECT_EQ(rec.messages().size(), 1u);  // no reader, so no "Reader stopped"
}

TEST_F(FramepumpExports, StatusTable) {
    struct Case {
        const char* scene;
        FrameCallback raw;
        FrameCallback converted;
        std::int32_t status;
    };
    const Case cases[] = {
        {"group.1.sources = custom\n", rawCallback, nullptr, 4},           // kind not supported
        {"group.1.missing = 0\n", rawCallback, nullptr, 2},                // source not among the capture's
        {"group.1.sources = infrared:NV12\n", rawCallback, nullptr, 2},    // infrared, neither L8 nor L16
        {"reader_start = DeviceNotAvailable\n", rawCallback, nullptr, 2},  // reader did not start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        camera.write(c.scene);
        rec.raw.clear();
        InitScenario(2, &userA, c.raw, c.converted);
        // The status is polled for up to 150 ms rather than read once on return.
        EXPECT_TRUE(senzo::testing::within(150ms, [&] { return GetMCStatus() == c.status; })) << GetMCStatus();
        EXPECT_EQ(rec.rawCount(), 0u);
        FinitScenario();
    }
}

TEST_F(FramepumpExports, FramesWithoutBitmapGiveSixAndConvertedGetsSizeOnly) {
    // Frames without a bitmap give status 6 and reach no raw callback.
    camera.write("no_bitmap = on\n");
    InitScenario(2, &userA, rawCallback, nullptr);
    EXPECT_TRUE(senzo::testing::within(150ms, [] { return GetMCStatus() == 6; })) << GetMCStatus();
    EXPECT_EQ(rec.rawCount(), 0u);
    FinitScenario();

    camera.write("width = 320\nheight = 240\n");
    // With only a converted callback, the callback receives the size and format 1 but no data.
    InitScenario(2, &userB, nullptr, convertedCallback);
    ASSERT_TRUE(rec.waitFor([](Recorder& r) { return r.converted.size() >= 2; }));
    std::lock_guard<std::mutex> lock(rec.mutex);
    const FrameCall& c = rec.converted.front();
    EXPECT_EQ(c.user, &userB);
    EXPECT_EQ(c.width, 320u);
    EXPECT_EQ(c.height, 240u);
    EXPECT_EQ(c.format, 1);
    EXPECT_FALSE(c.hasData);
    EXPECT_EQ(c.size, 0u);
}

TEST_F(FramepumpExports, OutOfRangeChooserIndexesEndTheSequenceAtThatStep) {
    struct Case {
        std::int32_t group, source, format;
        std::vector<std::string> lines;
        bool frames;
    };
    // Group 5 or -1 ends Start before any line, and source 1 or -1 ends it after the init line.
    // The format step comes after the reader has started, so with format 2 all three lines appear
    // and frames flow.
    const Case cases[] = {
        {5, 0, -1, {}, false},
        {-1, 0, -1, {}, false},
        {0, 1, -1, {"Successfully initialized MediaCapture for Senzo Demo Camera"}, false},
        {0, -1, -1, {"Successfully initialized MediaCapture for Senzo Demo Camera"}, false},
        {0,
         0,
         2,
         {"Successfully initialized MediaCapture for Senzo Demo Camera",
          "Reader created on source: Source#0@\\\\?\\DEMO#VID_5E20&PID_0001#senzo-demo-1",
          "Start reader with result: Success"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.source) + "/" + std::to_string(c.format));
        {
            std::lock_guard<std::mutex> lock(rec.mutex);
            rec.lines.clear();
            rec.raw.clear();
        }
        groupAnswer = c.group;
        sourceAnswer = c.source;
        formatAnswer = c.format;
        SetLoggerCallback(loggerCallback);
        SetSelectFrameSourceGroupModel(chooseGroup);
        SetSelectFrameSourceInfoModel(chooseSource);
        SetSelectFrameFormatModel(chooseFormat);
        InitScenario(2, &userA, rawCallback, nullptr);
        EXPECT_EQ(rec.messages(), c.lines);
        if (c.frames)
            EXPECT_TRUE(rec.waitFor([](Recorder& r) { return !r.raw.empty(); }));
        else
            EXPECT_EQ(GetMCStatus(), 2);
        FinitScenario();
    }
}

TEST_F(FramepumpExports, LinesWrittenWithoutALoggerStillTakeTheirNumbers) {
    // Numbers are taken even with no logger, so Start's three lines use 1 to 3 and the stop line
    // gets 4.
    InitScenario(2, &userA, rawCallback, nullptr);  // three lines, all dropped
    SetLoggerCallback(loggerCallback);
    FinitScenario();
    const auto lines = rec.logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[4] ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" : Reader stopped"), std::string::npos);
}

// Ending must wait for a raw callback still running, and no callback may follow it.
TEST_F(FramepumpExports, FinitWaitsForARawCallbackInProgressAndNoneFollows) {
    std::atomic<bool> inside{false}, returned{false};
    rec.onRaw = [&](const FrameCall&, const std::uint8_t*) {
        // Only the first call sleeps 300 ms; later calls return at once.
        if (inside.exchange(true)) return;
        std::this_thread::sleep_for(300ms);
        returned = true;
    };
    InitScenario(2, &userA, rawCallback, nullptr);
    while (!inside) std::this_thread::sleep_for(1ms);
    FinitScenario();
    // FinitScenario returned only after the sleeping callback did.
    EXPECT_TRUE(returned.load());
    const auto count = rec.rawCount();
    std::this_thread::sleep_for(150ms);
    // No frame arrived in the 150 ms after ending.
    EXPECT_EQ(rec.rawCount(), count);
    rec.onRaw = nullptr;
}

TEST_F(FramepumpExports, NoCallbackCarriesTheOldUserDataAfterASecondInit) {
    std::atomic<bool> slowOnce{false};
    rec.onRaw = [&](const FrameCall& c, const std::uint8_t*) {
        if (c.user == &userA && !slowOnce.exchange(true))
            std::this_thread::sleep_for(200ms);  // still running when the second start begins
    };
    SetSelectFrameSourceGroupModel(chooseGroup);
    InitScenario(2, &userA, rawCallback, nullptr);
    while (!slowOnce) std::this_thread::sleep_for(1ms);
    // Started while A's first callback still sleeps; this second start asks the group chooser
    // again.
    InitScenario(2, &userB, rawCallback, nullptr);
    std::size_t boundary;
    {
        std::lock_guard<std::mutex> lock(rec.mutex);
        boundary = rec.raw.size();
    }
    EXPECT_EQ(chooserCounts.size(), 2u);  // chooser slots were not cleared
    ASSERT_TRUE(rec.waitFor([&](Recorder& r) { return r.raw.size() >= boundary + 3; }));
    std::lock_guard<std::mutex> lock(rec.mutex);
    // Every frame recorded after the second start returned carries userB.
    for (std::size_t i = boundary; i < rec.raw.size(); ++i) EXPECT_EQ(rec.raw[i].user, &userB);
    rec.onRaw = nullptr;
}

TEST_F(FramepumpExports, ASecondInitStartsFromStatusTwoAfterTheOldLastFrame) {
    std::atomic<bool> inside{false};
    rec.onRaw = [&](const FrameCall& c, const std::uint8_t*) {
        if (c.user == &userA && !inside.exchange(true))
            std::this_thread::sleep_for(200ms);  // the old frame ends while the second start runs
    };
    InitScenario(2, &userA, rawCallback, nullptr);
    while (!inside) std::this_thread::sleep_for(1ms);
    // The camera now lacks the source, so the second start ends without a reader.
    camera.write("group.1.missing = 0\n");  // the second start ends without a reader
    InitScenario(2, &userB, rawCallback, nullptr);
    // The old frame finishing during the second start leaves the status at 2.
    EXPECT_EQ(GetMCStatus(), 2);
    rec.onRaw = nullptr;
}

TEST_F(FramepumpExports, ScenarioOneCyclesGroupsAndReadsEveryKind) {
    // Group 2 has all three kinds and group 1 only a custom source, so the passes (indexes 1, 0,
    // 1) read everything, nothing, everything.
    camera.write("groups = 2\ngroup.2.sources = color, depth, infrared16\ngroup.1.sources = custom\n");
    SetLoggerCallback(loggerCallback);
    InitScenario(1, &userA, rawCallback, convertedCallback);
    const std::vector<std::string> allKinds = {
        "Found 2 groups and selecting index [1] : Senzo Demo Camera 2",
        "MediaCapture is successfully initialized in shared mode.",
        "Color reader created",
        "Started Color reader.",
        "Depth reader created",
        "Started Depth reader.",
        "Infrared reader created",
        "Started Infrared reader.",
        "PickNextMediaSourceWorkerAsync finished",
    };
    std::vector<std::string> expected = allKinds;
    expected.insert(expected.end(),
                    {"Found 2 groups and selecting index [0] : Senzo Demo Camera",
                     "MediaCapture is successfully initialized in shared mode.",
                     "No eligible sources in Senzo Demo Camera.", "PickNextMediaSourceWorkerAsync finished"});
    expected.insert(expected.end(), allKinds.begin(), allKinds.end());
    EXPECT_EQ(rec.messages(), expected);
    ASSERT_TRUE(rec.waitFor([](Recorder& r) {
        const auto has = [&](std::int32_t f) {
            return std::any_of(r.raw.begin(), r.raw.end(), [&](const FrameCall& c) { return c.format == f; });
        };
        // Raw frames in both formats 87 and 57 and at least three converted frames must arrive.
        return has(87) && has(57) && r.converted.size() >= 3;
    }));
    FinitScenario();

    // With no groups, each of the three passes logs that none were found and still finishes.
    camera.write("groups = 0\n");
    rec.lines.clear();
    SetLoggerCallback(loggerCallback);
    InitScenario(1, &userA, rawCallback, nullptr);
    std::vector<std::string> passes;
    for (int i = 0; i < 3; ++i)
        passes.insert(passes.end(), {"No source groups found.", "PickNextMediaSourceWorkerAsync finished"});
    EXPECT_EQ(rec.messages(), passes);
}

// A raw-frame callback may keep the frame it is given instead of copying it: the bytes stay as
// they were after the callback, after newer frames and after the stop, until released. Nothing
// is held outside a callback, nor for a pointer that is not the frame's buffer.
TEST_F(FramepumpExports, ARawFrameCanBeHeldInsteadOfCopied) {
    // A small picture at 100 fps gives six frames quickly.
    camera.write("width = 64\nheight = 48\nfps = 100\n");
    static std::vector<FrameHold*> holds;
    static std::vector<const std::uint8_t*> data;
    static std::vector<FrameHold*> strays;
    holds.clear();
    data.clear();
    strays.clear();
    rec.onRaw = [](const FrameCall& c, const std::uint8_t* bytes) {
        if (holds.size() < 2) {
            // Holds the first two frames; holding a pointer one past the buffer start must return
            // null.
            holds.push_back(HoldFrame(bytes));
            data.push_back(bytes);
            strays.push_back(HoldFrame(bytes + 1));
        }
        (void)c;
    };
    InitScenario(2, &userA, rawCallback, nullptr);
    ASSERT_TRUE(rec.waitFor([](Recorder& r) { return r.raw.size() >= 6; }));
    FinitScenario();
    // Holding outside a callback returns null.
    EXPECT_EQ(HoldFrame(data.at(0)), nullptr) << "outside a callback";
    EXPECT_EQ(strays, (std::vector<FrameHold*>{nullptr, nullptr}));
    // The held bytes still match the default scene's picture after newer frames and the stop.
    const auto picture = demoscene::render(demoscene::Scene{}, 64, 48);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_NE(holds.at(i), nullptr);
        EXPECT_EQ(std::memcmp(data[i], picture.data(), picture.size()), 0);
        ReleaseFrame(holds[i]);
    }
    // Releasing null is accepted.
    ReleaseFrame(nullptr);
}

namespace {
std::u16string gKeptLine;
// Keeps the last line the logger slot received.
void keepLine(char16_t* line) { gKeptLine = line; }
}  // namespace

// A message may carry outside text (a camera's name, a source's id, an error's words): its line
// stays one line and shows the text cleaned.
TEST(FramepumpLog, OutsideTextInAMessageShowsCleanOnOneLine) {
    SDKTemplate::slots().logger = keepLine;
    SDKTemplate::SimpleLogger logger;
    // The message embeds the test's name string.
    logger.log("Successfully initialized MediaCapture for " + senzo::testing::kForgingName);
    SDKTemplate::slots().logger = nullptr;
    const std::string line = SDKTemplate::toUtf8(gKeptLine);
    // Everything after the " : " separator must equal the shownText rendering of that name.
    EXPECT_EQ(line.substr(line.find(" : ") + 3),
              "Successfully initialized MediaCapture for " + platform::shownText(senzo::testing::kForgingName));
    EXPECT_FALSE(senzo::testing::showsForgery(line)) << platform::shownText(line);
}
