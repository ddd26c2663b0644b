/*
 * Collects Qt warning and critical messages while a QtMessageLog exists, through a global message
 * handler. The state is global and guarded by a mutex. Each message is still passed on to the
 * handler that was installed before.
 */
#include "testing/QtMessageLog.h"

#include <QMutex>
#include <QMutexLocker>

namespace senzo::testing {
namespace {

QMutex gMutex;
QStringList gWarnings;
QtMessageHandler gPrevious = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    QtMessageHandler previous = nullptr;
    {
        const QMutexLocker lock(&gMutex);
        if (type == QtWarningMsg || type == QtCriticalMsg) gWarnings << text;
        previous = gPrevious;
    }
    // The previous handler is called after the lock is released, so it never runs while gMutex is
    // held.
    if (previous) previous(type, context, text);
}

}  // namespace

// Construction clears warnings left from any earlier log.
QtMessageLog::QtMessageLog() {
    const QMutexLocker lock(&gMutex);
    gWarnings.clear();
    previous_ = qInstallMessageHandler(collect);
    gPrevious = previous_;
}

QtMessageLog::~QtMessageLog() {
    qInstallMessageHandler(previous_);
    const QMutexLocker lock(&gMutex);
    gPrevious = nullptr;
}

QStringList QtMessageLog::warnings() const {
    const QMutexLocker lock(&gMutex);
    return gWarnings;
}

}  // namespace senzo::testing
