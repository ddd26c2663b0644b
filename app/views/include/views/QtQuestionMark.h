#pragma once
// A small question-mark picture label. It takes a parent but stays a window of its own.

#include <QLabel>

class QtQuestionMark : public QLabel {
    Q_OBJECT

public:
    explicit QtQuestionMark(QWidget* parent = nullptr);
};
