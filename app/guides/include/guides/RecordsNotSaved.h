#pragma once
// Tells the user, once in a run, that the day's records cannot be saved (the engine's day records
// report their first failed write), with the file and why, in the message dialog
// (guides/InfomationWgt.h). It comes without the user's action, so it leaves the keyboard where it
// is (popups/KeyboardOnShow.h), and stays above the windows that come up meanwhile. What was saved
// before stays as it was.

#include <QString>

class InfomationWgt;

namespace recordsnotsaved {

// The dialog that tells it, not shown yet; it deletes itself when closed.
InfomationWgt* makeNotice(const QString& file, const QString& reason);
// Shows it.
void tell(const QString& file, const QString& reason);

}  // namespace recordsnotsaved
