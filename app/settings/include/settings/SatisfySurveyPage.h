#pragma once
// The satisfaction survey: age group, a grade for each of the five features, whether the user
// would recommend the program, and an optional suggestion. Submit marks the first unanswered
// required question and scrolls to it, or sends every answer as one survey event, shows the thanks
// page and goes back to the main window kBackDelayMs later (a single-shot timer of the page: Back,
// close and deleting the page cancel it).
//
// The page stands in for the main window: its owner holds the main window back before showing it;
// Back lets it forward again and asks for it (sigBackFromSurvey(true)); the close button lets it
// forward and only hides the page, as does a close from the window system. The title strip drags
// the page and moves the main window's place.
//
// Each feature row has a question mark whose hover shows that feature's picture card; the marks
// are hidden, so the cards never show in use.

#include <QWidget>
#include <memory>

#include "engine/ClockTimer.h"

class AttentionRemindPic;
class DistanceRemindPic;
class FatigueRemindPic;
class PostureRemindPic;
class QButtonGroup;
class QLabel;
class RestRemindPic;
class WidgetMoveEventProcessor;

namespace Ui {
class SatisfySurveyPage;
}

class SatisfySurveyPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBackDelayMs = 3000;

    explicit SatisfySurveyPage(QWidget* parent = nullptr, const ProgramClock& clock = systemProgramClock());
    ~SatisfySurveyPage() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    ClockTimer* backTimer() const { return m_backTimer.get(); }

    // The seven groups' handlers, connected by the constructor. Not slots: the form's binding by
    // name would look for objects called "ageGroup" and so on, and warn for each.
    void on_ageGroup_clicked(int id);
    void on_restSatisfyGroup_clicked(int id);
    void on_distanceSatisfyGroup_clicked(int id);
    void on_postureSatisfyGroup_clicked(int id);
    void on_attentionSatisfyGroup_clicked(int id);
    void on_fatigueSatisfyGroup_clicked(int id);
    void on_recommendGroup_clicked(int id);

signals:
    void sigBackFromSurvey(bool show);

public slots:
    // Bound by name to the clicked() of btnOK, btn_mini, btn_close and btnBack.
    void on_btnOK_clicked();
    void on_btn_mini_clicked();
    void on_btn_close_clicked();
    void on_btnBack_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void submitSurvey();
    void showRestCard(bool show);
    void showDistanceCard(bool show);
    void showPostureCard(bool show);
    void showAttentionCard(bool show);
    void showFatigueCard(bool show);
    void placeHoverCard(QLabel* mark, QWidget* card, bool show);
    void applyLanguageWidths();
    // Marks the group as the first unanswered question.
    void markUnanswered(QWidget* group, int scrollValue);

    std::unique_ptr<Ui::SatisfySurveyPage> ui;
    int m_ageGroup = -1;
    int m_clickCount = 0;
    int m_restScore = -1;
    int m_distanceScore = -1;
    int m_postureScore = -1;
    int m_attentionScore = -1;
    int m_fatigueScore = -1;
    int m_recommend = -1;
    DistanceRemindPic* m_distanceCard = nullptr;
    RestRemindPic* m_restCard = nullptr;
    PostureRemindPic* m_postureCard = nullptr;
    AttentionRemindPic* m_attentionCard = nullptr;
    FatigueRemindPic* m_fatigueCard = nullptr;
    QButtonGroup* m_ageGroupButtons = nullptr;
    QButtonGroup* m_restGroup = nullptr;
    QButtonGroup* m_distanceGroup = nullptr;
    QButtonGroup* m_postureGroup = nullptr;
    QButtonGroup* m_attentionGroup = nullptr;
    QButtonGroup* m_fatigueGroup = nullptr;
    QButtonGroup* m_recommendGroup = nullptr;
    WidgetMoveEventProcessor* m_mover = nullptr;
    std::unique_ptr<ClockTimer> m_backTimer;
};
