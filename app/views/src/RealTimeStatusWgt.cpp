/*
 * A status page with four grade tiles (distance, posture, fatigue, attention), a work-time gauge
 * and a banner slogan beside the user-mode pictures. Frame outcomes arrive through
 * showCountedFrame or clearForFrame, which refresh the clock, the distance and posture tiles and
 * the slogan. Fatigue and attention grades arrive through the monitors' sigScoreNum signals. The
 * grade stats, work-time manager and monitors are handed in after construction and must be set
 * before updateSlogan reaches its judged part. Tiles open detail pages on click: the distance and
 * posture pages are made on first use and deleted here, while the monitors serve as their own
 * detail pages.
 */
#include "views/RealTimeStatusWgt.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

#include "engine/CameraManager.h"
#include "core/FeatureSettings.h"
#include "core/Settings.h"
#include "core/StartupValues.h"
#include "engine/DistanceGradeStats.h"
#include "engine/PostureGradeStats.h"
#include "engine/WorkTimeManager.h"
#include "ui_RealTimeStatusWgt.h"
#include "views/AttentionRealTimeMonitor.h"
#include "views/DistanceDetailWgt.h"
#include "views/FatigueRealTimeMonitor.h"
#include "views/PostureDetailWgt.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/TileGrade.h"
#include "widgets/TimeBoard.h"

namespace {

// Text shown in a tile or the gauge when there is no grade or value.
const QString kNoValue = QStringLiteral("-");
// Pages of each tile's stacked widget: the grade while detection is on, the open buttons while it
// is off.
constexpr int kGradePage = 0;
constexpr int kOpenButtonsPage = 1;
// The work time's largest digits; smaller ones where the text would not fit the gauge's disc.
constexpr int kWorkTimeDigitsPx = 46;

// Between the banner's text and the pictures beside it (the figure, the child mode's stars).
constexpr int kBannerTextGapPx = 8;

// The part of a picture that is not transparent.
QRect opaquePart(const QImage& picture) {
    // Converting to ARGB32 lets each scan line be read as QRgb. The result is the bounding box of
    // pixels with nonzero alpha, e.g. opaque pixels only at (2,3) and (5,7) give the rectangle
    // from (2,3) to (5,7). An image with no opaque pixel, or an empty one, leaves right at -1 and
    // gives a null rectangle.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where a picture label draws, in its own coordinates: the opaque part of its border image,
// stretched over the label, or of its own pixmap, unscaled at the label's alignment. Its box's
// transparent margin is room for the banner's text.
QRect drawnPart(const QLabel& label) {
    // Only a border-image url in the label's own style sheet is found. The captured path is loaded
    // as a QImage, and if it fails to load, opaquePart returns null before any division by its
    // zero size.
    static const QRegularExpression borderImage(QStringLiteral("border-image:\\s*url\\(([^)]+)\\)"));
    const QRegularExpressionMatch match = borderImage.match(label.styleSheet());
    if (match.hasMatch()) {
        const QImage picture(match.captured(1));
        const QRect part = opaquePart(picture);
        if (part.isNull()) return {};
        // Edges are scaled as exclusive bounds and turned back into inclusive ones. For a 100 px
        // picture on a 50 px label (sx 0.5), opaque columns 20..59 become 10..int(60 * 0.5) - 1 =
        // 29.
        const double sx = double(label.width()) / picture.width(), sy = double(label.height()) / picture.height();
        return QRect(QPoint(int(part.left() * sx), int(part.top() * sy)),
                     QPoint(int((part.right() + 1) * sx) - 1, int((part.bottom() + 1) * sy) - 1));
    }
    // Without a border image the label's pixmap is used. Its device pixel ratio turns pixels into
    // logical units, and alignedRect places its logical size in the contents rectangle at the
    // label's alignment. A label without a pixmap has no opaque part and gives an empty rectangle.
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    const QRect part = opaquePart(pixmap.toImage());
    if (part.isNull()) return {};
    const qreal ratio = pixmap.devicePixelRatio();
    const QRect placed =
        QStyle::alignedRect(label.layoutDirection(), label.alignment(), pixmap.size() / ratio, label.contentsRect());
    return QRect(QPoint(int(part.left() / ratio), int(part.top() / ratio)),
                 QPoint(int((part.right() + 1) / ratio) - 1, int((part.bottom() + 1) / ratio) - 1))
        .translated(placed.topLeft());
}

// The object-name selector limits the rule to the tile itself, so its children do not take the
// border image.
QString tileRule(const QWidget* tile, bool hover) {
    return QStringLiteral("QWidget#%1{border-image:url(:/TorvexSenzo/Resources/Img/%2);}")
        .arg(tile->objectName(), hover ? QStringLiteral("subModleBGHover.png") : QStringLiteral("subModleBG.png"));
}

QString detailButtonRule(const QWidget* button, bool hover) {
    return QStringLiteral("QPushButton#%1{border-image:url(:/TorvexSenzo/Resources/Img/%2);}")
        .arg(button->objectName(), hover ? QStringLiteral("detailBtnHover.png") : QStringLiteral("detailBtn.png"));
}

}  // namespace

RealTimeStatusWgt::RealTimeStatusWgt(QWidget* parent, const LocalTimeSource& local)
    : QWidget(parent), ui(std::make_unique<Ui::RealTimeStatusWgt>()), m_local(local) {
    // The name is set only when none was given, before setupUi runs.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("RealTimeStatusWgt"));
    ui->setupUi(this);
    // No detail page exists yet, so only the tile labels are blanked.
    resetAllTiles();

    connect(ui->btnDistanceDetail, &QPushButton::clicked, this, &RealTimeStatusWgt::ShowDistanceDetailWgt);
    connect(ui->btnPostureDetail, &QPushButton::clicked, this, &RealTimeStatusWgt::ShowPostureDetailWgt);
    connect(ui->btnFatigueDetail, &QPushButton::clicked, this, &RealTimeStatusWgt::ShowFatigueDetailWgt);
    connect(ui->btnAttentionDetail, &QPushButton::clicked, this, &RealTimeStatusWgt::ShowAttentionDetailWgt);
    // Each detection has two open buttons, both wired to the same slot.
    for (QPushButton* button : {ui->btnOpenDistance, ui->btnOpenDistance2})
        connect(button, &QPushButton::clicked, this, &RealTimeStatusWgt::onBtnOpenDistance);
    for (QPushButton* button : {ui->btnOpenPosture, ui->btnOpenPosture2})
        connect(button, &QPushButton::clicked, this, &RealTimeStatusWgt::onBtnOpenPosture);
    for (QPushButton* button : {ui->btnOpenFatigue, ui->btnOpenFatigue2})
        connect(button, &QPushButton::clicked, this, &RealTimeStatusWgt::onBtnOpenFatigue);
    for (QPushButton* button : {ui->btnOpenAttention, ui->btnOpenAttention2})
        connect(button, &QPushButton::clicked, this, &RealTimeStatusWgt::onBtnOpenAttention);

    // Each entry ties a tile to its detail button and the member that opens its page; eventFilter
    // looks the watched tile up here.
    m_tiles = {{ui->widgetAttention, ui->btnAttentionDetail, &RealTimeStatusWgt::ShowAttentionDetailWgt},
               {ui->widgetFatigue, ui->btnFatigueDetail, &RealTimeStatusWgt::ShowFatigueDetailWgt},
               {ui->widgetDistance, ui->btnDistanceDetail, &RealTimeStatusWgt::ShowDistanceDetailWgt},
               {ui->widgetPosture, ui->btnPostureDetail, &RealTimeStatusWgt::ShowPostureDetailWgt}};
    for (const Tile& tile : m_tiles) tile.widget->installEventFilter(this);

    // Shows the pictures for the current mode and fits the banner text beside them. labTime stays
    // hidden though showClock keeps writing to it.
    slotChangMode();
    ui->labTime->hide();
}

// The distance and posture pages are made without a parent, so they are deleted here. The monitors
// are not.
RealTimeStatusWgt::~RealTimeStatusWgt() {
    delete m_distanceDetailPage;
    delete m_postureDetailPage;
}

void RealTimeStatusWgt::setWorkTimeManager(const WorkTimeManager* manager) {
    // A null manager is ignored and the previous one is kept.
    if (manager) m_workTimeManager = manager;
}

void RealTimeStatusWgt::setDistanceGradeStats(DistanceGradeStats* statistics) { m_distanceGradeStats = statistics; }

void RealTimeStatusWgt::setPostureGradeStats(PostureGradeStats* statistics) { m_postureGradeStats = statistics; }

// Each call adds one more connection to sigScoreNum.
void RealTimeStatusWgt::setAttentionMonitor(AttentionRealTimeMonitor* monitor) {
    m_attentionMonitor = monitor;
    connect(monitor, &AttentionRealTimeMonitor::sigScoreNum, this, &RealTimeStatusWgt::slotAttentionScoreNum);
}

void RealTimeStatusWgt::setFatigueMonitor(FatigueRealTimeMonitor* monitor) {
    m_fatigueMonitor = monitor;
    connect(monitor, &FatigueRealTimeMonitor::sigScoreNum, this, &RealTimeStatusWgt::slotFatigueScoreNum);
}

void RealTimeStatusWgt::showClock() {
    const QTime now = m_local.now().time();
    ui->labTime->setText(QStringLiteral("%1:%2").arg(now.hour()).arg(now.minute()));
}

// Called when the frame found a person. Detail pages that are showing are refreshed with the new
// grades, and the slogan is rebuilt regardless of the camera test in updateSlogan.
void RealTimeStatusWgt::showCountedFrame(int distanceGrade, int postureGrade) {
    m_personInView = true;
    showClock();
    updateDistanceTile(distanceGrade);
    updatePostureTile(postureGrade);
    if (m_distanceDetailPage && !m_distanceDetailPage->isHidden()) m_distanceDetailPage->showPage();
    if (m_postureDetailPage && !m_postureDetailPage->isHidden()) m_postureDetailPage->showPage();
    updateSlogan(true);
}

// Called when the frame found nobody. All four tiles are blanked, and the remembered fatigue and
// attention grades return to 0. present is passed on as updateSlogan's force flag.
void RealTimeStatusWgt::clearForFrame(bool present) {
    m_personInView = false;
    showClock();
    resetDistanceTile();
    resetPostureTile();
    resetFatigueTile();
    resetAttentionTile();
    updateSlogan(present);
}

void RealTimeStatusWgt::showDistanceAndPosture(int distanceGrade, int postureGrade) {
    updateDistanceTile(distanceGrade);
    updatePostureTile(postureGrade);
}

// The grade icon is hidden in every case; only the text and its normal or alert style differ.
void RealTimeStatusWgt::setGradeLabel(QLabel* score, QLabel* icon, const QString& text, bool alert) {
    showTileGrade(score, text, alert ? gTileAlertStyle : gTileNormalStyle);
    icon->hide();
}

// Grades 1, 2 and 3 read Excellent, Good and Poor (Poor in the alert style). Any other value, such
// as 0, shows the blank value.
void RealTimeStatusWgt::setThreeGradeLabel(QLabel* score, QLabel* icon, int grade) {
    switch (grade) {
    case 1: setGradeLabel(score, icon, tr("Excellent"), false); break;
    case 2: setGradeLabel(score, icon, tr("Good"), false); break;
    case 3: setGradeLabel(score, icon, tr("Poor"), true); break;
    default: setGradeLabel(score, icon, kNoValue, false); break;
    }
}

void RealTimeStatusWgt::updateDistanceTile(int grade) {
    setThreeGradeLabel(ui->labelDistanceScore, ui->labelDistanceGood, grade);
}

void RealTimeStatusWgt::updatePostureTile(int grade) {
    setThreeGradeLabel(ui->labelPostureScore, ui->labelPostureGood, grade);
}

// The grade is remembered even while fatigue calculation is off, so the detail page opens with it.
// The tile shows it only while calculation is on, and Moderate and Severe use the alert style.
void RealTimeStatusWgt::slotFatigueScoreNum(RealTimeGrade grade) {
    m_lastFatigueGrade = grade;
    QString text = kNoValue;
    bool alert = false;
    if (settings().activeSettings.fatigueCalculateEnabled) {
        switch (grade) {
        case GradeOne: text = tr("Sober"); break;
        case GradeTwo: text = tr("Mild"); break;
        case GradeThree:
            text = tr("Moderate");
            alert = true;
            break;
        case GradeFour:
            text = tr("Severe");
            alert = true;
            break;
        default: break;
        }
    }
    setGradeLabel(ui->labelFatigueScore, ui->labelFatigueGood, text, alert);
}

// GradeThree, like any grade not listed, shows the blank value here; only Slack uses the alert
// style.
void RealTimeStatusWgt::slotAttentionScoreNum(RealTimeGrade grade) {
    m_lastAttentionGrade = grade;
    QString text = kNoValue;
    bool alert = false;
    if (settings().activeSettings.attentionCalculateEnabled) {
        switch (grade) {
        case GradeOne: text = tr("Focus"); break;
        case GradeTwo: text = tr("Well"); break;
        case GradeFour:
            text = tr("Slack");
            alert = true;
            break;
        default: break;
        }
    }
    setGradeLabel(ui->labelAttentionScore, ui->labelAttentionGood, text, alert);
}

void RealTimeStatusWgt::resetDistanceTile() {
    setGradeLabel(ui->labelDistanceScore, ui->labelDistanceGood, kNoValue, false);
    if (m_distanceDetailPage) m_distanceDetailPage->resetTexts();
}

void RealTimeStatusWgt::resetPostureTile() {
    setGradeLabel(ui->labelPostureScore, ui->labelPostureGood, kNoValue, false);
    if (m_postureDetailPage) m_postureDetailPage->resetTexts();
}

// Zeroing the remembered grade makes the detail page open with no fatigue grade.
void RealTimeStatusWgt::resetFatigueTile() {
    m_lastFatigueGrade = 0;
    setGradeLabel(ui->labelFatigueScore, ui->labelFatigueGood, kNoValue, false);
}

void RealTimeStatusWgt::resetAttentionTile() {
    m_lastAttentionGrade = 0;
    setGradeLabel(ui->labelAttentionScore, ui->labelAttentionGood, kNoValue, false);
}

void RealTimeStatusWgt::resetAllTiles() {
    resetDistanceTile();
    resetPostureTile();
    resetFatigueTile();
    resetAttentionTile();
}

// The banner text is chosen in this order. With every detection off, it is the care text if rest
// timing is on and the disabled text if not. With rest timing off and the camera running, the care
// text is kept unless the call is forced. Otherwise the grades and the work time decide.
void RealTimeStatusWgt::updateSlogan(bool force) {
    const FeatureSettings& settings = ::settings().activeSettings;
    const bool anyDetection = settings.distanceCalculateEnabled || settings.postureCalculateEnabled ||
                              settings.attentionCalculateEnabled || settings.fatigueCalculateEnabled;
    const QString care =
        tr("<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>Torvex Senzo is </font>"
           "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>taking care</font>"
           "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> of your health.</font>");
    if (!anyDetection) {
        setBannerText(
            settings.restCalculateEnabled
                ? care
                : tr("<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Curava </font>"
                     "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>disabled</font>"));
        return;
    }
    // With this branch, frames only change the banner when a caller forces it, e.g.
    // showCountedFrame, CloseCamera, or clearForFrame with present true.
    if (!settings.restCalculateEnabled && gCameraManager.cameraRunning() && !force) {
        setBannerText(care);
        return;
    }

    // The setters must have run before a call gets this far.
    Q_ASSERT(m_distanceGradeStats && m_postureGradeStats && m_workTimeManager && m_attentionMonitor &&
             m_fatigueMonitor);
    // With nobody in view (the last frame found nobody, or the camera gives none) nothing is said
    // of the user's distance, posture, attention or fatigue, and nothing is praised: the grades
    // are blank or left from someone who has gone. The work time still counts.
    const bool judged = m_personInView && gCameraManager.cameraRunning();
    // Each poor item overwrites text, so with exactly one poor item its own message stays. The
    // checks run in the order distance, posture, work time, attention, fatigue.
    QString text;
    int badItems = 0;
    if (judged && m_distanceGradeStats->currentGrade() == 3) {
        ++badItems;
        text = QObject::tr(
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>Keep </font>"
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Distance</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> for healthy eyes</font>");
    }
    if (judged && m_postureGradeStats->currentGrade() == 3) {
        ++badItems;
        text = QObject::tr(
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>Proper posture keeps you </font>"
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>positive</font>");
    }
    // Work time is checked even with nobody judged, so a long stretch alone can still count as a
    // poor item.
    if (m_workTimeManager->continuousMinutes() >= settings.workTimeDuration) {
        ++badItems;
        text = QObject::tr(
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Close</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> your PC and look outside</font>");
    }
    if (judged && m_attentionMonitor->statistics().currentGrade() == GradeFour) {
        ++badItems;
        text = QObject::tr(
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Stay focused,</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> Look at me now</font>");
    }
    if (judged && m_fatigueMonitor->statistics().currentLevel() == GradeFour) {
        ++badItems;
        text = QObject::tr(
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Stand up and move,</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> Clear your head</font>");
    }
    // Two or more poor items, e.g. posture grade 3 together with work time over its duration,
    // replace the single messages with the general one. No poor items give the care text when
    // nobody is judged and praise when someone is.
    if (badItems >= 2) {
        text = QObject::tr(
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>Take care of yourself</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> during work and study</font>");
    } else if (badItems == 0 && !judged) {
        text = care;
    } else if (badItems == 0) {
        text = QObject::tr(
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'>You perform </font>"
            "<font style = 'font-size:29px;color:white;font-family:FZLanTingHeiS-DB1-GB;'>well.</font>"
            "<font style = 'font-size:21px;font-family:FZLanTingHeiS-R-GB;'> Keep it up.</font>");
    }
    setBannerText(text);
}

void RealTimeStatusWgt::updateWorkTime() {
    // With rest timing off, the gauge keeps whatever value it last had; only the text becomes the
    // blank value.
    if (!settings().activeSettings.restCalculateEnabled) {
        ui->labelTotalWorkTime->setText(
            QStringLiteral("<p style = 'font-family:\"Gotham Medium\";font-size:48px;'>-</p>"));
        return;
    }
    Q_ASSERT(m_workTimeManager);
    const int minutes = m_workTimeManager->totalMinutes();
    const QString hourUnit = tr("hr") + QLatin1Char(' ');
    // The minute unit is translated in a short and a long form: the short one once the time
    // reaches an hour and hours are shown too.
    const QString minuteUnit = minutes >= 60 ? tr("min", "short") : tr("min", "long");
    // fittedWorkTimeText sizes the digits to fit the gauge's width, from kWorkTimeDigitsPx down.
    const QString text = fittedWorkTimeText(minutes, hourUnit, minuteUnit, ui->labelTotalWorkTime->font(),
                                            ui->labelTimeProgress->width(), kWorkTimeDigitsPx);
    ui->labelTotalWorkTime->setText(text);
    ui->labelTimeProgress->setValue(workTimeGaugeValue(minutes), kWorkTimeGaugeMaximum);
}

// Disabling only blanks the work-time text, at 38 px; the gauge keeps its last value.
void RealTimeStatusWgt::UpdateTimeEnableShow(bool enabled) {
    if (enabled) {
        updateWorkTime();
        return;
    }
    ui->labelTotalWorkTime->setText(
        QStringLiteral("<font style = 'font-size:38px;font-family:\"Gotham Medium\";'>%1</font>").arg(kNoValue));
}

// A disabled tile shows its open buttons and hides its icon. An enabled tile shows the grade page,
// and its icon visibility is left as it is.
void RealTimeStatusWgt::setTileSwitch(QStackedWidget* stack, QLabel* icon, bool enabled) {
    if (enabled) {
        stack->setCurrentIndex(kGradePage);
        return;
    }
    stack->setCurrentIndex(kOpenButtonsPage);
    icon->hide();
}

void RealTimeStatusWgt::UpdateDistanceEnableShow(bool enabled) {
    setTileSwitch(ui->stackedWgtDistance, ui->labelDistanceGood, enabled);
}

void RealTimeStatusWgt::UpdatePostureEnableShow(bool enabled) {
    setTileSwitch(ui->stackedWgtPosture, ui->labelPostureGood, enabled);
}

void RealTimeStatusWgt::UpdateFatigueEnableShow(bool enabled) {
    setTileSwitch(ui->stackedWgtFatigue, ui->labelFatigueGood, enabled);
}

void RealTimeStatusWgt::UpdateAttentionEnableShow(bool enabled) {
    setTileSwitch(ui->stackedWgtAttention, ui->labelAttentionGood, enabled);
}

// adultMode shows the adult picture; otherwise the child picture shows with studentModelNum stars.
void RealTimeStatusWgt::slotChangMode() {
    if (settings().adultMode)
        showAdultPictures();
    else
        showChildPictures(settings().studentModelNum);
    // The banner's picture areas are rebuilt for the new mode: each visible picture's drawn part,
    // moved by the label's position. Hidden labels and empty parts add nothing.
    m_bannerPictures.clear();
    for (const QLabel* picture :
         {ui->labelAdule, ui->labelStudent, ui->label_mode1, ui->label_mode2, ui->label_mode3}) {
        const QRect part = picture->isHidden() ? QRect() : drawnPart(*picture).translated(picture->pos());
        if (part.isValid()) m_bannerPictures.push_back(part);
    }
    fitBannerTextBesidePictures();
}

void RealTimeStatusWgt::setBannerText(const QString& text) {
    // Unchanged text skips the refit, since updateSlogan calls this for each frame.
    if (ui->labelSlogan->text() == text) return;
    ui->labelSlogan->setText(text);
    fitBannerTextBesidePictures();
}

void RealTimeStatusWgt::fitBannerTextBesidePictures() {
    QLabel* text = ui->labelSlogan;
    // Polishing applies the style sheet's font before heightForWidth measures the text.
    text->ensurePolished();
    const QPoint origin = text->mapTo(this, QPoint(0, 0));
    // The width the text has beside the pictures in the rows from top to bottom (the page's);
    // without a picture there, up to its left margin from the banner's right edge.
    const QRect banner = ui->widgetBanner->geometry();
    // Gives the width free for the text over the rows top..bottom. The right bound starts at the
    // banner's right edge less the text's x, then each picture overlapping those rows pulls it to
    // 8 px before the picture's left edge.
    const auto widthBeside = [&](int top, int bottom) {
        int right = banner.x() + banner.width() - text->x();
        for (const QRect& part : m_bannerPictures)
            if (part.top() <= bottom && part.bottom() >= top) right = std::min(right, part.left() - kBannerTextGapPx);
        return right - origin.x();
    };
    // The lines are centred in the box: from the room of its middle row, narrower until the rows
    // the text then takes keep clear of the pictures.
    const int middle = origin.y() + text->height() / 2;
    // Shrinks until the rows the wrapped text takes have room for it. E.g. with a free middle row
    // the width is 500, but at 500 the text wraps to 60 rows that reach a picture, leaving room
    // for 372. At 372 it still takes 60 rows, so room 372 >= 372 ends the loop. Capping the height
    // at the box's keeps the rows inside the box, so the room can only fall to the room beside the
    // whole box.
    int width = widthBeside(middle, middle);
    for (;;) {
        const int height = std::min(text->heightForWidth(width), text->height());
        const int top = middle - height / 2;
        const int room = widthBeside(top, top + height - 1);
        if (room >= width) break;
        width = room;
    }
    // Only the width changes; the box keeps its height and place.
    text->resize(width, text->height());
}

void RealTimeStatusWgt::showAdultPictures() {
    ui->label_mode1->hide();
    ui->label_mode2->hide();
    ui->label_mode3->hide();
    ui->labelStudent->hide();
    ui->labelAdule->show();
}

// One to three star labels show for stars 1, 2 and 3 or more. A count of 0 or less shows the adult
// picture instead.
void RealTimeStatusWgt::showChildPictures(int stars) {
    ui->label_mode1->hide();
    ui->label_mode2->hide();
    ui->label_mode3->hide();
    if (stars > 0) ui->label_mode1->show();
    if (stars > 1) ui->label_mode2->show();
    if (stars > 2) ui->label_mode3->show();
    ui->labelStudent->show();
    ui->labelAdule->hide();
    if (stars <= 0) showAdultPictures();
}

// Rebuilds the slogan regardless of the camera test in updateSlogan.
void RealTimeStatusWgt::CloseCamera() { updateSlogan(true); }

void RealTimeStatusWgt::onBackFromDetailPage() { emit sigShowMainWin(true); }

// holdBack is called on mainWindowPresence before the main window is asked to hide for the detail
// page. Going back from a page asks to show it again.
void RealTimeStatusWgt::leaveForDetailPage() {
    mainWindowPresence().holdBack();
    emit sigShowMainWin(false);
}

// The page is made on first use with no parent, and its close signal is passed on as
// sigCloseDetailPage. Later calls reuse the same page.
void RealTimeStatusWgt::ShowDistanceDetailWgt() {
    if (!m_distanceDetailPage) {
        m_distanceDetailPage = new DistanceDetailWgt(m_distanceGradeStats, nullptr, m_local);
        connect(m_distanceDetailPage, &DistanceDetailWgt::sigDistanceWgtClosed, this,
                &RealTimeStatusWgt::sigCloseDetailPage);
        connect(m_distanceDetailPage, &DistanceDetailWgt::sigBackFromDistanceWgt, this,
                &RealTimeStatusWgt::onBackFromDetailPage);
    }
    leaveForDetailPage();
    m_distanceDetailPage->showPage();
}

void RealTimeStatusWgt::ShowPostureDetailWgt() {
    if (!m_postureDetailPage) {
        m_postureDetailPage = new PostureDetailWgt(m_postureGradeStats, nullptr, m_local);
        connect(m_postureDetailPage, &PostureDetailWgt::sigPostureWgtClosed, this,
                &RealTimeStatusWgt::sigCloseDetailPage);
        connect(m_postureDetailPage, &PostureDetailWgt::sigBackFromPostureWgt, this,
                &RealTimeStatusWgt::onBackFromDetailPage);
    }
    leaveForDetailPage();
    m_postureDetailPage->showPage();
}

// The monitor is its own detail page. It gets the last attention grade, or 0 after a reset, and is
// placed by the main window's place for its size.
void RealTimeStatusWgt::ShowAttentionDetailWgt() {
    Q_ASSERT(m_attentionMonitor);
    leaveForDetailPage();
    m_attentionMonitor->setGradeText(m_lastAttentionGrade);
    m_attentionMonitor->move(mainWindowPresence().placeFor(m_attentionMonitor->size()));
    m_attentionMonitor->showPage();
}

void RealTimeStatusWgt::ShowFatigueDetailWgt() {
    Q_ASSERT(m_fatigueMonitor);
    leaveForDetailPage();
    m_fatigueMonitor->setLevelTexts(m_lastFatigueGrade);
    m_fatigueMonitor->move(mainWindowPresence().placeFor(m_fatigueMonitor->size()));
    m_fatigueMonitor->showDetail();
}

void RealTimeStatusWgt::onBtnOpenDistance() { emit sigEnableDistance(true); }

void RealTimeStatusWgt::onBtnOpenPosture() { emit sigEnablePosture(true); }

void RealTimeStatusWgt::onBtnOpenFatigue() { emit sigEnableFatigue(true); }

void RealTimeStatusWgt::onBtnOpenAttention() { emit sigEnableAttention(true); }

void RealTimeStatusWgt::showTileHover(const Tile& tile, bool hover) {
    tile.widget->setStyleSheet(tileRule(tile.widget, hover));
    tile.detailButton->setStyleSheet(detailButtonRule(tile.detailButton, hover));
}

// Only the tiles in m_tiles are handled. A press with the left button alone opens the tile's page
// and still goes on to QWidget. Enter and Leave switch the hover images and are consumed.
bool RealTimeStatusWgt::eventFilter(QObject* watched, QEvent* event) {
    for (const Tile& tile : m_tiles) {
        if (watched != tile.widget) continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton) (this->*tile.open)();
            break;
        case QEvent::Enter: showTileHover(tile, true); return true;
        case QEvent::Leave: showTileHover(tile, false); return true;
        default: break;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}
