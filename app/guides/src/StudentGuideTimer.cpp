/*
 * Runs the countdown window shown between the start page and the coin game. A repeating clock
 * timer calls ChangeNum on each tick, which swaps the number image until the count runs out, then
 * stops itself and signals the hand-over with true. start() must follow construction, since it
 * begins both the ticking and the open-time measurement. Skip signals false instead, and Close
 * reports usage and then asks the process to exit.
 */
#include "guides/StudentGuideTimer.h"

#include "core/ProcessControl.h"
#include "core/StartupValues.h"
#include "core/TelemetryKeys.h"
#include "ui_StudentGuideTimer.h"
#include "widgets/MainWindowPresence.h"

StudentGuideTimer::StudentGuideTimer(QWidget* parent, const ProgramClock& clock)
    : ChildGuideWindow(parent, clock), ui(std::make_unique<Ui::StudentGuideTimer>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowKind();
    tickTimer = std::make_unique<ClockTimer>(clock, kTickMs, ClockTimer::Kind::Repeating, [this] { ChangeNum(); });
    // Starting at 2, the first tick shows 2 and the second shows 1. The third tick reaches the
    // default branch, which with the 1000 ms tick is 3 s after start().
    remaining = 2;
    connect(ui->btnClose, &QPushButton::clicked, this, &StudentGuideTimer::onBtnClose);
    connect(ui->btnMin, &QPushButton::clicked, this, &StudentGuideTimer::onBtnMiniClicked);
    connect(ui->btnNext, &QPushButton::clicked, this, &StudentGuideTimer::onBtnNextClicked);
    move(mainWindowPresence().placeFor(size()));
}

// Stopping the ticks first keeps a pending tick from reaching ChangeNum while the window is being
// destroyed.
StudentGuideTimer::~StudentGuideTimer() { tickTimer->stop(); }

void StudentGuideTimer::start() {
    tickTimer->start(kTickMs);
    openTime.start();
}

QString StudentGuideTimer::numberStyle() const { return ui->labelNum->styleSheet(); }

// The form shows 3 for the first second; the third tick hands over to the game.
void StudentGuideTimer::ChangeNum() {
    switch (remaining) {
    case 3:
    case 2:
    case 1:
        ui->labelNum->setStyleSheet(
            QStringLiteral("border-image: url(:/TorvexSenzo/Resources/Img/ChildMode/num%1.png);").arg(remaining));
        --remaining;
        break;
    default:
        tickTimer->stop();
        emit sigShowStudentGuild(true);
        sendOpenTime(TelemetryKeys::StudentTimeOpenTime);
        // Resetting to 3 means a later start() would show 3, 2 and 1 before handing over again.
        remaining = 3;
        break;
    }
}

void StudentGuideTimer::onBtnMiniClicked() { showMinimized(); }

void StudentGuideTimer::onBtnClose() {
    sendClick(TelemetryKeys::StudentTimeClose);
    sendOpenTime(TelemetryKeys::StudentTimeOpenTime);
    // Both usage events are sent before exitProcess is asked to end the program.
    processcontrol::exitProcess(0);
}

void StudentGuideTimer::onBtnNextClicked() {
    emit sigShowStudentGuild(false);
    sendClick(TelemetryKeys::StudentTimeJump);
    sendOpenTime(TelemetryKeys::StudentTimeOpenTime);
}
