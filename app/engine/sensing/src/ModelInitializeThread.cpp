/*
 * Loads the three inference models on a worker thread and reports success through SigModelInit.
 * finishModelInit then marks the camera's models ready in every case, and on failure it calls the
 * optional report callback first.
 */
#include "engine/ModelInitializeThread.h"

#include "engine/CameraManager.h"
#include "engine/InferenceApi.h"

#include "platform/Process.h"

namespace {
const char* const kDevice = "CPU";
}

ModelInitializeThread::ModelInitializeThread(ModelHandles& models, QObject* parent)
    : SeenThread(parent), models_(models) {}

// Asks the thread to quit and waits for it through waitSeen, so run() has finished before models_
// stops being valid.
ModelInitializeThread::~ModelInitializeThread() {
    quit();
    waitSeen();
}

std::string ModelInitializeThread::modelFolder() { return platform::executableFolder() + "/model/"; }

// Creates the handles in a fixed order and returns at the first nonzero status, so later handles
// are not touched. Any exception also counts as a failure. Only the first and third models take a
// file from the model folder.
bool ModelInitializeThread::initModels(ModelHandles& models) {
    try {
        const std::string folder = modelFolder();
        const std::string empty;
        std::int32_t status = 0;
        InferenceApi& api = inferenceApi();
        models.upperBodyPose =
            api.createUpperBodyPose(empty, empty, &status, (folder + "model1.bin").c_str(), "", kDevice);
        if (status != 0) return false;
        models.headPose = api.createHeadPose(empty, empty, &status, "", "", kDevice);
        if (status != 0) return false;
        models.eyeMouth = api.createEyeMouth(empty, empty, &status, empty, folder + "model3.bin", kDevice, empty);
        return status == 0;
    } catch (...) {
        return false;
    }
}

void ModelInitializeThread::run() {
    const RunScope scope(*this);
    emit SigModelInit(initModels(models_));
}

// Marks the models ready even when loading failed; only the callback tells the two outcomes apart.
void finishModelInit(CameraManager& camera, bool ok, const std::function<void()>& reportFailure) {
    if (!ok && reportFailure) reportFailure();
    camera.markModelsReady();
}
