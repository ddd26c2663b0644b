#pragma once
// The main window's home page. For every frame result while no guide runs it shows what the
// engine's statistics made of it (engine/FrameStatistics.h): the grades on four tiles and a banner
// sentence about the user's state; it also shows today's work time with a gauge and opens the four
// detail pages in the main window's place.
//
// The main window sets the five references (work time, distance and posture statistics, the two
// monitors) before the page shows any frame result or refresh.

#include <QRect>
#include <QVector>
#include <QWidget>
#include <memory>

#include "engine/Clocks.h"
#include "engine/FrameStatistics.h"
#include "engine/RealTimeGrade.h"

class AttentionRealTimeMonitor;
class DistanceDetailWgt;
class DistanceGradeStats;
class FatigueRealTimeMonitor;
class PostureDetailWgt;
class PostureGradeStats;
class QLabel;
class QPushButton;
class QStackedWidget;
class WorkTimeManager;

namespace Ui {
class RealTimeStatusWgt;
}

class RealTimeStatusWgt : public QWidget, public FrameStatusView {
    Q_OBJECT

public:
    explicit RealTimeStatusWgt(QWidget* parent = nullptr, const LocalTimeSource& local = systemLocalTime());
    ~RealTimeStatusWgt() override;

    // Kept only when not null.
    void setWorkTimeManager(const WorkTimeManager* manager);
    void setDistanceGradeStats(DistanceGradeStats* statistics);
    void setPostureGradeStats(PostureGradeStats* statistics);
    // Also connect the monitors' grade signals to the page.
    void setAttentionMonitor(AttentionRealTimeMonitor* monitor);
    void setFatigueMonitor(FatigueRealTimeMonitor* monitor);

    // FrameStatusView: one frame result as the statistics took it.
    void showCountedFrame(int distanceGrade, int postureGrade) override;
    void clearForFrame(bool present) override;
    void showDistanceAndPosture(int distanceGrade, int postureGrade) override;
    // Today's work time and its gauge.
    void updateWorkTime();
    // The banner sentence; force is false only for a per-frame call without a person.
    void updateSlogan(bool force);

    DistanceDetailWgt* distanceDetailPage() const { return m_distanceDetailPage; }
    PostureDetailWgt* postureDetailPage() const { return m_postureDetailPage; }
    int lastFatigueGrade() const { return m_lastFatigueGrade; }
    int lastAttentionGrade() const { return m_lastAttentionGrade; }

public slots:
    void UpdateTimeEnableShow(bool enabled);
    void UpdateDistanceEnableShow(bool enabled);
    void UpdatePostureEnableShow(bool enabled);
    void UpdateFatigueEnableShow(bool enabled);
    void UpdateAttentionEnableShow(bool enabled);
    // Pictures of the current mode: the adult figure, or the child figure with the stars earned.
    void slotChangMode();
    // The monitoring state changed from outside (tray master switch, convertible mode).
    void CloseCamera();
    void onBackFromDetailPage();

    void ShowDistanceDetailWgt();
    void ShowPostureDetailWgt();
    void ShowFatigueDetailWgt();
    void ShowAttentionDetailWgt();
    void onBtnOpenDistance();
    void onBtnOpenPosture();
    void onBtnOpenFatigue();
    void onBtnOpenAttention();

    void slotFatigueScoreNum(RealTimeGrade grade);
    void slotAttentionScoreNum(RealTimeGrade grade);

signals:
    void sigShowMainWin(bool show);
    void sigCloseDetailPage();
    void sigEnableDistance(bool enable);
    void sigEnablePosture(bool enable);
    void sigEnableFatigue(bool enable);
    void sigEnableAttention(bool enable);
    // Never emitted here; the main window connects it to its settings button.
    void onBtnSettingShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tile {
        QWidget* widget;
        QPushButton* detailButton;
        void (RealTimeStatusWgt::*open)();
    };

    // The hidden clock label: hour and minute without leading zeros.
    void showClock();
    void updateDistanceTile(int grade);
    void updatePostureTile(int grade);
    void resetAllTiles();
    void resetDistanceTile();
    void resetPostureTile();
    void resetFatigueTile();
    void resetAttentionTile();
    void showAdultPictures();
    void showChildPictures(int stars);
    // The banner's text runs up to the pictures shown over the banner's right end, where they
    // draw beside the rows its lines take, so that a sentence that fits there is not wrapped
    // early; fitted again for each sentence and at each mode change, which notes the pictures.
    void setBannerText(const QString& text);
    void fitBannerTextBesidePictures();
    void showTileHover(const Tile& tile, bool hover);
    // A detail page takes the main window's place.
    void leaveForDetailPage();
    static void setGradeLabel(QLabel* score, QLabel* icon, const QString& text, bool alert);
    // Distance and posture: 1 Excellent, 2 Good, 3 Poor (alert), anything else "-".
    static void setThreeGradeLabel(QLabel* score, QLabel* icon, int grade);
    static void setTileSwitch(QStackedWidget* stack, QLabel* icon, bool enabled);

    std::unique_ptr<Ui::RealTimeStatusWgt> ui;
    const LocalTimeSource& m_local;
    const WorkTimeManager* m_workTimeManager = nullptr;
    DistanceGradeStats* m_distanceGradeStats = nullptr;
    PostureGradeStats* m_postureGradeStats = nullptr;
    AttentionRealTimeMonitor* m_attentionMonitor = nullptr;
    FatigueRealTimeMonitor* m_fatigueMonitor = nullptr;
    DistanceDetailWgt* m_distanceDetailPage = nullptr;
    PostureDetailWgt* m_postureDetailPage = nullptr;
    int m_lastFatigueGrade = 0;
    int m_lastAttentionGrade = 0;
    // The last frame was counted: a person in front of the running camera.
    bool m_personInView = false;
    // Where the pictures shown over the banner's right end draw (the page's coordinates).
    QVector<QRect> m_bannerPictures;
    QVector<Tile> m_tiles;
};
