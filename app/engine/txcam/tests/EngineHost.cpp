// End-to-end host: the capture thread with the real frame channel, camera service and models,
// answering one line per command on standard input:
//   next  -> waits for the next frame result: "status=S faces=N x= y= w= dist= t=<ms>"
//   quit  -> closes the camera, "bye"
// It must run as a signed program named TorvexSenzo in a program folder.
#include "core/Settings.h"
#include "engine/CameraManager.h"
#include "engine/FrameResult.h"
#include "engine/ModelInitializeThread.h"
#include "engine/TxcamFrameChannel.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    // Answers go to the original standard output only; the libraries' console lines go to
    // standard error.
    FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    QCoreApplication app(argc, argv);
    for (auto* flag :
         {&settings().activeSettings.distanceCalculateEnabled, &settings().activeSettings.postureCalculateEnabled,
          &settings().activeSettings.attentionCalculateEnabled, &settings().activeSettings.fatigueCalculateEnabled})
        flag->store(true);
    settings().adultMode = true;
    settings().cameraEnabled = true;  // the user agreed
    const bool modelsOk = ModelInitializeThread::initModels(gCameraManager.modelHandles());
    gCameraManager.markModelsReady();

    CaptureEnvironment environment;
    environment.channel = &txcamFrameChannel();
    gCameraManager.setCaptureEnvironment(environment);
    gCameraManager.onSigOpenCamera();
    std::fprintf(answers, "hello models=%d\n", modelsOk ? 1 : 0);
    std::fflush(answers);

    const auto start = std::chrono::steady_clock::now();
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "quit") break;
        if (command != "next") {
            std::fprintf(answers, "unknown\n");
            std::fflush(answers);
            continue;
        }
        const FrameResult r = gFrameResultQueue.waitAndPop();
        const long long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        const PoseBox box = r.poseBoxes.empty() ? PoseBox{-1, -1, 0, 0, 0, 0} : r.poseBoxes[0];
        std::fprintf(answers, "status=%d faces=%zu x=%.0f y=%.0f w=%.0f dist=%.1f t=%lld\n", r.imageStatus,
                     r.poseBoxes.size(), box.x, box.y, box.width, r.distanceCm, ms);
        std::fflush(answers);
    }
    gCameraManager.closeCamera();
    std::fprintf(answers, "bye\n");
    std::fflush(answers);
    return 0;
}
