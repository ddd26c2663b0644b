/*
 * Picks the capture back end for each caller. A back end set by setBackendOverride wins outright.
 * Otherwise the demo and V4L2 back ends are made once and kept in one shared record, and each call
 * chooses between them from the environment and from whether V4L2 lists any group.
 */
#include "platform/mediacapture/CaptureBackend.h"

#include "platform/democamera/CameraEnvironment.h"
#include "platform/democamera/DemoScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mc {
namespace {

// Shared by every caller under `mutex`; `logged` holds the name of the back end last reported on
// stderr.
struct Choice {
    std::mutex mutex;
    std::shared_ptr<CaptureBackend> override;
    std::shared_ptr<CaptureBackend> demo;
    std::shared_ptr<CaptureBackend> v4l2;
    std::string logged;
};

Choice& choice() {
    static auto* c = new Choice;  // used by detached workers until the process ends
    return *c;
}

}  // namespace

std::shared_ptr<CaptureBackend> activeBackend() {
    Choice& c = choice();
    std::unique_lock<std::mutex> lock(c.mutex);
    if (c.override) return c.override;
    if (!c.demo) c.demo = makeDemoBackend();
    if (!c.v4l2) c.v4l2 = makeV4l2Backend();
    auto demo = c.demo, v4l2 = c.v4l2;
    // The choice below runs unlocked, so listing groups holds up no other caller.
    lock.unlock();

    const char* forced = std::getenv(demoscene::kBackendEnvironmentName);
    const char* scene = std::getenv(demoscene::kSceneEnvironmentName);
    std::shared_ptr<CaptureBackend> chosen;
    const char* why;
    if (forced && std::strcmp(forced, "demo") == 0) {
        chosen = demo;
        why = "forced by SENZO_CAMERA_BACKEND";
    } else if (forced && std::strcmp(forced, "v4l2") == 0) {
        chosen = v4l2;
        why = "forced by SENZO_CAMERA_BACKEND";
    } else if (!v4l2->listGroups().empty()) {
        chosen = v4l2;
        why = "cameras found";
    } else if (scene && *scene) {
        chosen = demo;
        why = "no camera found, demo camera switched on";
    } else {
        chosen = v4l2;
        why = "no camera found";
    }
    lock.lock();
    // Reported only when the choice changes: demo, demo, v4l2 prints two lines.
    if (c.logged != chosen->name()) {
        c.logged = chosen->name();
        std::fprintf(stderr, "mediacapture: camera back end %s (%s)\n", c.logged.c_str(), why);
    }
    return chosen;
}

// A null backend returns callers to the environment-based choice.
void setBackendOverride(std::shared_ptr<CaptureBackend> backend) {
    Choice& c = choice();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.override = std::move(backend);
}

}  // namespace mc
