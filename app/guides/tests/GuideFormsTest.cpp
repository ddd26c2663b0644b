// The passive first-run guide forms, the ring and disc behind the child game's start page, the
// posture figure's shell and the countdown ring, probed pixel by pixel.
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "GuidesTestSupport.h"
#include "guides/CircleView.h"
#include "guides/CountdownRing.h"
#include "guides/FirstGuideForms.h"
#include "guides/RingAndDisc.h"

namespace {

// The widget's own painting alone, without its children (with the window's background colour, or
// on a transparent picture).
QImage paintOf(QWidget& w, bool withBackground = true) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), withBackground ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    return image;
}

bool near(QColor a, QColor b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor kGrey(224, 224, 224);
const QColor kPage(242, 248, 255);
const QColor kDiscStart(100, 222, 210);

class GuideForms : public GuidesTest {};

TEST_F(GuideForms, TheStudentStartPagePaintsRingAndDiscCentred) {
    FirstGuideStudent page;
    EXPECT_EQ(page.size(), QSize(840, 540));
    EXPECT_EQ(page.windowFlags() & ~Qt::WindowType_Mask, Qt::FramelessWindowHint);
    EXPECT_EQ(page.palette().color(QPalette::Window), kPage);
    const QImage image = paintOf(page);
    const int y = guides::kRingTop + guides::kRingDiameter / 2;  // the middle row of both circles
    // The ring's box starts at x 215: its 3 px pen lies on 213.5 .. 216.5.
    EXPECT_TRUE(near(image.pixelColor(211, y), kPage));
    EXPECT_TRUE(near(image.pixelColor(214, y), kGrey));
    EXPECT_TRUE(near(image.pixelColor(215, y), kGrey));
    EXPECT_TRUE(near(image.pixelColor(218, y), kPage));
    // The disc's box starts at x 225, outlined by the same grey 3 px wide: 223.5 .. 226.5, then
    // the gradient's first colour.
    EXPECT_TRUE(near(image.pixelColor(222, y), kPage));
    EXPECT_TRUE(near(image.pixelColor(224, y), kGrey));
    EXPECT_TRUE(near(image.pixelColor(225, y), kGrey));
    EXPECT_TRUE(near(image.pixelColor(228, y), kDiscStart, 8));
    // Symmetric on the right: the ring ends at 625, the disc at 615.
    EXPECT_TRUE(near(image.pixelColor(625, y), kGrey));
    EXPECT_TRUE(near(image.pixelColor(615, y), kGrey));
}

TEST_F(GuideForms, AnotherWidthKeepsTheCirclesCentredAndTheGradientInPlace) {
    FirstGuideStudent narrow;
    FirstGuideStudent wide;
    wide.resize(1000, 540);
    const QImage a = paintOf(narrow);
    const QImage b = paintOf(wide);
    const int y = 290;
    EXPECT_TRUE(near(b.pixelColor(295, y), kGrey)) << "ring box at (1000 - 410) / 2";
    EXPECT_TRUE(near(b.pixelColor(705, y), kGrey));
    EXPECT_TRUE(near(b.pixelColor(305, y), kGrey)) << "disc box at (1000 - 390) / 2";
    for (const QPoint at : {QPoint(420, 300), QPoint(500, 420), QPoint(360, 200)}) {
        EXPECT_TRUE(near(a.pixelColor(at), b.pixelColor(at), 2)) << at.x() << "," << at.y();
    }
}

TEST_F(GuideForms, ADiscPenOfWidthZeroIsAHairline) {
    QImage image(840, 540, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPage);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        guides::paintRingAndDisc(painter, 840, 0);
    }
    EXPECT_FALSE(near(image.pixelColor(224, 290), kGrey)) << "a 1 px outline covers only half of this pixel";
    EXPECT_TRUE(near(image.pixelColor(214, 290), kGrey)) << "the ring keeps its 3 px pen";
}

TEST_F(GuideForms, TheAdultFormHoldsThePostureFigureUnderItsCoverAndNeitherFormReacts) {
    FirstGuideAdult adult;
    EXPECT_EQ(adult.size(), QSize(884, 582));
    EXPECT_TRUE(adult.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(adult.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(adult.testAttribute(Qt::WA_TranslucentBackground));
    auto* figure = adult.findChild<CircleView*>("viewWidget");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->geometry(), QRect(80, 120, 386, 386));
    const QObjectList layers = adult.findChild<QWidget*>("widgetInner")->children();
    EXPECT_EQ(layers.first(), adult.findChild<QWidget*>("widgetShade")) << "the cover lies below every control";

    FirstGuideStudent student;
    const QObjectList studentLayers = student.findChild<QWidget*>("widgetInner")->children();
    EXPECT_EQ(studentLayers.last(), student.findChild<QWidget*>("widgetShade")) << "the cover lies over the page";

    for (QWidget* window : {static_cast<QWidget*>(&adult), static_cast<QWidget*>(&student)}) {
        window->show();
        for (QPushButton* button : window->findChildren<QPushButton*>()) button->click();
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(recordedEvents().empty());
}

TEST_F(GuideForms, ThePostureFigureKeepsACopyOfItsResultAndPaintsItsDisc) {
    CircleView view;
    EXPECT_EQ(view.objectName(), "CircleView");
    EXPECT_EQ(view.size(), QSize(400, 300));
    EXPECT_TRUE(view.result().poseBoxes.empty());

    FrameResult result;
    result.poseBoxes.push_back(PoseBox{100, 80, 120, 140, 110, 0.9f});
    result.headTiltClass = 1;
    view.setData(result, true);
    result.poseBoxes.clear();
    result.headTiltClass = 2;
    ASSERT_EQ(view.result().poseBoxes.size(), 1u);
    EXPECT_EQ(view.result().headTiltClass, 1);
    EXPECT_TRUE(view.tooClose());

    view.resize(386, 386);
    const QImage image = paintOf(view, false);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0) << "outside the ring";
    EXPECT_TRUE(near(image.pixelColor(3, 193), kGrey, 40)) << "the ring, radius 190";
    EXPECT_TRUE(near(image.pixelColor(60, 120), QColor(75, 209, 235), 30)) << "the disc";
}

// Whether the pixel at the angle (degrees clockwise from 12 o'clock) on the ring is blue.
bool blueAt(const QImage& image, QPointF centre, qreal radius, qreal clockwiseDegrees) {
    const qreal a = clockwiseDegrees * M_PI / 180;
    const QPoint at((centre + QPointF(radius * std::sin(a), -radius * std::cos(a))).toPoint());
    return near(image.pixelColor(at), QColor(67, 215, 243), 20);
}
bool greyAt(const QImage& image, QPointF centre, qreal radius, qreal clockwiseDegrees) {
    const qreal a = clockwiseDegrees * M_PI / 180;
    const QPoint at((centre + QPointF(radius * std::sin(a), -radius * std::cos(a))).toPoint());
    return near(image.pixelColor(at), QColor(229, 229, 229), 20);
}

TEST_F(GuideForms, CountdownRing) {
    struct Row {
        int count;
        std::vector<qreal> blue, grey;  // angles clockwise from 12 o'clock
    };
    const Row rows[] = {
        {60, {0, 90, 180, 270}, {}}, {15, {10, 45, 80}, {135, 180, 270}}, {0, {}, {0, 90, 180, 270}},
        {-1, {}, {0, 90, 180, 270}}, {61, {}, {0, 90, 180, 270}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        CountdownRing ring;
        ring.resize(100, 100);
        ring.setValue(r.count);
        EXPECT_EQ(ring.value(), r.count);
        const QImage image = paintOf(ring, false);
        // A 10 px ring on a circle of 80 px whose box starts at (10, 10).
        for (qreal angle : r.blue) EXPECT_TRUE(blueAt(image, {50, 50}, 40, angle)) << angle;
        for (qreal angle : r.grey) EXPECT_TRUE(greyAt(image, {50, 50}, 40, angle)) << angle;
        EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0);
        EXPECT_EQ(image.pixelColor(50, 3).alpha(), 0);
    }
    // Wider than high: the ring fills the square of the smaller edge at the top left.
    CountdownRing wide;
    wide.resize(300, 100);
    wide.setValue(60);
    const QImage image = paintOf(wide, false);
    EXPECT_TRUE(blueAt(image, {50, 50}, 40, 90));
    EXPECT_EQ(image.pixelColor(200, 50).alpha(), 0);
}

}  // namespace
