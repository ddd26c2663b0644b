#pragma once
// The shared body of the 7/30-day attention, distance, posture and fatigue pages: a week/month
// switch, a chart of the period's level shares, a verdict word and a paragraph. The page sums the
// levels' counts over the days of the period (best level first) and grades them with its own
// PastDayCalculate. What differs per page (the summed fields, the chart, the grading, the texts
// and a few form details) comes from the page class; every text is translated in that class's
// context.

#include <QList>
#include <QRect>
#include <QString>
#include <memory>

#include "views/PastPeriodPage.h"

class PastDayCalculate;
namespace Ui {
class PastDayLevelPage;
}

class PastDayLevelPage : public PastPeriodPage {
    Q_OBJECT

public:
    using LevelCounts = QList<int>;

    // Source texts of the form and the common words, each marked for translation in the page's
    // own context.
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
    };
    // The few form details that differ between the pages.
    struct FormDetails {
        int titleHeight;
        int titleStyleWidth;  // 0: none
        QRect stateRow;
        const char* disclaimerName;
    };

    ~PastDayLevelPage() override;

protected:
    // `levels` counts per day (3 or 4); `chart` (made without a parent) takes its place in the
    // form as "widgetPieChart".
    PastDayLevelPage(const char* context, int levels, const SourceTexts& texts, const FormDetails& form, QWidget* chart,
                     QWidget* parent);

    // Whether a day takes part in the sums (every day unless the page says otherwise).
    virtual bool countsDay(const DayRecord& day) const;
    virtual LevelCounts levelCounts(const DayRecord& day) const = 0;
    // Hands the period's shares (best level first) to the chart.
    virtual void showShares(const QList<DayRecord>& countedDays, const QList<float>& shares) = 0;
    // 0 without a sample, else 1 for the best level upwards.
    virtual int grade(const PastDayCalculate& calculator) const = 0;
    virtual QString verdictWord(int grade) const = 0;
    // The paragraph of a grade above 0, before the grey and line-height formatting.
    virtual QString paragraph(int grade, const QString& period, const QList<DayRecord>& countedDays) const = 0;

    QWidget* chartWidget() const { return m_chart; }
    QString translated(const char* source, const char* comment = nullptr) const;
    // A highlighted phrase, kept on one line where the language breaks between characters.
    static QString blue(const QString& text);

private:
    void showPeriod(const QList<DayRecord>& days, Period period) override;
    void updateChart(const QList<DayRecord>& counted);
    void updateTexts(const QList<DayRecord>& counted, const QString& period);

    const char* const m_context;
    const int m_levels;
    const SourceTexts& m_texts;
    std::unique_ptr<Ui::PastDayLevelPage> ui;
    QWidget* m_chart;
    std::unique_ptr<PastDayCalculate> m_calculator;
};
