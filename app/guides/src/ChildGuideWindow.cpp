/*
 * Base for the guide's child windows: a fixed-size frameless window dragged by a band along its
 * top edge, which times how long it has been open and reports clicks and that time to telemetry.
 * Mouse events go straight to the band drag, and a close from the window system is handed to
 * closeFromWindowSystem.
 */
#include "guides/ChildGuideWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "core/Telemetry.h"
#include "widgets/WindowSystemClose.h"

ChildGuideWindow::ChildGuideWindow(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent),
      clock(clock),
      openTime(clock),
      drag(this, QRect(0, 0, kWidth, kDragBandHeight), BandDrag::RememberPosition::Yes) {}

void ChildGuideWindow::applyWindowKind() {
    setFixedSize(kWidth, kHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(242, 248, 255));
    setPalette(colours);
    setWindowFlags(Qt::FramelessWindowHint);
}

void ChildGuideWindow::sendClick(const char16_t* key) {
    Telemetry::instance()->trackSwitch(key, true, u"Switch", u"Clicked");
}

void ChildGuideWindow::sendOpenTime(const char16_t* key) {
    Telemetry::instance()->trackValue(key, openTime.seconds(), u"ComboBox", u"Changed");
}

void ChildGuideWindow::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void ChildGuideWindow::mouseReleaseEvent(QMouseEvent* /*event*/) { drag.release(); }

void ChildGuideWindow::mouseMoveEvent(QMouseEvent* event) { drag.move(event); }

// The program's own closes (the controller replacing or ending a window) stay plain closes.
void ChildGuideWindow::closeEvent(QCloseEvent* event) {
    if (!takeWindowSystemClose(event, [this] { closeFromWindowSystem(); })) QWidget::closeEvent(event);
}
