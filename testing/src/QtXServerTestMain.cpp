// GoogleTest main for tests of windows on a real X display: a private Xvfb of 4480 x 1440 (room for
// a 2560 x 1440 monitor beside a 1920 x 1080 one), which the tests divide into monitors with
// xrandr --setmonitor. Its screen is kept in a file of the test's temporary folder, which
// screenPicture (testing/XDesktop.h) reads. Listing the tests (test discovery) needs no display.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/PrivateXServer.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    senzo::testing::PrivateXServer x;
    if (::testing::GTEST_FLAG(list_tests)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        std::string why;
        std::string folder = QDir::tempPath().toStdString() + "/xscreen-XXXXXX";
        if (!::mkdtemp(folder.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        if (!x.start(4480, 1440, &why, folder)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(x.display()));
        qputenv("SENZO_TEST_SCREEN_FILE", QByteArray::fromStdString(folder + "/Xvfb_screen0"));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    const int result = [&] {
        QApplication app(argc, argv);
        return RUN_ALL_TESTS();
    }();
    const QByteArray screenFile = qgetenv("SENZO_TEST_SCREEN_FILE");
    if (!screenFile.isEmpty()) {
        x.stop();
        QDir().remove(QString::fromLocal8Bit(screenFile));
        QDir().rmdir(QFileInfo(QString::fromLocal8Bit(screenFile)).path());
    }
    return result;
}
