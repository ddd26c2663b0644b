#pragma once
// Who gets the keyboard, and where a window goes, when a window of the program comes up. A program
// in the background does not take the keyboard from the one in use: a window that comes without
// the user's action (the camera lost, an update the automatic check found, a failure nobody waits
// for, a question at a start in the tray) comes up raised and in sight where the user looks, but
// typing goes on where it was, in another program or in a window of ours. A window the user opens
// takes it.

class QAbstractButton;
class QWidget;

namespace popups {

// Shows the window raised and in sight without activating it: the keyboard stays where it is; a
// click on the window gives it the keyboard as on any window. Until then, or until it is hidden, it
// stays on top: above the window the user types in, whatever the window manager does with a window
// it does not activate (a focused fullscreen window still covers it, as it covers every window
// kept on top). Afterwards it is the ordinary window of its kind again. It comes where every
// window that comes unasked does (unaskedWindowPosition in widgets/PopupHelpers.h: over the main
// window while it is shown, else on the primary monitor, clear of the countdown, the reminders and
// the open tray panel), placed at each showing with the size Qt gives it for that showing, and
// reminders that come while it is up leave it uncovered. A window already shown is left as it is.
// Later showings of the window take the keyboard again unless they come through here too.
void showLeavingKeyboard(QWidget& window);

// A window of the program holds the keyboard: the user works in the program (waits in its download
// dialog, say), not in another one.
bool programHoldsKeyboard();

// Shows a window that may come while the user works in the program or elsewhere (the update they
// asked for, ready after its download; the camera question): it takes the keyboard only from a
// window of the program (programHoldsKeyboard); a user who went on in another program keeps typing
// there (showLeavingKeyboard). Either way it comes where a window that comes unasked does.
void showAnsweringUser(QWidget& window);

// A window that is not a dialog answers the keys every message box of the program answers, once
// the user took it up: Escape presses `dismiss` (the close or postpone button), Enter or Return the
// push button that has the focus, else `byDefault`, which has the focus when the window is taken
// up. Tab and Space work as on any window.
void answerEscapeAndEnter(QWidget& window, QAbstractButton& dismiss, QAbstractButton& byDefault);

}  // namespace popups
