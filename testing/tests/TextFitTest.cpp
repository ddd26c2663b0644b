// The review pictures' text check: what it finds on small windows made to show each fault, and
// that it lets well-set texts pass.
#include "testing/TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using senzo::testing::lineBreakFaults;
using senzo::testing::textFitFaults;
using senzo::testing::Writing;

struct LabelCase {
    const char* what;
    QString text;
    QSize size;
    bool wrap;
    Writing writing;
    const char* fault;  // a part of the one fault expected; empty: none
};

QString faultsOf(const LabelCase& c) {
    QWidget window;
    window.resize(400, 300);
    auto* label = new QLabel(c.text, &window);
    label->setObjectName("label");
    label->setStyleSheet("font-size:20px;");
    label->setWordWrap(c.wrap);
    label->setGeometry(QRect(QPoint(10, 10), c.size));
    window.show();
    return textFitFaults(window, c.writing).join("\n");
}

TEST(TextFit, Labels) {
    // clang-format off
    const LabelCase cases[] = {
        {"fits", "Camera on", {200, 40}, false, Writing::Spaced, ""},
        {"one line too wide", "Camera turned on", {80, 40}, false, Writing::Spaced, "at a side"},
        {"wrapped too high", "Cámara activa y lista", {120, 30}, true, Writing::Spaced, "top or bottom"},
        {"lines that fit", "Cámara activa y lista", {120, 80}, true, Writing::Spaced, ""},
        {"line of one character", QString::fromUtf8("当前坐姿良好，请继续保持。"), {220, 120}, true, Writing::Chinese,
         "holds one character"},
        {"break inside a word", QString::fromUtf8("屏幕前未识别到人，请检查摄像头状态"), {290, 120}, true,
         Writing::Chinese, "inside a phrase"},
        {"break between phrases", QString::fromUtf8("屏幕前未识别到人，\n请检查摄像头状态"), {290, 120}, true,
         Writing::Chinese, ""},
        {"kana cut", QString::fromUtf8("カメラを起動しています。"), {200, 120}, true, Writing::Japanese, "inside a phrase"},
        {"long body text may break anywhere",
         QString::fromUtf8("今天整体状态优秀。与屏幕的观看距离非常合适。你一直保持着优秀的坐姿。一直精力充沛。"), {300, 200},
         true, Writing::Chinese, ""},
        {"Korean breaks at blanks", QString::fromUtf8("카메라가 켜졌습니다 잠시만 기다려 주세요"), {200, 120}, true,
         Writing::Korean, ""},
    };
    // clang-format on
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString faults = faultsOf(c);
        if (*c.fault == '\0')
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        else
            EXPECT_TRUE(faults.contains(c.fault)) << faults.toStdString();
    }
}

TEST(TextFit, ButtonsAndWidgetsAround) {
    QWidget window;
    window.resize(300, 200);
    auto* narrow = new QPushButton("No more reminders today", &window);
    narrow->setStyleSheet("font-size:14px;padding:0;border:none;");
    narrow->setGeometry(10, 10, 90, 30);
    auto* box = new QWidget(&window);
    box->setGeometry(10, 100, 100, 40);
    auto* sticking = new QLabel("Posture", box);
    sticking->setStyleSheet("font-size:20px;");
    sticking->setGeometry(60, 0, 120, 40);
    window.show();
    const QString faults = textFitFaults(window, Writing::Spaced).join("\n");
    EXPECT_TRUE(faults.contains("QPushButton")) << faults.toStdString();
    EXPECT_TRUE(faults.contains("outside QWidget")) << faults.toStdString();
}

TEST(TextFit, LineStarts) {
    const struct {
        const char* text;
        QVector<int> starts;
        Writing writing;
        const char* fault;
    } cases[] = {
        {"请继续保持。", {0, 5}, Writing::Chinese, "starts with a closing mark"},
        {"（40cm未満）。", {0, 6}, Writing::Japanese, "holds one character"},
        {"前かがみにならない", {0, 2}, Writing::Japanese, "inside a phrase"},
        {"背すじを伸ばし、前かがみにならない", {0, 8}, Writing::Japanese, ""},
        {"画面から50cm以上離れる", {0, 4}, Writing::Japanese, ""},
        {"Posture is good", {0, 3}, Writing::Spaced, ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const QString faults = lineBreakFaults(text, c.starts, c.writing).join("\n");
        if (*c.fault == '\0')
            EXPECT_TRUE(faults.isEmpty()) << faults.toStdString();
        else
            EXPECT_TRUE(faults.contains(c.fault)) << faults.toStdString();
    }
}

}  // namespace
