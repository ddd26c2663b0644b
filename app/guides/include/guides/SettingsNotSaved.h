#pragma once
// Tells the user, once in a run, that the settings cannot be saved, where their file is and why: the
// message dialog (guides/InfomationWgt.h) with the file's path. It is shown without waiting for
// the answer, since the write that failed may come from inside another dialog or a slot, and stays
// above the windows that come up meanwhile (a failure at start-up comes before the start page). It
// leaves the keyboard where it is (popups/KeyboardOnShow.h).
// What the user changes stays in force until the program ends.

#include <QMetaObject>
#include <QString>

class InfomationWgt;

namespace settingsnotsaved {

// From now on the first failed write of the settings (Settings::settingsNotSaved) is told, and one
// that failed before is told at once.
QMetaObject::Connection tellTheUser();

// The dialog that tells it for the settings file, and why (guides/InfomationWgt.h
// withWriteReason), not shown yet; it deletes itself when closed.
InfomationWgt* makeNotice(const QString& file, const QString& reason = QString());

}  // namespace settingsnotsaved
