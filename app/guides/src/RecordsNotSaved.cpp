/*
 * Warns that today's statistics record file cannot be written. makeNotice builds a stay-on-top
 * message box that deletes itself when closed and shows the file path and the write reason; tell
 * shows that box.
 */
#include "guides/RecordsNotSaved.h"

#include "guides/InfomationWgt.h"
#include "popups/KeyboardOnShow.h"

namespace recordsnotsaved {

InfomationWgt* makeNotice(const QString& file, const QString& reason) {
    auto* notice = new InfomationWgt(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->setWindowFlag(Qt::WindowStaysOnTopHint);
    notice->setText(withWriteReason(InfomationWgt::tr("Today's statistics cannot be saved, so they are lost when the "
                                                      "program closes. Record file: %1")
                                        .arg(shownFilePath(file)),
                                    file, reason));
    return notice;
}

void tell(const QString& file, const QString& reason) { popups::showLeavingKeyboard(*makeNotice(file, reason)); }

}  // namespace recordsnotsaved
