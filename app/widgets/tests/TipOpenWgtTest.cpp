/*
 * Checks that TipOpenWgt builds a frameless, translucent 265 × 65 tool window holding the text
 * label and an icon. It also checks that the window hides itself 3000 ms after construction,
 * driven by the injected FakeClock rather than by real time.
 */
#include "widgets/TipOpenWgt.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "enginetesting/EngineFakes.h"

namespace {

TEST(TipOpenWgt, FormAndSelfClosingTimer) {
    FakeClock clock;
    TipOpenWgt tip(QStringLiteral("Posture reminder is on"), nullptr, clock);
    EXPECT_EQ(tip.objectName(), "TipOpenWgt");
    EXPECT_EQ(tip.size(), QSize(265, 65));
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(tip.testAttribute(Qt::WA_TranslucentBackground));
    auto* label = tip.findChild<QLabel*>("labelStatus");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Posture reminder is on");
    EXPECT_EQ(label->geometry(), QRect(54, 13, 191, 25));
    auto* icon = tip.findChild<QLabel*>("labelIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull());
    ASSERT_NE(tip.findChild<QWidget*>("widgetTipOpen"), nullptr);

    ClockTimer* timer = tip.closeTimer();
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 3000);
    // The timer is already running before show(), so it counts from construction.
    EXPECT_TRUE(timer->isActive());

    tip.show();
    EXPECT_TRUE(tip.isVisible());
    clock.advanceMs(2999);
    EXPECT_TRUE(tip.isVisible());
    // Hiding happens at exactly 3000 ms and not before.
    clock.advanceMs(1);
    EXPECT_FALSE(tip.isVisible());
}

}  // namespace
