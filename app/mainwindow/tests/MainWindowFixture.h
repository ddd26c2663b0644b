#pragma once
// The main window in a clean world: a later launch (everLaunched stored) unless a test says, no
// camera consent stored (and no consent prompt, so the window's question at start is refused and
// the camera features go off: a test that wants them on stores the consent), no camera running
// (an opened one captures nothing), the model start-up answered by fakes, the model-failure boxes
// counted, the GUI thread's pauses recorded instead of slept.

#include <QApplication>
#include <memory>
#include <vector>

#include "MainWindowTestSupport.h"  // with personAt, a processed result with one person upright
#include "engine/InferenceApi.h"
#include "platform/WindowMessages.h"

class TorvexSenzo;

// A message of the updater to the update driver (this process stands in for the updater).
platform::winmsg::Message fromUpdater(std::uint32_t message, std::uint64_t wParam = 0);
// A package the updater downloaded, for the update question: its notes in its download folder
// below TMPDIR, and that folder stored under delPath. False when the notes cannot be written.
bool placeDownloadedUpdate();

class MainWindowFixture : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Built like the program entry builds it (no start page), on the test's clock.
    std::unique_ptr<TorvexSenzo> makeWindow(bool showWindow = true);
    // Runs the event loop until the model start-up has reported.
    void waitForModels();
    // The camera was started since the test began and not closed since. The camera manager keeps
    // its capture thread object for the whole process, so that alone says nothing in a process
    // that runs several tests.
    static bool cameraOpened();
    // The window of that class that stands alone on the screen (the pop-ups, notices, pages and
    // guides are made without a parent), or null.
    template <typename T>
    static T* topLevel() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (T* found = qobject_cast<T*>(w)) return found;
        return nullptr;
    }

    static int criticalBoxes;
    std::vector<int> pauses;
    InferenceApi savedApi;
    bool modelsFail = false;
};
