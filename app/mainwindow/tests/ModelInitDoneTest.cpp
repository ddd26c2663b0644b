// The main window's reaction to the model start-up's result.
#include "mainwindow/ModelInitDone.h"

#include <QString>
#include <gtest/gtest.h>

#include "engine/CameraManager.h"

namespace {

// Counts the boxes onSigModelInitDone shows through the function it is given; each pass of the
// loop sets it back to zero.
int gBoxes = 0;
void countingBox(QWidget*, const QString& title, const QString& text) {
    ++gBoxes;
    EXPECT_EQ(title, "Error");
    EXPECT_EQ(text, "Failed initialization. No Screen Dist., Posture and Attention Reminders.");
}

TEST(ModelInit, DoneHandlerSetsReadyEitherWayAndShowsOneBoxOnFailure) {
    // Both outcomes must set the models ready, but only a failure shows the box: the count is 0
    // for true and 1 for false.
    for (bool ok : {true, false}) {
        gCameraManager.captureState().modelsReady = false;
        gBoxes = 0;
        onSigModelInitDone(ok, nullptr, countingBox);
        EXPECT_TRUE(gCameraManager.modelsReady());
        EXPECT_EQ(gBoxes, ok ? 0 : 1);
    }
    // Clears the shared flag again so later tests start with the models not ready.
    gCameraManager.captureState().modelsReady = false;
}

}  // namespace
