/*
 * Detail page for the viewing-distance grade. It hands its score, info and bar widgets to
 * GradeDetailPage through setParts, and answers the current grade, the half-hour series and the
 * Excellent/Good/Poor words and advice from the DistanceGradeStats it was given. m_statistics must
 * be non-null before currentGrade or daySlots run.
 */
#include "views/DistanceDetailWgt.h"

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "engine/DistanceGradeStats.h"
#include "ui_DistanceDetailWgt.h"

namespace {
constexpr int kArmsLengthBubbleWidth = 160;
}  // namespace

DistanceDetailWgt::DistanceDetailWgt(DistanceGradeStats* statistics, QWidget* parent, const LocalTimeSource& local)
    : GradeDetailPage(parent, local), m_statistics(statistics), ui(std::make_unique<Ui::DistanceDetailWgt>()) {
    ui->setupUi(this);
    setParts(ui->labelScore, ui->labelInfo, ui->widgetBar, QStringLiteral("  "));
    // A long text wraps rather than reach the screen's stand in the picture.
    ui->labelPicDistance->setMaximumWidth(kArmsLengthBubbleWidth);
    fitBubble(ui->labelPicDistance);
    fitBubble(ui->labelPicDistance_2);
    fitBubble(ui->labelPicDistance_3);
    // The Japanese interface moves the first tip bubble.
    if (gLanguageIndex == UiLanguage::Japanese) {
        // This fixed size replaces the width fitBubble chose, and the bubble moves 20 px up.
        ui->labelPicDistance->setFixedSize(170, 50);
        ui->labelPicDistance->move(ui->labelPicDistance->pos() - QPoint(0, 20));
    }
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
}

DistanceDetailWgt::~DistanceDetailWgt() = default;

int DistanceDetailWgt::currentGrade() { return m_statistics->currentGrade(); }

const HalfHourSeries& DistanceDetailWgt::daySlots() const { return m_statistics->halfHourSlots(); }

GradeDetailPage::Texts DistanceDetailWgt::texts() const {
    // Words and advice follow the order Excellent, Good, Poor.
    return {{tr("Excellent"), tr("Good"), tr("Poor")},
            {tr("Great viewing distance! Keep it up."), tr("Adequate viewing distance. Keep it up."),
             tr("You are too close. Please move farther from the screen.")}};
}
