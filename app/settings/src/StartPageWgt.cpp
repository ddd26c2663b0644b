/*
 * First page the user sees. Ticking the agreement box enables the adult and student buttons, and
 * picking one stores the mode and emits sigChangMode. The constructor wires the buttons and hides
 * both hover tips. It filters events on the title (dragging) and on the two mode buttons (tips),
 * and shows either the first-run block or the day counter, depending on the stored launch flag. It
 * also lays a thin progress bar over labelRefer and starts the open-time clock, whose seconds go
 * to telemetry when a mode is chosen or the page closes. Agreement links open viewer windows
 * through the agreements helpers, and a DPI change on the first screen restarts the program.
 */
#include "settings/StartPageWgt.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

#include "core/ProcessControl.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "popups/PopupCommon.h"
#include "settings/AgreementLinks.h"
#include "ui_StartPageWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

// Height in pixels of the progress bar. The bar takes labelRefer's x, y and width, but uses this
// height.
constexpr int kProgressBarHeight = 10;

}  // namespace

StartPageWgt::StartPageWgt(QWidget* parent, const ProgramClock& clock, const LocalTimeSource& localTime)
    : QWidget(parent), ui(std::make_unique<Ui::StartPageWgt>()), localTime(localTime), openTime(clock) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessPageFlags);

    ui->widgetStudentTip->hide();
    ui->widgetAdultTip->hide();
    ui->labelTitle->installEventFilter(this);
    ui->btnStudent->installEventFilter(this);
    ui->btnAdult->installEventFilter(this);
    mover = std::make_unique<WidgetMoveEventProcessor>(this, true);

    move(primaryCentrePosition(size()));

    setAgreementRowGaps();

    connect(ui->checkBox_agree, &QCheckBox::toggled, this, &StartPageWgt::onRadioButtonToggled);
    connect(ui->btnAdult, &QPushButton::clicked, this, &StartPageWgt::onBtnAdult);
    connect(ui->btnStudent, &QPushButton::clicked, this, &StartPageWgt::onBtnStudent);
    connect(ui->btnClose, &QPushButton::clicked, this, &StartPageWgt::onBtnClose);
    connect(ui->btnSoftwareLicense, &QPushButton::clicked, this, &StartPageWgt::onBtnSoftwareLicense);
    connect(ui->btnElseLicense, &QPushButton::clicked, this, &StartPageWgt::onBtnElseLicense);
    connect(ui->btnPrivacy, &QPushButton::clicked, this, &StartPageWgt::onBtnPrivacy);
    connect(ui->checkBox_ExperienceImprove, &QCheckBox::toggled, this, &StartPageWgt::onExperienceImproveToggled);
    connect(ui->btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    // Qt emits toggled only when the state changes, so this disables the mode buttons only if the
    // form left the box ticked.
    ui->checkBox_agree->setChecked(false);

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        // Only the first screen in the list is watched for DPI changes.
        connect(screens.first(), &QScreen::logicalDotsPerInchChanged, this, &StartPageWgt::onLogicalDPIChanged);
    }

    const bool everLaunched = settings().storedEverLaunched();
    // The first-run block and the day counter are never shown together.
    ui->widgetFirstShow->setVisible(!everLaunched);
    ui->labelDays->setVisible(everLaunched);
    updateDayCounter();

    progressBar = new QProgressBar(this);
    const QRect refer = ui->labelRefer->geometry();
    progressBar->setGeometry(refer.x(), refer.y(), refer.width(), kProgressBarHeight);
    progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background:transparent;border:1px solid rgba(0, 0, 0, 0);}"
                       "QProgressBar::chunk{background-color:rgb(75, 209, 235);}"));
    progressBar->setTextVisible(false);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);

    // The clock starts last, so the reported open time counts from the end of construction.
    openTime.start();
}

// The agreement row keeps the form's gap between its parts, but the comma after the first link
// follows the link's last letter, as in running text (a gap before it reads as a blank). A language
// that writes a Latin comma spaces its words: a blank follows the comma and stands on both sides of
// the joining word ("License Agreement, Other Agreements and Privacy Policy"); the ideographic
// comma holds its own room. Where it joins the last link in place of a word (Japanese
// "その他の契約、プライバシーポリシー") it stands at its full width, its room after it, so it needs
// no gap on either side (the first comma's label is narrower than the glyph).
void StartPageWgt::setAgreementRowGaps() {
    QBoxLayout* row = ui->horizontalLayout;
    // The form's spacing is read here before it is zeroed below. It stays the default gap between
    // parts.
    const int gap = row->spacing();
    const QString comma = ui->label_2->text();
    // A last character below U+3000, where the CJK symbols block begins, counts as a Latin comma.
    // An empty comma label counts as not spaced.
    const bool spacedWords = !comma.isEmpty() && comma.back().unicode() < 0x3000;
    // In a spaced language, the gaps around the comma and the joining word become one space of
    // label_2's font. Otherwise they keep the form's gap.
    const int blank = spacedWords ? ui->label_2->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : gap;
    // The joining label having the same text as the comma means the comma itself joins the last
    // two links.
    const bool joinedByIdeographicComma = !spacedWords && ui->label_3->text() == comma;
    row->setSpacing(0);
    // The loop walks right to left, so each insertSpacing does not move the indices still to
    // visit, and each adjacent widget pair gets one spacer. Take the row spacer, link, label_2,
    // link, label_3, link, spacer with a Latin comma: link|label_2 gets 0, and each of the three
    // following pairs gets the blank.
    for (int i = row->count() - 1; i > 0; --i) {
        QWidget* before = row->itemAt(i - 1)->widget();
        QWidget* after = row->itemAt(i)->widget();
        if (!before || !after) continue;  // the centring spacers at both ends
        if (after == ui->label_2 || (joinedByIdeographicComma && (after == ui->label_3 || before == ui->label_3)))
            row->insertSpacing(i, 0);
        else if (before == ui->label_2 || before == ui->label_3 || after == ui->label_3)
            row->insertSpacing(i, blank);
        else
            row->insertSpacing(i, gap);
    }
}

StartPageWgt::~StartPageWgt() {
    delete progressBar;
    progressBar = nullptr;
}

void StartPageWgt::setFirstRunMode(bool firstRun) { firstRunMode = firstRun; }

void StartPageWgt::setProgress(int value) { progressBar->setValue(value); }

void StartPageWgt::showPage() {
    show();
    ui->widgetInner->hide();
    ui->widgetInner->show();
}

// Worked example: a first use three days before today gives daysTo 3, plus 1, which shows "Day 4".
void StartPageWgt::updateDayCounter() {
    const QDate today = localTime.today();
    const QDate firstDay = settings().firstUseDay(today);
    qint64 day = firstDay.daysTo(today) + 1;
    // A first-use day after today (the clock moved back) would give zero or less, so it is held at
    // 1.
    if (day <= 0) day = 1;
    QString text = tr("Day %1 taking care of you").arg(day);
    // Hong Kong with Traditional Chinese has its own translatable string for day 1, so it can be
    // worded apart from the %1 form.
    if (day == 1 && gRegionFlag == UiRegion::HongKong && gLanguageIndex == UiLanguage::TraditionalChinese) {
        text = tr("Day 1 taking care of you");
    }
    ui->labelDays->setText(text);
}

// Both mode buttons are usable only while the agreement box is ticked.
void StartPageWgt::onRadioButtonToggled(bool checked) {
    ui->btnAdult->setEnabled(checked);
    ui->btnStudent->setEnabled(checked);
}

void StartPageWgt::onBtnStartUse() {
    // The agreement is stored before sigStartUse, so receivers find it recorded.
    settings().agreeToTerms();
    emit sigStartUse();
}

void StartPageWgt::reportOpenTime() {
    // Reports the seconds since openTime.start() in the constructor.
    Telemetry::instance()->trackValue(TelemetryKeys::StartPageTime, openTime.seconds(), u"ComboBox", u"Changed");
}

// Order matters here. The time is reported and the mode is set and saved before sigChangMode, so
// receivers read the saved mode.
void StartPageWgt::chooseMode(bool adult) {
    reportOpenTime();
    settings().adultMode = adult;
    gStartModeChosen = true;
    // The mode alone: on a first run the file is not read yet, and what it holds stays.
    settings().saveAdultMode();
    emit sigChangMode();
}

void StartPageWgt::onBtnAdult() { chooseMode(true); }

void StartPageWgt::onBtnStudent() { chooseMode(false); }

// Reports the open time on every close. In first-run mode the process ends with exit code 0;
// otherwise the page only hides.
void StartPageWgt::onBtnClose() {
    reportOpenTime();
    if (firstRunMode) {
        processcontrol::exitProcess(0);
    } else {
        hide();
    }
}

// Closing the window by other means takes the same path as the close button, so a first-run close
// also ends the process.
void StartPageWgt::closeEvent(QCloseEvent* event) {
    onBtnClose();
    QWidget::closeEvent(event);
}

void StartPageWgt::onBtnSoftwareLicense() {
    // The viewer pointer is kept so the hide handler can release it through
    // agreements::releaseViewer.
    softwareLicenceWgt = agreements::openViewer(SoftwareLicenseWgt::kSoftwareLicence, this, this,
                                                &StartPageWgt::onSoftwareLicenceWgtHide);
}

void StartPageWgt::onBtnElseLicense() {
    elseLicenseWgt =
        agreements::openViewer(SoftwareLicenseWgt::kOtherAgreements, this, this, &StartPageWgt::onElseLicenseWgtHide);
}

// The privacy page opens through its own helper, and no viewer pointer is stored here.
void StartPageWgt::onBtnPrivacy() { agreements::openPrivacyPage(); }

void StartPageWgt::onSoftwareLicenceWgtHide() { agreements::releaseViewer(softwareLicenceWgt); }

void StartPageWgt::onElseLicenseWgtHide() { agreements::releaseViewer(elseLicenseWgt); }

void StartPageWgt::onPrivacyWgtHide() { agreements::releaseViewer(privacyWgt); }

void StartPageWgt::onExperienceImproveToggled(bool checked) { agreements::changeExperienceImproveConsent(checked); }

void StartPageWgt::onLogicalDPIChanged(double /*dpi*/) {
    // restarting is never cleared here, so every later change is ignored until the process is
    // replaced.
    if (restarting) return;  // a second change told while the first is handled
    restarting = true;
    // The new process gets the current restart arguments plus restartPlaceArgument().
    const QStringList arguments = processcontrol::restartArguments() << restartPlaceArgument();
    hide();
    processcontrol::restartProgram(processcontrol::ProcessEnd::Immediate, arguments);
}

bool StartPageWgt::eventFilter(QObject* watched, QEvent* event) {
    const auto tipFor = [this](QObject* object) -> QWidget* {
        if (object == ui->btnAdult) return ui->widgetAdultTip;
        if (object == ui->btnStudent) return ui->widgetStudentTip;
        return nullptr;
    };
    // For a mode button, Enter sizes, positions and shows its tip, and Leave hides it. Both events
    // are consumed. Other events on the buttons fall through to the default handling.
    if (QWidget* tip = tipFor(watched)) {
        if (event->type() == QEvent::Enter) {
            tip->adjustSize();
            positionTip(static_cast<QWidget*>(watched), tip);
            tip->show();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            tip->hide();
            return true;
        }
    }
    // Events on the title go only to the mover, whose return value decides whether they are
    // consumed.
    if (watched == ui->labelTitle) return mover->processEvent(watched, event);
    return QWidget::eventFilter(watched, event);
}

void StartPageWgt::positionTip(QWidget* button, QWidget* tip) {
    QWidget* buttonParent = button->parentWidget();
    // Without a parent, mapToGlobal has no reference, so the tip stays where it was.
    if (!buttonParent) return;
    const QPoint at = buttonParent->mapToGlobal(button->pos());
    // Centres the tip over the button, with its bottom 5 pixels below the button's top. Example: a
    // 100-wide button and a 160-wide tip shift the tip 30 pixels left.
    const QPoint topLeft(at.x() - (tip->width() - button->width()) / 2, at.y() - tip->height() + 5);
    // The global point is mapped into the tip's parent if it has one. Otherwise it is used as a
    // screen position.
    tip->move(tip->parentWidget() ? tip->parentWidget()->mapFromGlobal(topLeft) : topLeft);
}
