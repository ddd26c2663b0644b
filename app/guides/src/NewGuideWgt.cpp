#include "guides/NewGuideWgt.h"

#include <algorithm>

#include "core/StartupValues.h"
#include "core/Telemetry.h"
#include "popups/PopupCommon.h"
#include "ui_NewGuideWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PlaceFollower.h"
#include "widgets/TileGrade.h"
#include "widgets/TimeBoard.h"

namespace {

// From the start of the highlight row to one pixel right of the middle of a tab: the row's left
// edge and its fixed spacers.
constexpr int kStatisticLineOffset = 111;
constexpr int kRemindLineOffset = 139;
// The card's painted edge lies this far inside its widget (its picture has a shadow border); the
// card line runs from the bubble to the dot there.
constexpr int kCardEdgeInset = 4;
constexpr int kCardLineLength = 14;
// Between the reminder bubble and the statistics bubble below it, and the shortest the reminder
// line gets when its bubble rises.
constexpr int kBubbleClearance = 6;
constexpr int kShortestLine = 12;

// The digits' size the tour starts from; the sample is drawn smaller where it would not fit the disc.
int largestDigitsPx(int minutes) { return minutes / 60 >= 10 && minutes % 60 >= 10 ? 30 : 38; }

const QString kUnitTemplate =
    QStringLiteral("<font style = 'font-size:14px;font-weight:bold;font-family:FZLanTingHeiS-R-GB;'>%1</font>");

}  // namespace

NewGuideWgt::NewGuideWgt(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::NewGuideWgt>()) {
    ui->setupUi(this);
    popups::applyWindowKind(this, popups::kFramelessPageFlags);
    raise();
    activateWindow();
    move(mainWindowPresence().placeFor(size()));
    placeFollower = std::make_unique<PlaceFollower>(this);
    ui->labelCurTime->hide();
    layoutCallouts();
    fillSampleTexts();
    connect(ui->btnNext, &QPushButton::clicked, this, &NewGuideWgt::onBtnNext);
    connect(ui->btnDone, &QPushButton::clicked, this, &NewGuideWgt::onBtnDone);
}

NewGuideWgt::~NewGuideWgt() = default;

void NewGuideWgt::layoutCallouts() {
    QLabel* const posture = ui->labelPostureGuide;
    posture->adjustSize();
    const QRect disc = ui->widget->geometry();
    posture->setGeometry(disc.x() + disc.width() / 2 - posture->width() / 2, disc.y() + disc.height() + 5,
                         posture->width(), posture->height());

    ui->labRealTimeStatus->adjustSize();
    ui->labStatistic->adjustSize();
    ui->labRemindSetting->adjustSize();
    const int w0 = ui->labRealTimeStatus->width();
    const int w1 = ui->labStatistic->width();
    const int w2 = ui->labRemindSetting->width();

    const int xs = w0 + w1 / 2 + kStatisticLineOffset;
    ui->labelLineStatic->move(xs, ui->labelLineStatic->y());
    ui->labelCircleStatic->move(xs - ui->labelCircleStatic->width() / 2, ui->labelCircleStatic->y());
    QLabel* const statistic = ui->labelStaticInfo;
    const int statisticHeight = statistic->height();
    statistic->adjustSize();
    const int ws = statistic->width();
    statistic->setGeometry(xs - ws * 47 / 134, statistic->y(), ws, statisticHeight);

    const int xr = w0 + w1 + kRemindLineOffset + w2 / 2;
    ui->labelLineRemind->move(xr, ui->labelLineStatic->y());
    ui->labelCircleRemind->move(xr - ui->labelCircleRemind->width() / 2, ui->labelCircleStatic->y());
    QLabel* const remind = ui->labelRemindInfo;
    const QSize formSize = remind->size();
    remind->adjustSize();
    const int wr = remind->width();
    remind->setGeometry(xr - wr * 32 / 156, remind->y(), wr, formSize.height() * wr / formSize.width());
    // A long text makes the reminder bubble tall enough to reach down onto the statistics bubble
    // beside it: it rises instead, its line ending as far above it as before.
    const QRect statisticBubble = statistic->geometry();
    if (remind->geometry()
            .adjusted(-kBubbleClearance, 0, kBubbleClearance, kBubbleClearance)
            .intersects(statisticBubble)) {
        QLabel* const line = ui->labelLineRemind;
        const int lineGap = remind->y() - (line->y() + line->height());
        const int top =
            std::max(statisticBubble.top() - kBubbleClearance - remind->height(), line->y() + kShortestLine + lineGap);
        line->resize(line->width(), top - lineGap - line->y());
        remind->move(remind->x(), top);
    }
    // The dots hang from the highlighted tabs' lower edges: above the tabs they show whole.
    ui->labelCircleStatic->raise();
    ui->labelCircleRemind->raise();

    // The card bubble stands over the distance card, its line dropping to the dot on the card's top
    // edge: beside the card, where the line once pointed, it lay over the work-time gauge's ring.
    QLabel* const card = ui->labelCardInfo;
    card->adjustSize();
    QWidget* const shade = card->parentWidget();
    const QRect tile(shade->mapFrom(this, ui->widgetDistance->mapTo(this, QPoint())), ui->widgetDistance->size());
    const int lineX = tile.center().x();
    const int dotY = tile.top() + kCardEdgeInset;
    QLabel* const dot = ui->labelCircleCard;
    dot->move(lineX - dot->width() / 2, dotY - dot->height() / 2);
    ui->labelLineCard->setGeometry(lineX, dotY - kCardLineLength, 1, kCardLineLength);
    card->setGeometry(lineX - card->width() / 2, ui->labelLineCard->y() - card->height(), card->width(),
                      card->height());
}

QString NewGuideWgt::workTimeText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    const QString size = QString::number(largestDigitsPx(minutes)) + QStringLiteral("px;");
    const QString unit = hours > 0 ? tr("min", "short") : tr("min", "long");
    QString text;
    if (hours > 0) {
        text += QStringLiteral("<font style = 'font-size:") + size +
                QStringLiteral(" font-family:\"Gotham Medium\";'>") + QString::number(hours) +
                QStringLiteral("</font>");
        text += kUnitTemplate.arg(tr("hr"));
    }
    text += QStringLiteral("<font style = 'font-size:") + size + QStringLiteral("font-family:\"Gotham Medium\";'>") +
            QString::number(rest) + QStringLiteral("</font>");
    text += kUnitTemplate.arg(unit);
    return text;
}

void NewGuideWgt::fillSampleTexts() {
    setFirstPageVisible(true);
    ui->labelSlogan->setText(
        tr("<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>You perform </font>"
           "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>well.</font>"
           "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> Keep it up.</font>"));
    for (QLabel* score :
         {ui->labelDistanceScore, ui->labelFatigueScore, ui->labelPostureScore, ui->labelAttentionScore})
        showTileGrade(score, score->text(), score->styleSheet());
    // The units are as long as the language makes them: the digits shrink until the text fits the
    // gauge's disc, as on the status page.
    const QString minuteUnit = kSampleWorkMinutes >= 60 ? tr("min", "short") : tr("min", "long");
    ui->labelTotalWorkTime->setText(fittedWorkTimeText(kSampleWorkMinutes, tr("hr"), minuteUnit,
                                                       ui->labelTotalWorkTime->font(), ui->labelTimeProgress->width(),
                                                       largestDigitsPx(kSampleWorkMinutes)));
    ui->labelTimeProgress->setValue(workTimeGaugeValue(kSampleWorkMinutes), kWorkTimeGaugeMaximum);
}

void NewGuideWgt::setFirstPageVisible(bool first) {
    const QList<QWidget*> firstPage = {
        ui->labelStaticInfo,   ui->labelCircleStatic, ui->labelLineStatic,   ui->labelRemindInfo,
        ui->labelCircleRemind, ui->labelLineRemind,   ui->labelPostureGuide, ui->widget,
        ui->labGuide,          ui->btnNext,           ui->labStatistic,      ui->labRemindSetting};
    // The first page's callouts hang over the banner, so its sample slogan shows on the second only.
    const QList<QWidget*> secondPage = {ui->labelCardInfo, ui->labelCircleCard,  ui->labelLineCard, ui->btnDone,
                                        ui->btnStatistic,  ui->btnRemindSetting, ui->labelSlogan};
    for (QWidget* w : firstPage) w->setVisible(first);
    for (QWidget* w : secondPage) w->setVisible(!first);
}

void NewGuideWgt::onBtnNext() {
    Telemetry::instance()->trackSwitch(TelemetryKeys::NewGuideWgtNext, true, u"Switch", u"Clicked");
    setFirstPageVisible(false);
    const QString unselected =
        QStringLiteral("border:1px rgba(149,149,149,0);font-size:14px;font-weight:normal;color:rgb(116,116,116);");
    ui->btnStatistic->setStyleSheet(unselected);
    ui->btnRemindSetting->setStyleSheet(unselected);
}

void NewGuideWgt::onBtnDone() {
    Telemetry::instance()->trackSwitch(TelemetryKeys::NewGuideWgtDone, true, u"Switch", u"Clicked");
    emit sigNewGuidePageFinished();
    hide();
}

void NewGuideWgt::reject() {
    if (!isVisible()) return;
    emit sigNewGuidePageFinished();
    QDialog::reject();
}
