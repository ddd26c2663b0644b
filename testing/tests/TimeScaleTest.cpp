// The machine's part of the suite's time scale: from the load, or as set.
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeScale, TheLoadPerProcessorRoundedUpAndBounded) {
    const struct {
        const char* loadAverage;
        long processors;
        int scale;
    } rows[] = {
        {"0.00 0.01 0.05 1/200 42", 8, 1},
        {"7.90 6.00 5.00 9/300 42", 8, 1},
        {"8.01 6.00 5.00 9/300 42", 8, 2},
        {"30.00 28.00 20.00 40/900 42", 8, 4},
        {"400.00 300.00 200.00 40/900 42", 8, senzo::testing::kMostLoadScale},
        {"3.00 1.00 1.00 3/90 42", 1, 3},
        {"", 8, 1},
        {"busy", 8, 1},
        {"30.00", 0, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.loadAverage) + " on " + std::to_string(row.processors));
        // A null setting leaves the scale to the load alone.
        EXPECT_EQ(senzo::testing::loadTimeScaleOf(nullptr, row.loadAverage, row.processors), row.scale);
    }
}

// A setting holds only if it is a whole number of at least 1; zero, negatives, fractions, words
// and empty fall back to the load's 4 (30/8 rounded up).
TEST(TimeScale, AWholeNumberSetInTheEnvironmentHoldsOverTheLoad) {
    const struct {
        const char* setting;
        int scale;
    } rows[] = {{"3", 3}, {"1", 1}, {"0", 4}, {"-2", 4}, {"2.5", 4}, {"many", 4}, {"", 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.setting);
        EXPECT_EQ(senzo::testing::loadTimeScaleOf(row.setting, "30.00 28.00 20.00 40/900 42", 8), row.scale);
    }
}

}  // namespace
