#pragma once
// The five feature picture cards the survey page shows as hover tips: a picture and a caption
// (the rest card also a still of the lock countdown, at its length RestRemindWgt::kLockSeconds).
// No behaviour of their own.

#include <QWidget>
#include <memory>

namespace Ui {
class AttentionRemindPic;
class DistanceRemindPic;
class PostureRemindPic;
class FatigueRemindPic;
class RestRemindPic;
}  // namespace Ui

class AttentionRemindPic : public QWidget {
    Q_OBJECT

public:
    explicit AttentionRemindPic(QWidget* parent = nullptr);
    ~AttentionRemindPic() override;

private:
    std::unique_ptr<Ui::AttentionRemindPic> ui;
};

class DistanceRemindPic : public QWidget {
    Q_OBJECT

public:
    explicit DistanceRemindPic(QWidget* parent = nullptr);
    ~DistanceRemindPic() override;

private:
    std::unique_ptr<Ui::DistanceRemindPic> ui;
};

class PostureRemindPic : public QWidget {
    Q_OBJECT

public:
    explicit PostureRemindPic(QWidget* parent = nullptr);
    ~PostureRemindPic() override;

private:
    std::unique_ptr<Ui::PostureRemindPic> ui;
};

class FatigueRemindPic : public QWidget {
    Q_OBJECT

public:
    explicit FatigueRemindPic(QWidget* parent = nullptr);
    ~FatigueRemindPic() override;

private:
    std::unique_ptr<Ui::FatigueRemindPic> ui;
};

class RestRemindPic : public QWidget {
    Q_OBJECT

public:
    explicit RestRemindPic(QWidget* parent = nullptr);
    ~RestRemindPic() override;

private:
    std::unique_ptr<Ui::RestRemindPic> ui;
};
