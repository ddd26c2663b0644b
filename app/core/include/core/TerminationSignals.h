#pragma once
// SIGTERM, SIGHUP and SIGINT, the ways a Linux session, a service manager or a terminal end the
// program, taken to the GUI thread through a self-pipe (the handler only writes a byte).
//
// What a signal does depends on how far the start-up has come:
//   - before the main window's construction starts (the start page's wait included) it runs the
//     early action: ending the process as closing the start page does;
//   - from the start of construction until the window's notification registrations it is held,
//     except while construction waits for the user in a first-run window: then (deliverTo, and
//     hold again after) it runs the exit path;
//   - from then on (deliverTo) it goes to the window's end-of-session handler; one held before
//     is handed over right away.
// Several signals before the hand-over count as one. GUI thread only.

#include <functional>

namespace terminationsignals {

// Installs the handlers; call once, right after the application object exists.
void install(std::function<void()> earlyAction);

// Construction starts (or stops waiting for a first-run window): signals are held from now on.
void hold();

// Signals go to `handler` from now on; a held one is delivered at once.
void deliverTo(std::function<void()> handler);

}  // namespace terminationsignals
