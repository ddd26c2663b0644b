// GoogleTest main for tests of windows on a real X display: a private Xvfb of 4480 x 1440 (room for
// a 2560 x 1440 monitor beside a 1920 x 1080 one), which the tests divide into monitors with
// xrandr --setmonitor. Listing the tests (test discovery) needs no display.
#include <QApplication>
#include <cstdio>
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
        if (!x.start(4480, 1440, &why)) {
            std::fprintf(stderr, "%s\n", why.c_str());
            return 1;
        }
        qputenv("DISPLAY", QByteArray::fromStdString(x.display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
