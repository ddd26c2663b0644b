/*
 * Small text helpers: on/off and number texts, byte widening, code-page 936 decoding, tolerant
 * double comparison, HTML snippets sized by UI language, a locale per language index, and a short
 * day-and-month date. The HTML font sizes and the locale both follow gLanguageIndex or a passed
 * language index.
 */
#include "core/TextHelpers.h"

#include <QRegularExpression>
#include <cmath>

#include "core/StartupValues.h"
#include "core/UiLanguage.h"
#include "platform/CodePage.h"

std::u16string onOffText(bool value) { return value ? u"On" : u"Off"; }

std::u16string toWideNumber(int value) { return QString::number(value).toStdU16String(); }

// Each byte becomes one UTF-16 unit, so ASCII comes through intact, but a UTF-8 multibyte
// character turns into several units in the U+0080–U+00FF range.
std::u16string widenText(const std::string& text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (unsigned char c : text) wide.push_back(static_cast<char16_t>(c));
    return wide;
}

std::u16string multiByteToWide(const std::string& text) {
    return platform::fromCodePage936(QByteArray::fromStdString(text)).toStdU16String();
}

// Absolute tolerance of 1e-6: 0.1 + 0.2 and 0.3 compare equal, and so do 1e9 and 1e9 + 1e-7, while
// differences of 1e-5 do not.
bool floatEqual(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool floatGreaterEqual(double a, double b) { return floatEqual(a, b) || a > b; }
bool floatLessEqual(double a, double b) { return floatEqual(a, b) || a < b; }

namespace {
// English, Japanese and Korean get the smaller of each font-size pair below, for example 14px
// instead of 16px of grey text.
bool compactLanguage() {
    return gLanguageIndex == UiLanguage::English || gLanguageIndex == UiLanguage::Japanese ||
           gLanguageIndex == UiLanguage::Korean;
}
}  // namespace

// QString::arg(int) then arg(text): a "%1" or "%2" inside the text is never substituted again.
QString formatLineHeightHtml(const QString& text) {
    // The 28px line height is the same in every language.
    return QStringLiteral("<p style = 'line-height:%1px'>%2</p>").arg(28).arg(text);
}

QString formatGreyFontHtml(const QString& text) {
    return QStringLiteral("<font style = 'font-size:%1px;color:rgba(0,0,0,153);'>%2</font>")
        .arg(compactLanguage() ? 14 : 16)
        .arg(text);
}

QString formatBlueFontHtml(const QString& text) {
    return QStringLiteral("<font style = 'font-size:%1px;color:rgba(76,213,240,255);'>%2</font>")
        .arg(compactLanguage() ? 16 : 18)
        .arg(text);
}

// Any index not listed, unknown values included, gets US English.
QLocale uiLocale(int languageIndex) {
    switch (languageIndex) {
    case UiLanguage::SimplifiedChinese:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case UiLanguage::TraditionalChinese:
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong);
    case UiLanguage::Japanese: return QLocale(QLocale::Japanese, QLocale::Japan);
    case UiLanguage::Korean: return QLocale(QLocale::Korean, QLocale::SouthKorea);
    case UiLanguage::Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

QString shortDayText(const QDate& day, int languageIndex) {
    const QLocale locale = uiLocale(languageIndex);
    // The short date's own order and marks, less the year and the separator that joined it.
    static const QRegularExpression leadingYear(QStringLiteral("^y+[^dM]*"));
    static const QRegularExpression trailingYear(QStringLiteral("[^dM]*y+[^dM]*$"));
    // Example: for a short format like "dd.MM.yy" the trailing pattern drops ".yy", leaving
    // "dd.MM", and the replacements give "d.M". A format like "yyyy/M/d" loses "yyyy/" to the
    // leading pattern instead.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.remove(leadingYear).remove(trailingYear);
    format.replace(QStringLiteral("MM"), QStringLiteral("M")).replace(QStringLiteral("dd"), QStringLiteral("d"));
    // A format left without a month or day, as after an unexpected locale pattern, falls back to
    // "M/d".
    if (!format.contains(QLatin1Char('M')) || !format.contains(QLatin1Char('d'))) format = QStringLiteral("M/d");
    return locale.toString(day, format);
}
