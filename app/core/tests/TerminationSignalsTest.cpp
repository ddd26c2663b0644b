// The end signals through the self-pipe, in the three phases of the start-up.
#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/TerminationSignals.h"

namespace {

// Lets the GUI thread take what the handler wrote (no waiting on a clock: the byte is in the pipe
// before raise() returns, so one round of events takes it).
void takeEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

TEST(TerminationSignals, EarlyEndHeldDuringConstructionThenDelivered) {
    std::vector<std::string> calls;
    terminationsignals::install([&] { calls.push_back("early"); });

    std::raise(SIGTERM);
    takeEvents();
    EXPECT_EQ(calls, std::vector<std::string>({"early"}));

    terminationsignals::hold();
    std::raise(SIGHUP);
    std::raise(SIGINT);
    takeEvents();
    EXPECT_EQ(calls.size(), 1u) << "held while construction runs";

    terminationsignals::deliverTo([&] { calls.push_back("end of session"); });
    EXPECT_EQ(calls, std::vector<std::string>({"early", "end of session"})) << "several held count as one";

    std::raise(SIGTERM);
    takeEvents();
    EXPECT_EQ(calls, std::vector<std::string>({"early", "end of session", "end of session"}));
}

TEST(TerminationSignals, NothingHeldNothingDelivered) {
    int delivered = 0;
    terminationsignals::install([] {});
    terminationsignals::hold();
    terminationsignals::deliverTo([&] { ++delivered; });
    takeEvents();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
