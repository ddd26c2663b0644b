#pragma once
// Stands in for the main window's hide-all slot: the windows are registered, and onHideAllDlg
// hides the visible ones with a plain hide that leaves their timers running (the rest reminder
// steps aside, as through ReminderSinkAdapter).

#include <QObject>
#include <QPointer>
#include <QVector>

class ExposeInfoWgt;
class QWidget;

class HideAllReceiver : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Windows hidden by a request with false (reminder pop-ups, power notices).
    void addReminderWindow(QWidget* window);
    // The window hidden by a request with true.
    void setQualityNotice(ExposeInfoWgt* notice);

public slots:
    void onHideAllDlg(bool qualityNoticeOnly);

private:
    QVector<QPointer<QWidget>> m_reminders;
    QPointer<QWidget> m_qualityNotice;
};
