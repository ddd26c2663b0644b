#pragma once
// Two passive first-run guide windows built from their forms, one per mode: the adult posture
// guide's page under its cover picture, and the child game's start page with the ring and disc
// painted behind it. Neither reacts to its buttons.

#include <QWidget>
#include <memory>

namespace Ui {
class FirstGuideAdult;
class FirstGuideStudent;
}  // namespace Ui

class FirstGuideAdult : public QWidget {
    Q_OBJECT
public:
    explicit FirstGuideAdult(QWidget* parent = nullptr);
    ~FirstGuideAdult() override;

private:
    std::unique_ptr<Ui::FirstGuideAdult> ui;
};

class FirstGuideStudent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDiscPenWidth = 3;

    explicit FirstGuideStudent(QWidget* parent = nullptr);
    ~FirstGuideStudent() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<Ui::FirstGuideStudent> ui;
};
