#pragma once
// The first-run tour: a still copy of the home page with sample values under a shade, whose
// callouts explain the program on two pages (Next, then Done). The main window shows it and waits
// for sigNewGuidePageFinished(). Escape and a close request end the tour as Done does, without
// Done's telemetry, so that wait always ends. It has no drag handle, but where a window manager
// moves it is the place the first-run guides after it open at (PlaceFollower).

#include <QDialog>
#include <memory>

class PlaceFollower;

namespace Ui {
class NewGuideWgt;
}

class NewGuideWgt : public QDialog {
    Q_OBJECT
public:
    static constexpr int kSampleWorkMinutes = 351;

    explicit NewGuideWgt(QWidget* parent = nullptr);
    ~NewGuideWgt() override;

    void setFirstPageVisible(bool first);
    void fillSampleTexts();

    // The work-time card's rich text for a number of minutes.
    static QString workTimeText(int minutes);

    // Escape and the window system's close request come here.
    void reject() override;

signals:
    void sigNewGuidePageFinished();

public slots:
    void onBtnNext();
    void onBtnDone();

private:
    void layoutCallouts();

    std::unique_ptr<Ui::NewGuideWgt> ui;
    std::unique_ptr<PlaceFollower> placeFollower;
};
