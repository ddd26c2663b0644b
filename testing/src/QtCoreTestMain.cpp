// GoogleTest main for tests that need a QCoreApplication (an event loop, timers, queued signals)
// and nothing of Qt's window side: no platform plugin is ever loaded.
#include <QCoreApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
