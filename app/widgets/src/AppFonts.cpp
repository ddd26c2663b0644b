/*
 * Maps font family names to families put in their place: the table pairs each name with two
 * replacement families, tried in the order given, and installFontSubstitutions hands every pair to
 * QFont::insertSubstitutions, so text asking for a listed name is drawn in a replacement.
 */
#include "widgets/AppFonts.h"

#include <QFont>

namespace {
const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSimplified = QStringLiteral("Noto Sans CJK SC");
const QString kTraditional = QStringLiteral("Noto Sans CJK TC");
const QString kJapanese = QStringLiteral("Noto Sans CJK JP");
const QString kKorean = QStringLiteral("Noto Sans CJK KR");
}  // namespace

const QVector<FontSubstitution>& fontSubstitutions() {
    // A function-local static, so the table is built once, on the first call, and every caller
    // gets the same list.
    static const QVector<FontSubstitution> table = {
        {QStringLiteral("FZLanTingHeiS-R-GB"), {kSimplified, kSans}},
        {QStringLiteral("FZLanTingHeiS-DB1-GB"), {kSimplified, kSans}},
        {QStringLiteral("FZLTZCHJW"), {kSimplified, kSans}},
        {QStringLiteral("Microsoft YaHei"), {kSimplified, kSans}},
        {QStringLiteral("Microsoft JhengHei UI"), {kTraditional, kSans}},
        {QStringLiteral("Yu Gothic UI"), {kJapanese, kSans}},
        {QStringLiteral("Malgun Gothic"), {kKorean, kSans}},
        {QStringLiteral("Segoe UI"), {kSans, kSimplified}},
        {QStringLiteral("Microsoft Tai Le"), {kSans, kSimplified}},
        {QStringLiteral("Gotham Medium"), {kSans, kSimplified}},
        {QStringLiteral("Gotham Book"), {kSans, kSimplified}},
        {QStringLiteral("Gotham"), {kSans, kSimplified}},
    };
    return table;
}

void installFontSubstitutions() {
    for (const FontSubstitution& entry : fontSubstitutions()) {
        QFont::insertSubstitutions(entry.family, entry.replacements);
    }
}
