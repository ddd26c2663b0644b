/*
 * Shows a fixed question-mark picture from the resources, stretched to fill the label.
 */
#include "views/QtQuestionMark.h"

#include <QPixmap>

QtQuestionMark::QtQuestionMark(QWidget* /*parent*/) : QLabel(nullptr) {
    setPixmap(QPixmap(QStringLiteral(":/TorvexSenzo/Resources/Img/questionMark.png")));
    setScaledContents(true);
}
