// Stands in for Patchrun where the launch must fail: the file "fake-updater-mode" in the working
// directory says how.
//   exit    ends at once without a word, as the updater does on bad arguments
//   silent  writes nothing for a while (longer than the test's handle deadline), then ends
//   zeros   writes the handle line of a window that could not be made, then ends
#include "testing/TimeScale.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

int main() {
    std::string mode;
    std::ifstream("fake-updater-mode") >> mode;
    if (mode != "silent" && mode != "zeros") return 1;
    if (mode == "zeros") {
        std::fputs("0000000000000000\n", stdout);
        std::fflush(stdout);
    }
    std::this_thread::sleep_for(senzo::testing::scaled(std::chrono::seconds(3)));
    return 0;
}
