/*
 * Two first-guide forms built from designer layouts. The adult form is a frameless dialog; the
 * student form is a frameless window on a pale blue background that paints the shared ring and
 * disc behind its widgets.
 */
#include "guides/FirstGuideForms.h"

#include <QPainter>

#include "guides/RingAndDisc.h"
#include "popups/PopupCommon.h"
#include "ui_FirstGuideAdult.h"
#include "ui_FirstGuideStudent.h"

FirstGuideAdult::FirstGuideAdult(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FirstGuideAdult>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Dialog);
}

FirstGuideAdult::~FirstGuideAdult() = default;

FirstGuideStudent::FirstGuideStudent(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::FirstGuideStudent>()) {
    ui->setupUi(this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(242, 248, 255));
    setPalette(colours);
    setWindowFlags(Qt::FramelessWindowHint);
}

FirstGuideStudent::~FirstGuideStudent() = default;

void FirstGuideStudent::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses width() on every paint, so the ring stays centred if the form is resized.
    guides::paintRingAndDisc(painter, width(), kDiscPenWidth);
}
