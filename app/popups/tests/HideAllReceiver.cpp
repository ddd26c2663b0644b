/*
 * Hides windows on a hide-all request. With true, it hides only the quality notice, if it is
 * shown. With false, a rest window steps aside and every other visible registered window is
 * hidden. Deleted windows leave null QPointers, which both paths skip.
 */
#include "HideAllReceiver.h"

#include <QWidget>

#include "popups/ExposeInfoWgt.h"
#include "popups/RestRemindWgt.h"

void HideAllReceiver::addReminderWindow(QWidget* window) { m_reminders.append(window); }

void HideAllReceiver::setQualityNotice(ExposeInfoWgt* notice) { m_qualityNotice = notice; }

void HideAllReceiver::onHideAllDlg(bool qualityNoticeOnly) {
    if (qualityNoticeOnly) {
        if (m_qualityNotice && m_qualityNotice->isVisible()) m_qualityNotice->hide();
        return;
    }
    for (const QPointer<QWidget>& window : m_reminders) {
        // qobject_cast on a null pointer gives null, so a deleted window falls through to the null
        // check below.
        if (auto* rest = qobject_cast<RestRemindWgt*>(window.data()))
            rest->stepAside();
        else if (window && window->isVisible())
            window->hide();  // timers keep running
    }
}
