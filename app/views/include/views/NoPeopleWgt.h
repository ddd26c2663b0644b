#pragma once
// The notice that nobody has been recognised in front of the screen although the camera runs,
// centred on the primary screen: "Got it" or the way into the positioning guide.

#include <QWidget>
#include <memory>

#include "widgets/BandDrag.h"

class QTimer;

namespace Ui {
class NoPeopleWgt;
}

class NoPeopleWgt : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOutTimerMs = 500;

    explicit NoPeopleWgt(QWidget* parent = nullptr);
    ~NoPeopleWgt() override;

    // Answers "Got it" 500 ms later.
    void startOutTimer();
    const BandDrag& windowDrag() const { return drag; }

signals:
    void sigShowGuideUi(bool show);
    void sigHideWidget();

public slots:
    void onBtnOutClicked();
    void onBtnInClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::NoPeopleWgt> ui;
    QTimer* timer = nullptr;
    BandDrag drag;
};
