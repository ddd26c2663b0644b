#pragma once
// Page 0 of the report area: the health report of one day. It shows the day's PC use, a grade word
// for viewing distance, sitting posture, fatigue and attention, and a summary with an overall
// verdict, the good points and, after "Note: ", the problems, comparing the use with the
// recommended 8 hours and with the day before. Today comes from the live statistics, yesterday
// from its stored record; "record.json" is read afresh at every evaluation and never written. A day
// without a minute of use has no data and no grades.

#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "engine/Clocks.h"
#include "widgets/TileGrade.h"

class AttentionStatistics;
class DayRecordStore;
class DistanceGradeStats;
class FatigueStatistics;
class PostureGradeStats;
class QLabel;
class WorkTimeManager;
namespace Ui {
class DayReport;
}

class DayReport : public QWidget {
    Q_OBJECT

public:
    explicit DayReport(QWidget* parent = nullptr, const LocalTimeSource& local = systemLocalTime());
    ~DayReport() override;

    // Set once, before the first evaluation; the objects stay the caller's.
    void setWorkTimeManager(const WorkTimeManager* manager);
    void setDistanceGradeStats(DistanceGradeStats* stats);
    void setPostureGradeStats(PostureGradeStats* stats);
    void setFatigueMonitor(const FatigueStatistics* stats);
    void setAttentionMonitor(const AttentionStatistics* stats);

    void showToday();
    // Only when yesterday has stored grades and a minute of use at least; otherwise only the title
    // changes and false returns.
    bool showYesterday();

    // "2 hours and 5 minutes"; empty for 0.
    static QString formatDuration(int minutes);
    // How the shown day's stored record says the user sat most when not sitting well.
    QString dominantPostureIssue() const;

private:
    // The names of the shown and the compared day, the title, and no items yet.
    void beginEvaluation(const QString& day, const QString& comparisonDay, const QString& title);
    void loadRecords();
    void updateTexts();
    void updateWorkTimeText();
    void updateDistanceText();
    void updatePostureText();
    void updateFatigueText();
    void updateAttentionText();
    void updateSummary();
    void appendItem(const QString& text, bool good);

    enum class Area { None, Excellent, Good, Poor };
    struct GradeRow {
        QString word;
        Area area = Area::None;
        bool orange = false;
        QString sentence;
        bool good = false;
    };
    // The row of the grade when its source is set; the word "-" and nothing counted otherwise. Shown
    // with the other grades at the end of updateTexts.
    void showGrade(QLabel* label, bool sourceSet, const GradeRow& row);
    void count(Area area);

    std::unique_ptr<Ui::DayReport> ui;
    const LocalTimeSource& m_local;
    const WorkTimeManager* workTimeManager = nullptr;
    DistanceGradeStats* distanceStats = nullptr;
    PostureGradeStats* postureStats = nullptr;
    const FatigueStatistics* fatigueStats = nullptr;
    const AttentionStatistics* attentionStats = nullptr;
    std::unique_ptr<DayRecordStore> recordStore;
    QDate shownDay;
    int usageMinutes = 0;
    int comparisonMinutes = 0;
    int distanceGrade = 0;
    int postureGrade = 0;
    int fatigueGrade = 0;
    int attentionGrade = 0;
    int worstFatigueSlot = 0;
    QString dayName;
    QString comparisonDayName;
    QString goodItems;
    QString badItems;
    std::vector<TileGradeText> shownGrades;
    int excellentAreas = 0;
    int goodAreas = 0;
    int poorAreas = 0;
};
