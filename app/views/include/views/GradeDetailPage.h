#pragma once
// What the distance and posture detail pages share: they keep no statistics of their own but read
// the sensing engine's, for the current grade (1 Excellent, 2 Good, 3 Poor, 0 none) and today's
// half hours. Shown and refreshed by the status page about once a second while a person is present.

#include "engine/Clocks.h"
#include "engine/HalfHourSlot.h"
#include "views/DetailPage.h"

class FatigueBar;

class GradeDetailPage : public DetailPage {
    Q_OBJECT

public:
    // Grade texts, the chart, then the page at the main window's place, shown.
    void showPage();
    // "- " and the page's blank advice; the chart stays as it was.
    void resetTexts();
    void refreshChart();

protected:
    struct Texts {
        QString words[3];  // Excellent, Good, Poor
        QString advice[3];
    };

    GradeDetailPage(QWidget* parent, const LocalTimeSource& local);
    // The form's parts that the page fills; called once the form exists.
    void setParts(QLabel* labelScore, QLabel* labelInfo, FatigueBar* bar, const QString& resetBlank);

    virtual int currentGrade() = 0;
    virtual const HalfHourSeries& daySlots() const = 0;
    // In the page's own translation context.
    virtual Texts texts() const = 0;

private:
    const LocalTimeSource& m_local;
    QLabel* m_labelScore = nullptr;
    QLabel* m_labelInfo = nullptr;
    FatigueBar* m_bar = nullptr;
    QString m_resetBlank;
};
