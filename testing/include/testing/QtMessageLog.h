#pragma once
// Collects the warnings and critical messages Qt and the code under test send (qWarning,
// qCritical, "QObject::connect: ...") while it lives, so a test can fail on any; every message
// still reaches the handler that was installed before, and that handler comes back at its end.
// One at a time.
//
//   senzo::testing::QtMessageLog log;
//   page.show();
//   EXPECT_EQ(log.warnings(), QStringList());

#include <QStringList>
#include <QtGlobal>

namespace senzo::testing {

class QtMessageLog {
public:
    QtMessageLog();
    ~QtMessageLog();
    QtMessageLog(const QtMessageLog&) = delete;
    QtMessageLog& operator=(const QtMessageLog&) = delete;

    // The texts of the warnings and critical messages so far, in order.
    QStringList warnings() const;

private:
    QtMessageHandler previous_;
};

}  // namespace senzo::testing
