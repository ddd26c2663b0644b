/*
 * Frameless dialog telling the user nobody is seen, with "in" and "out" buttons that emit
 * sigShowGuideUi with true or false. Pressing in the top 100 px band drags the window. A repeating
 * clock timer, started by startOutTimer, answers "out" on the user's behalf. Escape, Enter and a
 * window-system close all count as "out" too.
 */
#include "views/NoPeopleWgt.h"

#include <QCloseEvent>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "popups/KeyboardOnShow.h"
#include "popups/PopupCommon.h"
#include "ui_NoPeopleWgt.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WindowSystemClose.h"

NoPeopleWgt::NoPeopleWgt(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent),
      ui(std::make_unique<Ui::NoPeopleWgt>()),
      drag(this, QRect(0, 0, 370, 100), BandDrag::RememberPosition::No) {
    ui->setupUi(this);
    popups::applyWindowKind(this, Qt::FramelessWindowHint | Qt::Dialog);
    // These languages get a 16 px text style.
    if (gLanguageIndex == UiLanguage::English || gLanguageIndex == UiLanguage::Japanese ||
        gLanguageIndex == UiLanguage::Korean)
        ui->labelText->setStyleSheet(QStringLiteral("font-size:16px;color:rgb(71, 71, 71);"));
    // setupUi has now sized the form, so the drag band is widened to the real width.
    drag.setBand(QRect(0, 0, width(), 100));

    move(primaryCentrePosition(size()));  // its watcher's showing places it where the user looks

    timer =
        std::make_unique<ClockTimer>(clock, kOutTimerMs, ClockTimer::Kind::Repeating, [this] { onBtnOutClicked(); });
    connect(ui->btnIn, &QPushButton::clicked, this, &NoPeopleWgt::onBtnInClicked);
    connect(ui->btnOut, &QPushButton::clicked, this, &NoPeopleWgt::onBtnOutClicked);
    // Escape and Enter both press the out button.
    popups::answerEscapeAndEnter(*this, *ui->btnOut, *ui->btnOut);
}

NoPeopleWgt::~NoPeopleWgt() = default;

void NoPeopleWgt::startOutTimer() { timer->start(kOutTimerMs); }

void NoPeopleWgt::onBtnOutClicked() { emit sigShowGuideUi(false); }

void NoPeopleWgt::onBtnInClicked() { emit sigShowGuideUi(true); }

void NoPeopleWgt::mousePressEvent(QMouseEvent* event) { drag.press(event); }

void NoPeopleWgt::mouseReleaseEvent(QMouseEvent* /*event*/) { drag.release(); }

void NoPeopleWgt::mouseMoveEvent(QMouseEvent* event) { drag.move(event); }

// Closed from the window system: taken as "Got it", so the next notice waits longer.
void NoPeopleWgt::closeEvent(QCloseEvent* event) {
    // Closes normally only when takeWindowSystemClose does not take the event.
    if (!takeWindowSystemClose(event, [this] { onBtnOutClicked(); })) QWidget::closeEvent(event);
}
