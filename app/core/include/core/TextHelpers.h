#pragma once
// The small shared text and number helpers.

#include <QDate>
#include <QLocale>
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

// The locale of a UI language index (0 English, 1 simplified Chinese, 2 traditional Chinese,
// 3 Japanese, 4 Korean, 5 Spanish; any other index English).
QLocale uiLocale(int languageIndex);
// A day without its year as the language writes a short date: 7 February is "2/7" in English and
// "7/2" in Spanish.
QString shortDayText(const QDate& day, int languageIndex);
