/*
 * Drives LightSenzo with a fake clock and one status per frame, and after each frame checks which
 * events the recording sinks received. SetUp subscribes the sinks to sigHideAllDlg under the name
 * "hideAll", so that signal shows up in the same event lists as the direct sink calls. Each step
 * moves the clock before check and takes the events after it, so every expectation covers only
 * that frame's events.
 */
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"
#include "engine/LightSenzo.h"

namespace {

class LightSenzoTest : public ::testing::Test {
protected:
    void SetUp() override { sinks.listen(watcher, &LightSenzo::sigHideAllDlg, "hideAll"); }

    struct Step {
        qint64 ms;
        int status;
        Events events;
    };

    void run(const std::vector<Step>& steps) {
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(steps[i].ms) + " ms, status " +
                         std::to_string(steps[i].status));
            clock.advanceTo(steps[i].ms);
            watcher.check(steps[i].status);
            EXPECT_EQ(sinks.take(), steps[i].events);
        }
    }

    FakeClock clock;
    RecordingSinks sinks;
    // Declared after clock and sinks because members are built in declaration order, and the
    // watcher is handed both when it is constructed.
    LightSenzo watcher{sinks, clock};
};

// Trace: the frame at 0 opens a dark period and at 10 s the notice comes. The watcher then stays
// disarmed for 600 s, so frames up to 609 s do nothing. The frame at 610 s starts a new period,
// and at 620 s the second notice comes in the covered variant because that frame's status is -2.
TEST_F(LightSenzoTest, TenSecondsDarkThenTenMinutesQuiet) {
    run({
        {0, -1, {"make Exposure"}},
        {9900, -1, {}},
        {10000, -1, {"hideAll true", "expose dark"}},
        {11000, 0, {}},   // disarmed: good frames do not hide the notice
        {20000, -1, {}},  // nothing timed while disarmed
        {609000, -1, {}},
        {610000, -1, {}},  // re-armed at 610 s: this frame starts a new period
        {619000, -1, {}},
        {620000, -2, {"hideAll true", "expose covered"}},
    });
    EXPECT_FALSE(watcher.armed());
    // After the second notice exactly one timer is pending, due 600 s after it.
    EXPECT_EQ(clock.pendingDueMs(), std::vector<qint64>{620000 + 600000});
}

// The good frame at 9.9 s hides the open notice. The dark frame at 10 s starts a new period, so
// the notice waits until 20 s.
TEST_F(LightSenzoTest, GoodFrameBeforeTenSecondsRestartsThePeriod) {
    run({
        {0, -1, {"make Exposure"}},
        {9900, 0, {"hide Exposure"}},
        {10000, -1, {}},
        {19000, -1, {}},
        {20000, -1, {"hideAll true", "expose dark"}},
    });
}

// Frames of -2 open the period, but the frame at 10 s has status -1, so the dark variant is shown.
TEST_F(LightSenzoTest, TheLastStatusChoosesTheVariant) {
    run({
        {0, -2, {"make Exposure"}},
        {5000, -2, {}},
        {10000, -1, {"hideAll true", "expose dark"}},
    });
}

TEST_F(LightSenzoTest, APersonComingBackEndsThePeriod) {
    run({{0, -1, {"make Exposure"}}, {5000, -1, {}}});
    // resetPending drops the period begun at 0, so the frame at 10 s begins a new one without a
    // new make event, and the notice comes at 20 s.
    watcher.resetPending();
    run({{10000, -1, {}}, {19000, -1, {}}, {20000, -1, {"hideAll true", "expose dark"}}});
}

}  // namespace
