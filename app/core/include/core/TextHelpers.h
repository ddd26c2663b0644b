#pragma once
// The small shared text and number helpers.

#include <QString>
#include <string>

std::u16string onOffText(bool value);
std::u16string toWideNumber(int value);
// Each byte becomes one wide character (ASCII texts).
std::u16string widenText(const std::string& text);
// Code page 936 text to wide text (explicit converter, the process locale is left alone).
std::u16string multiByteToWide(const std::string& text);

bool floatEqual(double a, double b);
bool floatGreaterEqual(double a, double b);
bool floatLessEqual(double a, double b);

QString formatLineHeightHtml(const QString& text);
QString formatGreyFontHtml(const QString& text);
QString formatBlueFontHtml(const QString& text);
