#pragma once
// The main window's reaction to SigModelInit: on failure one modal critical box ("Error",
// "Failed initialization. ..."), then in every case the camera manager's models count as ready (finishModelInit). The box is a
// parameter so that tests count it.

class QWidget;
class QString;

using CriticalMessageBox = void (*)(QWidget* parent, const QString& title, const QString& text);
void showCriticalMessageBox(QWidget* parent, const QString& title, const QString& text);
void onSigModelInitDone(bool ok, QWidget* parent, CriticalMessageBox box = showCriticalMessageBox);
