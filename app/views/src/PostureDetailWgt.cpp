/*
 * Detail page for the posture grade. It builds its form, hands score, info and bar widgets to
 * GradeDetailPage, and sizes the tip bubbles. It supplies the current grade and half-hour slots
 * from a PostureGradeStats object, plus the grade texts. The grade names and advice lines returned
 * by texts are matched by index.
 */
#include "views/PostureDetailWgt.h"

#include <algorithm>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "engine/PostureGradeStats.h"
#include "ui_PostureDetailWgt.h"

PostureDetailWgt::PostureDetailWgt(PostureGradeStats* statistics, QWidget* parent, const LocalTimeSource& local)
    : GradeDetailPage(parent, local), m_statistics(statistics), ui(std::make_unique<Ui::PostureDetailWgt>()) {
    ui->setupUi(this);
    setParts(ui->labelScore, ui->labelInfo, ui->widgetBar, QStringLiteral(" "));
    fitBubble(ui->labelPosture);
    fitBubble(ui->labelPosture2);
    fitBubble(ui->labelPosture_2);
    fitBubble(ui->labelPosture_3);
    // The Japanese interface moves the first tip bubble.
    if (gLanguageIndex == UiLanguage::Japanese) {
        ui->labelPosture->setFixedWidth(90);
        // The narrower bubble wraps to more lines: as high as its text needs.
        ui->labelPosture->resize(90, std::max(ui->labelPosture->height(), ui->labelPosture->heightForWidth(90)));
        // The bubble is then lifted 20 pixels.
        ui->labelPosture->move(ui->labelPosture->pos() - QPoint(0, 20));
    }
    // finishSetup runs last, after the bubbles have their final size and position.
    finishSetup(ui->labelTitle, ui->btnBack, ui->btnClose, ui->btnMini);
}

PostureDetailWgt::~PostureDetailWgt() = default;

// Both this method and daySlots read from the statistics object given to the constructor, which
// must still exist when they are called.
int PostureDetailWgt::currentGrade() { return m_statistics->currentGrade(); }

const HalfHourSeries& PostureDetailWgt::daySlots() const { return m_statistics->halfHourSlots(); }

// The first list holds the names of grades Excellent, Good and Poor. The second holds one advice
// line for each, in the same order.
GradeDetailPage::Texts PostureDetailWgt::texts() const {
    return {{tr("Excellent"), tr("Good"), tr("Poor")},
            {tr("Great sitting posture! Keep it up."),
             tr("Good posture with occasional body slouching or slanting. Keep it up."),
             tr("Please adjust your posture and stand up straight.")}};
}
