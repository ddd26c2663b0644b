#include "platform/QtMessageWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <memory>

namespace platform::winmsg {

namespace {

// Lives on one Qt thread and pumps that thread's bus messages from its event loop. A wake from
// the bus is a posted event, so nested loops (modal dialogs) deliver messages too.
class Pump : public QObject {
public:
    Pump() {
        setThreadWaker([this] { QCoreApplication::postEvent(this, new QEvent(eventType())); });
    }
    ~Pump() override { setThreadWaker(nullptr); }

    bool event(QEvent* e) override {
        if (e->type() != eventType()) return QObject::event(e);
        dispatchPending();
        return true;
    }

private:
    static QEvent::Type eventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
};

thread_local std::unique_ptr<Pump> tPump;

}  // namespace

QtMessageWindow::QtMessageWindow(const QString& className, const QString& title, WindowProc route) {
    if (!tPump) tPump = std::make_unique<Pump>();
    handle_ = createWindow(className.toStdString(), title.toStdString(), std::move(route));
    if (handle_ == 0) error_ = QString::fromStdString(lastErrorText());
}

QtMessageWindow::~QtMessageWindow() {
    if (handle_ != 0) destroyWindow(handle_);
}

}  // namespace platform::winmsg
