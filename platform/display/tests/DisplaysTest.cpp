#include "platform/Displays.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Displays, QtSourceReportsTheOffscreenScreenInPhysicalPixels) {
    platform::Displays& d = platform::displays();
    const QScreen* s = QGuiApplication::primaryScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(d.screenCount(), QGuiApplication::screens().size());
    EXPECT_EQ(d.primaryScreenSize(), s->geometry().size() * s->devicePixelRatio());
    QWidget w;
    EXPECT_EQ(d.screenIndexOf(&w), 0);
    EXPECT_GT(d.logicalDpiOf(&w), 0.0);
    EXPECT_EQ(d.logicalWorkAreaOf(&w), s->availableGeometry());
}

TEST(Displays, FakePicksTheScreenUnderTheWidgetCentre) {
    platform::FakeDisplays fake;
    fake.screens = {{QRect(0, 0, 1920, 1080), 1.5, 144.0, QRect(0, 0, 1920, 1040)},
                    {QRect(1920, 0, 1920, 1080), 1.0, 96.0, {}}};
    platform::setDisplaysForTesting(&fake);
    platform::Displays& d = platform::displays();
    EXPECT_EQ(d.screenCount(), 2);
    EXPECT_EQ(d.primaryScreenSize(), QSize(2880, 1620));
    EXPECT_EQ(d.primaryWorkArea(), QRect(0, 0, 2880, 1560));
    QWidget w;
    w.setGeometry(100, 100, 200, 100);
    EXPECT_EQ(d.screenIndexOf(&w), 0);
    EXPECT_EQ(d.logicalDpiOf(&w), 144.0);
    EXPECT_EQ(d.logicalWorkAreaOf(&w), QRect(0, 0, 1920, 1040));
    w.move(2500, 100);
    EXPECT_EQ(d.screenIndexOf(&w), 1);
    EXPECT_EQ(d.logicalDpiOf(&w), 96.0);
    EXPECT_EQ(d.logicalWorkAreaOf(&w), QRect(1920, 0, 1920, 1080));  // no work area given: the screen
    platform::setDisplaysForTesting(nullptr);
}

}  // namespace
