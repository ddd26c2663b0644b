#pragma once
// The shared body of the 7/30-day attention, distance and posture pages: a week/month switch, a pie
// chart of the period's level shares (Excellent, Good, Poor), a verdict word and a paragraph. A page
// stores the period lists it is given and recomputes only when one of its period buttons becomes
// checked. What differs per page (the summed fields, title, form details, paragraph) comes from
// the page class; every text is translated in that class's context.

#include <QList>
#include <QString>
#include <QWidget>
#include <memory>

#include "engine/DayRecord.h"

class QButtonGroup;
class PastDayCalculate;
class PastDayGradeBar;
namespace Ui {
class PastDayLevelPage;
}

class PastDayLevelPage : public QWidget {
    Q_OBJECT

public:
    enum Period { Week = 0, Month = 1 };
    // The levels' counts are summed best first: Excellent, Good, Poor.
    using LevelCounts = QList<int>;

    // Source texts of one page, each marked for translation in the page's own context.
    struct SourceTexts {
        const char* title;
        const char* sampleParagraph;
        const char* weekButton;
        const char* monthButton;
        const char* formState;
        const char* disclaimer;
        const char* week;
        const char* month;
        const char* noData;
        const char* none;
        const char* levels[3];  // verdict words and chart labels, best first
    };
    // The few form details that differ between the pages.
    struct FormDetails {
        int titleHeight;
        int titleStyleWidth;
        int stateRowY;
        const char* disclaimerName;
    };

    ~PastDayLevelPage() override;

    // Stored only; shown at the next change of the checked period.
    void setWeekRecords(const QList<DayRecord>& lastWeek, const QList<DayRecord>& previousWeek);
    void setMonthRecords(const QList<DayRecord>& lastMonth);
    // Checks the week button: a toggle (and a recomputation) only when the month was shown.
    void selectWeek();

public slots:
    void onBtnGroupToggled(int id, bool checked);

protected:
    PastDayLevelPage(const char* context, const SourceTexts& texts, const FormDetails& form, QWidget* parent);

    // Whether a day takes part in the sums (every day unless the page says otherwise).
    virtual bool countsDay(const DayRecord& day) const;
    virtual LevelCounts levelCounts(const DayRecord& day) const = 0;
    // After the shares are known, before the chart gets them (the posture breakdown).
    virtual void afterShares(const QList<DayRecord>& countedDays, const QList<float>& shares);
    // The paragraph of grades 1 to 3 before the grey and line-height formatting.
    virtual QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const = 0;

    PastDayGradeBar* chart() const;
    static QString blue(const QString& text);

private:
    QString translated(const char* source) const;
    QList<DayRecord> countedDays(const QList<DayRecord>& days) const;
    void updateChart(const QList<DayRecord>& counted);
    void updateTexts(const QList<DayRecord>& counted, const QString& period);

    const char* const m_context;
    const SourceTexts& m_texts;
    std::unique_ptr<Ui::PastDayLevelPage> ui;
    std::unique_ptr<QButtonGroup> m_buttons;
    std::unique_ptr<PastDayCalculate> m_calculator;
    QList<DayRecord> m_lastWeek;
    QList<DayRecord> m_previousWeek;  // kept for the report area; these pages do not use it
    QList<DayRecord> m_lastMonth;
};
