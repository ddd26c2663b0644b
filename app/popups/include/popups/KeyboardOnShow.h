#pragma once
// Who gets the keyboard when a window of the program comes up. A program in the background does not
// take the keyboard from the one in use: a window that comes without the user's action (the camera
// lost, an update the automatic check found, a failure nobody waits for) comes up raised and in
// sight, but typing goes on where it was, in another program or in a window of ours. A window the
// user opens takes it.

class QWidget;

namespace popups {

// Shows the window raised and in sight without activating it: the keyboard stays where it is; a
// click on the window gives it the keyboard as on any window. Until then, or until it is hidden, it
// stays on top: above the window the user types in, whatever the window manager does with a window
// it does not activate (a focused fullscreen window still covers it, as it covers every window
// kept on top). Afterwards it is the ordinary window of its kind again. A window already shown is
// left as it is. Later showings of the window take the keyboard again unless they come through
// here too.
void showLeavingKeyboard(QWidget& window);

// A window of the program holds the keyboard: the user works in the program (waits in its download
// dialog, say), not in another one.
bool programHoldsKeyboard();

// Shows a window that answers the user's request but comes a while after it (the update they
// asked for, ready after its download): it takes the keyboard only from a window of the program
// (programHoldsKeyboard); a user who went on in another program keeps typing there
// (showLeavingKeyboard).
void showAnsweringUser(QWidget& window);

}  // namespace popups
