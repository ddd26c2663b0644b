#pragma once
// The main window's reaction to SigModelInit: on failure one critical box ("Error",
// "Failed initialization. ..."), then in every case the camera manager's models count as ready
// (finishModelInit). The box is a parameter so that tests count it.

class QWidget;
class QString;

using CriticalMessageBox = void (*)(QWidget* parent, const QString& title, const QString& text);
// The box over `parent`, with OK: it comes when the models are done, whatever the user does by
// then, so it waits for nobody and leaves the keyboard where it is (popups/KeyboardOnShow.h); it is
// deleted when closed.
void showCriticalMessageBox(QWidget* parent, const QString& title, const QString& text);
void onSigModelInitDone(bool ok, QWidget* parent, CriticalMessageBox box = showCriticalMessageBox);
