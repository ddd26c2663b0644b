/*
 * Base detail page for a three-grade measure. setParts hands it the score label, advice label and
 * chart, and must run before showPage, resetTexts or refreshChart, which all use them. showPage
 * fills the texts for the current grade, redraws the day chart, places the page through the main
 * window presence and shows it. texts() supplies words and advice indexed by grade minus one.
 */
#include "views/GradeDetailPage.h"

#include <QLabel>

#include "core/StartupValues.h"
#include "engine/MonitorStatistics.h"
#include "views/FatigueBar.h"
#include "widgets/MainWindowPresence.h"

namespace {
const QString kNoGrade = QStringLiteral("- ");
}

GradeDetailPage::GradeDetailPage(QWidget* parent, const LocalTimeSource& local) : DetailPage(parent), m_local(local) {}

void GradeDetailPage::setParts(QLabel* labelScore, QLabel* labelInfo, FatigueBar* bar, const QString& resetBlank) {
    m_labelScore = labelScore;
    m_labelInfo = labelInfo;
    m_bar = bar;
    m_resetBlank = resetBlank;
}

void GradeDetailPage::showPage() {
    const int grade = currentGrade();
    // Grades 1 to 3 map to entries 0 to 2; any other value shows "- " with empty advice.
    if (grade >= 1 && grade <= 3) {
        const Texts t = texts();
        m_labelScore->setText(t.words[grade - 1]);
        m_labelInfo->setText(t.advice[grade - 1]);
    } else {
        m_labelScore->setText(kNoGrade);
        m_labelInfo->setText(QString());
    }
    refreshChart();
    move(mainWindowPresence().placeFor(size()));
    show();
}

void GradeDetailPage::resetTexts() {
    // Unlike showPage's no-grade case, reset fills the advice with the blank text given to
    // setParts.
    m_labelScore->setText(kNoGrade);
    m_labelInfo->setText(m_resetBlank);
}

void GradeDetailPage::refreshChart() {
    const Texts t = texts();
    showDayTimeline(m_bar, threeGradeColours(), {t.words[0], t.words[1], t.words[2]},
                    dayTimeline(daySlots(), currentHalfHour(m_local)));
}
