// Patchrun and its test variant: one source, each linked with its own hooks object.

#include "updater/HttpClient.h"
#include "updater/UpdateLog.h"
#include "updater/UpdaterMain.h"

#include <csignal>

int main(int argc, char** argv) {
    // Standard output and error are a pipe that the desktop program closes after one read: a
    // later write must fail, not end the updater.
    std::signal(SIGPIPE, SIG_IGN);
    updater::prepareCurlForThreads();
    updater::attachUpdateLog(updater::defaultUpdateLogPath());
    static updater::UpdaterState state;
    const auto window = updater::makeHelperWindow();
    return updater::updaterMain(argc, argv, updater::updaterHooks(), state, *window);
}
