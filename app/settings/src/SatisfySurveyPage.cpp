/*
 * A frameless survey dialog collects an age group, five satisfaction ratings and a yes/no
 * recommendation, each stored in a member by its button group's idClicked slot. OK checks the
 * answers in page order, outlines the first box with a missing answer and scrolls to it; once all
 * are answered it sends them through Telemetry, shows the done page and starts a one-shot timer
 * that takes the Back path. Hovering one of the five question marks shows a picture card, created
 * on first use and placed beside or above the mark on its screen. Close, Back and a window-system
 * close each stop the timer and call letForward on the main window presence.
 */
#include "settings/SatisfySurveyPage.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QScrollBar>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "core/Telemetry.h"
#include "platform/Displays.h"
#include "popups/RemindPics.h"
#include "ui_SatisfySurveyPage.h"
#include "widgets/MainWindowPresence.h"
#include "widgets/PopupHelpers.h"
#include "widgets/WidgetMoveEventProcessor.h"

namespace {

// Scroll positions that bring each required question into view.
constexpr int kAgeScroll = 0;
constexpr int kSatisfyScroll = 90;
constexpr int kRecommendScroll = 324;
// Pixels below a group's top edge at which markUnanswered places the unfinished tip.
constexpr int kTipOffsetY = 5;
// Pixels between a card's bottom edge and the mark when placeHoverCard puts the card above the
// mark.
constexpr int kCardGapAbove = 5;

// The border every group box gets back at the start of each OK press.
const QString kGroupNormalStyle = QStringLiteral("QGroupBox{border:1px solid #C9CBD1;border-radius:2px;}");
// The border of the box holding the first missing answer.
const QString kGroupMissingStyle = QStringLiteral("QGroupBox{border:1px solid #FF6300;border-radius:2px;}");

// Ids are given from 1 in list order, so the first button gets 1 and the fifth gets 5; OK treats
// -1 as unanswered, and no id given here can equal it. The group's parent is owner, which deletes
// it.
QButtonGroup* makeGroup(QWidget* owner, std::initializer_list<QAbstractButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    int id = 1;
    for (QAbstractButton* button : buttons) group->addButton(button, id++);
    return group;
}

}  // namespace

SatisfySurveyPage::SatisfySurveyPage(QWidget* parent, const ProgramClock& clock)
    : QWidget(parent), ui(std::make_unique<Ui::SatisfySurveyPage>()) {
    // The content page comes first; the tip stays hidden until an OK press finds a missing answer.
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page_content);
    ui->label_unfinishedTip->hide();

    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog | Qt::WindowMinimizeButtonHint);
    // Placed where the main window presence puts a window of this size.
    move(mainWindowPresence().placeFor(size()));

    // Runs once, so the widths follow the language that is active at construction.
    applyLanguageWidths();

    // The marks start hidden; their hover events still reach eventFilter through the filters
    // installed below.
    for (QLabel* mark : {ui->label_restMark, ui->label_distanceMark, ui->label_postureMark, ui->label_attentionMark,
                         ui->label_fatigueMark})
        mark->hide();

    // idClicked fires only on a click and carries the id that makeGroup assigned, which the slots
    // store as the answer.
    const auto clicked = &QButtonGroup::idClicked;
    m_recommendGroup = makeGroup(this, {ui->btn_recommend_yes, ui->btn_recommend_no});
    connect(m_recommendGroup, clicked, this, &SatisfySurveyPage::on_recommendGroup_clicked);
    m_ageGroupButtons = makeGroup(this, {ui->radioButton_age0, ui->radioButton_age1, ui->radioButton_age2,
                                         ui->radioButton_age3, ui->radioButton_age4});
    connect(m_ageGroupButtons, clicked, this, &SatisfySurveyPage::on_ageGroup_clicked);
    m_restGroup = makeGroup(this, {ui->btn_verySatisfied_rest, ui->btn_satisfied_rest, ui->btn_soso_rest,
                                   ui->btn_dissatisfied_rest, ui->btn_veryDissatisfied_rest});
    connect(m_restGroup, clicked, this, &SatisfySurveyPage::on_restSatisfyGroup_clicked);
    m_distanceGroup =
        makeGroup(this, {ui->btn_verySatisfied_distance, ui->btn_satisfied_distance, ui->btn_soso_distance,
                         ui->btn_dissatisfied_distance, ui->btn_veryDissatisfied_distance});
    connect(m_distanceGroup, clicked, this, &SatisfySurveyPage::on_distanceSatisfyGroup_clicked);
    m_postureGroup = makeGroup(this, {ui->btn_verySatisfied_posture, ui->btn_satisfied_posture, ui->btn_soso_posture,
                                      ui->btn_dissatisfied_posture, ui->btn_veryDissatisfied_posture});
    connect(m_postureGroup, clicked, this, &SatisfySurveyPage::on_postureSatisfyGroup_clicked);
    m_attentionGroup =
        makeGroup(this, {ui->btn_verySatisfied_attention, ui->btn_satisfied_attention, ui->btn_soso_attention,
                         ui->btn_dissatisfied_attention, ui->btn_veryDissatisfied_attention});
    connect(m_attentionGroup, clicked, this, &SatisfySurveyPage::on_attentionSatisfyGroup_clicked);
    m_fatigueGroup = makeGroup(this, {ui->btn_verySatisfied_fatigue, ui->btn_satisfied_fatigue, ui->btn_soso_fatigue,
                                      ui->btn_dissatisfied_fatigue, ui->btn_veryDissatisfied_fatigue});
    connect(m_fatigueGroup, clicked, this, &SatisfySurveyPage::on_fatigueSatisfyGroup_clicked);

    // The title takes drag events for the mover; the marks take Enter and Leave to show and hide
    // their cards.
    for (QObject* watched :
         std::initializer_list<QObject*>{ui->label_title, ui->label_restMark, ui->label_distanceMark,
                                         ui->label_postureMark, ui->label_attentionMark, ui->label_fatigueMark})
        watched->installEventFilter(this);

    m_mover = new WidgetMoveEventProcessor(this, true);

    // One-shot on the given clock; only a completed OK starts it, and after kBackDelayMs it runs
    // the same path as the Back button.
    m_backTimer =
        std::make_unique<ClockTimer>(clock, kBackDelayMs, ClockTimer::Kind::Once, [this] { on_btnBack_clicked(); });
}

// The cards are created with no parent, so the page deletes them itself; a card that was never
// hovered is still null, and deleting null does nothing.
SatisfySurveyPage::~SatisfySurveyPage() {
    delete m_distanceCard;
    delete m_restCard;
    delete m_postureCard;
    delete m_attentionCard;
    delete m_fatigueCard;
    delete m_mover;
}

// Each slot overwrites its answer with the clicked id, so only the last choice in a group counts.
void SatisfySurveyPage::on_ageGroup_clicked(int id) { m_ageGroup = id; }
void SatisfySurveyPage::on_restSatisfyGroup_clicked(int id) { m_restScore = id; }
void SatisfySurveyPage::on_distanceSatisfyGroup_clicked(int id) { m_distanceScore = id; }
void SatisfySurveyPage::on_postureSatisfyGroup_clicked(int id) { m_postureScore = id; }
void SatisfySurveyPage::on_attentionSatisfyGroup_clicked(int id) { m_attentionScore = id; }
void SatisfySurveyPage::on_fatigueSatisfyGroup_clicked(int id) { m_fatigueScore = id; }
void SatisfySurveyPage::on_recommendGroup_clicked(int id) { m_recommend = id; }

// Keeps the tip's x and moves it to the group's y plus 5: a group at y 200 puts the tip at 205.
// The scroll position is the fixed value for that question, not one computed from the group.
void SatisfySurveyPage::markUnanswered(QWidget* group, int scrollValue) {
    ui->label_unfinishedTip->move(ui->label_unfinishedTip->x(), group->y() + kTipOffsetY);
    ui->label_unfinishedTip->show();
    group->setStyleSheet(kGroupMissingStyle);
    ui->scrollArea->verticalScrollBar()->setValue(scrollValue);
}

// The tip and all three borders are reset on every press, so only the missing answer found this
// time is marked.
void SatisfySurveyPage::on_btnOK_clicked() {
    ui->label_unfinishedTip->hide();
    for (QWidget* group : {static_cast<QWidget*>(ui->groupBox_age), static_cast<QWidget*>(ui->groupBox_satisfy),
                           static_cast<QWidget*>(ui->groupBox_sort)})
        group->setStyleSheet(kGroupNormalStyle);

    // Checks run age, then ratings, then recommendation, and stop at the first gap, so one press
    // marks one box.
    if (m_ageGroup == -1) {
        markUnanswered(ui->groupBox_age, kAgeScroll);
        return;
    }
    // A missing answer in any one of the five ratings marks the whole satisfaction box.
    if (m_restScore == -1 || m_distanceScore == -1 || m_postureScore == -1 || m_attentionScore == -1 ||
        m_fatigueScore == -1) {
        markUnanswered(ui->groupBox_satisfy, kSatisfyScroll);
        return;
    }
    if (m_recommend == -1) {
        markUnanswered(ui->groupBox_sort, kRecommendScroll);
        return;
    }
    // Sent before the page changes; the timer is started last, so the done page shows for
    // kBackDelayMs before the return.
    submitSurvey();
    ui->label_info->hide();
    ui->stackedWidget->setCurrentWidget(ui->page_done);
    m_backTimer->start();
}

void SatisfySurveyPage::submitSurvey() {
    // With ratings 1, 2, 3, 4, 5 this gives "rest:1,distance:2,posture:3,attention:4,fatigue:5".
    const QString scores = QStringLiteral("rest:%1,distance:%2,posture:%3,attention:%4,fatigue:%5")
                               .arg(m_restScore)
                               .arg(m_distanceScore)
                               .arg(m_postureScore)
                               .arg(m_attentionScore)
                               .arg(m_fatigueScore);
    // Four UTF-16 fields; the suggestion is the free text as typed and may be empty.
    Telemetry::instance()->trackSurvey({
        {u"age", QString::number(m_ageGroup).toStdU16String()},
        {u"satisfyScore", scores.toStdU16String()},
        {u"recommend", QString::number(m_recommend).toStdU16String()},
        {u"suggestion", ui->text_suggestion->toPlainText().toStdU16String()},
    });
}

void SatisfySurveyPage::on_btn_mini_clicked() { showMinimized(); }

// Leaving the page cancels the delayed return: by then the user may have opened a guide, which the
// main window must not cover.
void SatisfySurveyPage::on_btn_close_clicked() {
    m_backTimer->stop();
    mainWindowPresence().letForward();
    // hide rather than close: closeEvent does not run and sigBackFromSurvey is not emitted.
    hide();
}

// Reached from the button or from the timer. The stop keeps a button press from being followed by
// a second return from the timer.
void SatisfySurveyPage::on_btnBack_clicked() {
    m_backTimer->stop();
    mainWindowPresence().letForward();
    emit sigBackFromSurvey(true);
    // close sends a non-spontaneous close event, so closeEvent does not repeat the stop and
    // letForward.
    close();
}

void SatisfySurveyPage::closeEvent(QCloseEvent* event) {
    // The window system's close (Alt+F4): as the close button.
    if (event->spontaneous()) {
        m_backTimer->stop();
        mainWindowPresence().letForward();
    }
    // The base handler accepts the event, so every close goes through.
    QWidget::closeEvent(event);
}

// Events on the title are handled only by the mover, and its return decides whether they are
// consumed. The marks react only to Enter and Leave, and every other event goes to the base
// filter.
bool SatisfySurveyPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->label_title) return m_mover->processEvent(watched, event);
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool show = event->type() == QEvent::Enter;
        if (watched == ui->label_restMark)
            showRestCard(show);
        else if (watched == ui->label_distanceMark)
            showDistanceCard(show);
        else if (watched == ui->label_postureMark)
            showPostureCard(show);
        else if (watched == ui->label_attentionMark)
            showAttentionCard(show);
        else if (watched == ui->label_fatigueMark)
            showFatigueCard(show);
    }
    return QWidget::eventFilter(watched, event);
}

void SatisfySurveyPage::showRestCard(bool show) {
    // Created on first hover without a parent, so it is a top-level window; the page keeps it for
    // later hovers and deletes it in the destructor.
    if (!m_restCard) m_restCard = new RestRemindPic(nullptr);
    placeHoverCard(ui->label_restMark, m_restCard, show);
}

void SatisfySurveyPage::showDistanceCard(bool show) {
    if (!m_distanceCard) m_distanceCard = new DistanceRemindPic(nullptr);
    placeHoverCard(ui->label_distanceMark, m_distanceCard, show);
}

void SatisfySurveyPage::showPostureCard(bool show) {
    if (!m_postureCard) m_postureCard = new PostureRemindPic(nullptr);
    placeHoverCard(ui->label_postureMark, m_postureCard, show);
}

void SatisfySurveyPage::showAttentionCard(bool show) {
    if (!m_attentionCard) m_attentionCard = new AttentionRemindPic(nullptr);
    placeHoverCard(ui->label_attentionMark, m_attentionCard, show);
}

void SatisfySurveyPage::showFatigueCard(bool show) {
    if (!m_fatigueCard) m_fatigueCard = new FatigueRemindPic(nullptr);
    placeHoverCard(ui->label_fatigueMark, m_fatigueCard, show);
}

// Example: a mark at global (500,300), 16 wide, with a 200×120 card and a work area ending at x
// 1920 gives (516,240), to the right and centred on the mark's top. A mark at x 1800 makes
// 1800+16+200=2016 exceed 1920, so the card goes to (1700,175), above the mark. Either rect is
// then passed through keepInsideArea with the work area.
void SatisfySurveyPage::placeHoverCard(QLabel* mark, QWidget* card, bool show) {
    if (!show) {
        card->hide();
        return;
    }
    // pos() is in the parent's coordinates, so the parent maps it to screen coordinates.
    const QPoint p = mark->parentWidget()->mapToGlobal(mark->pos());
    int x = p.x() + mark->width();
    int y = p.y() - card->height() / 2;
    // The work area of the screen the mark is on, so placement follows the display holding the
    // page.
    const QRect available = platform::displays().logicalWorkAreaOf(mark);
    if (p.x() + mark->width() + card->width() > available.x() + available.width()) {
        // No room on the right: above the mark, centred on its left edge.
        x = p.x() - card->width() / 2;
        y = p.y() - card->height() - kCardGapAbove;
    }
    card->move(keepInsideArea(QRect(QPoint(x, y), card->size()), available));
    card->show();
}

// Sizes for the translated labels and buttons of three languages; any other language keeps the
// sizes from the .ui file.
void SatisfySurveyPage::applyLanguageWidths() {
    switch (gLanguageIndex) {
    case UiLanguage::English:
        ui->btn_dissatisfied_attention->setMinimumWidth(108);
        ui->btn_verySatisfied_attention->setMinimumWidth(100);
        ui->label_attention->setMinimumWidth(128);
        for (QWidget* w : {ui->btn_soso_rest, ui->btn_soso_distance, ui->btn_soso_posture, ui->btn_soso_attention})
            w->setMaximumWidth(80);
        break;
    case UiLanguage::Japanese:
        ui->label_distance->setMinimumWidth(134);
        for (QWidget* w : {ui->btn_satisfied_rest, ui->btn_satisfied_distance, ui->btn_satisfied_posture,
                           ui->btn_satisfied_attention})
            w->setMaximumWidth(80);
        break;
    case UiLanguage::Korean:
        ui->label_rest->setMinimumWidth(114);
        ui->btn_veryDissatisfied_rest->setMinimumWidth(114);
        ui->btn_verySatisfied_rest->setMinimumWidth(100);
        break;
    default: break;
    }
}
