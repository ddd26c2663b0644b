#include "core/TextHelpers.h"

#include <cmath>

#include "core/StartupValues.h"
#include "platform/CodePage.h"

std::u16string onOffText(bool value) { return value ? u"On" : u"Off"; }

std::u16string toWideNumber(int value) { return QString::number(value).toStdU16String(); }

std::u16string widenText(const std::string& text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (unsigned char c : text) wide.push_back(static_cast<char16_t>(c));
    return wide;
}

std::u16string multiByteToWide(const std::string& text) {
    return platform::fromCodePage936(QByteArray::fromStdString(text)).toStdU16String();
}

bool floatEqual(double a, double b) { return std::fabs(a - b) < 1e-6; }
bool floatGreaterEqual(double a, double b) { return floatEqual(a, b) || a > b; }
bool floatLessEqual(double a, double b) { return floatEqual(a, b) || a < b; }

namespace {
bool compactLanguage() { return gLanguageIndex == 0 || gLanguageIndex == 3 || gLanguageIndex == 4; }
}  // namespace

// QString::arg(int) then arg(text): a "%1" or "%2" inside the text is never substituted again.
QString formatLineHeightHtml(const QString& text) {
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
