#include "engine/ModelInitializeThread.h"

#include "engine/CameraFlags.h"
#include "engine/InferenceApi.h"

#include <QCoreApplication>

namespace {
const char* const kDevice = "CPU";
}

ModelInitializeThread::ModelInitializeThread(QObject* parent) : QThread(parent) {}

ModelInitializeThread::~ModelInitializeThread() {
    quit();
    wait();
}

std::string ModelInitializeThread::modelFolder() {
    return QCoreApplication::applicationDirPath().toUtf8().toStdString() + "/model/";
}

bool ModelInitializeThread::initModels() {
    try {
        const std::string folder = modelFolder();
        const std::string empty;
        std::int32_t status = 0;
        InferenceApi& api = inferenceApi();
        gUpperBodyPoseHandle =
            api.createUpperBodyPose(empty, empty, &status, (folder + "model1.bin").c_str(), "", kDevice);
        if (status != 0) return false;
        gHeadPoseHandle = api.createHeadPose(empty, empty, &status, "", "", kDevice);
        if (status != 0) return false;
        gEyeMouthHandle = api.createEyeMouth(empty, empty, &status, empty, folder + "model3.bin", kDevice, empty);
        return status == 0;
    } catch (...) {
        return false;
    }
}

void ModelInitializeThread::run() { emit SigModelInit(initModels()); }

void finishModelInit(bool ok, const std::function<void()>& reportFailure) {
    if (!ok && reportFailure) reportFailure();
    gModelsReady.store(true, std::memory_order_release);
}
