/*
 * Matches command-line arguments against a fixed switch table, rebuilds the switch list a restart
 * should carry from the companion command and settings page held in the startup globals, and
 * writes and parses the "-place=x,y" position argument. find and forRestart both walk kSwitches,
 * so adding a row there makes it both recognised and eligible for a restart. placeArgument and
 * placeIn are inverses for any coordinate of at most six digits.
 */
#include "core/StartSwitches.h"

#include <QRegularExpression>

#include "core/StartupValues.h"

namespace startswitches {
namespace {

constexpr char kHidden[] = "-s";
constexpr char kHiddenByCompanion[] = "/openhidewin";
constexpr char kPlace[] = "-place=";

// Rows are compared by exact, case-sensitive text. A zero in the command or settings-page field
// never takes part in forRestart, so rows with both zero are reached only through find.
constexpr Switch kSwitches[] = {
    {kHidden, false, 0, 0},
    {kHiddenByCompanion, true, 0, 0},
    {"/openhidepassoobe", true, 0, 0},
    {"/openhidewin0001", true, 0x1, 0},
    {"/openhidewin0002", true, 0x2, 0},
    {"/openhidewin0010", true, 0x10, 0},
    {"/openhidewin0020", true, 0x20, 0},
    {"/openhidewin0100", true, 0x100, 0},
    {"/openhidewin0200", true, 0x200, 0},
    {"/openhidewin1000", true, 0x1000, 0},
    {"/openhidewin2000", true, 0x2000, 0},
    {"/openhidewin4001", true, 0x111, 0},
    {"/openhidewin4002", true, 0x222, 0},
    {"/openhidewin4000", true, 0x4000, 0},
    {"/openhidewin8000", true, 0x8000, 0},
    {"/openhidewin4003", true, 0, 1},
    {"/openhidewin4004", true, 0, 2},
    {"/openhidewin4005", true, 0, 0x10},
    {"/openhidewin4006", true, 0, 0x20},
};

}  // namespace

// Linear search, first exact match wins; any argument not in the table, including an empty one,
// gives nullptr.
const Switch* find(const QString& argument) {
    for (const Switch& entry : kSwitches)
        if (argument == QLatin1String(entry.text)) return &entry;
    return nullptr;
}

QStringList forRestart(bool hidden) {
    QStringList arguments;
    // Each row is tested on its own, so one command and one settings page can add two arguments.
    // Example: gCompanionCommand == 0x20 gives {"/openhidewin0020"}, while 0x111 picks only the
    // "/openhidewin4001" row, never the 0x1 and 0x10 rows.
    for (const Switch& entry : kSwitches) {
        if ((entry.command != 0 && entry.command == gCompanionCommand) ||
            (entry.settingsPage != 0 && entry.settingsPage == gCompanionSettingsPage))
            arguments << QLatin1String(entry.text);
    }
    // The hidden fallback is used only when no companion switch matched; with hidden false and no
    // match the list stays empty.
    if (arguments.isEmpty() && hidden) arguments << QLatin1String(gStartedByCompanion ? kHiddenByCompanion : kHidden);
    return arguments;
}

// Example: QPoint(-1920, 40) becomes "-place=-1920,40".
QString placeArgument(const QPoint& devicePlace) {
    return QLatin1String(kPlace) + QString::number(devicePlace.x()) + QLatin1Char(',') +
           QString::number(devicePlace.y());
}

std::optional<QPoint> placeIn(const QString& argument) {
    // Far beyond any desktop, and short enough that no number overflows.
    static const QRegularExpression form(QLatin1Char('^') + QRegularExpression::escape(QLatin1String(kPlace)) +
                                         QStringLiteral("(-?[0-9]{1,6}),(-?[0-9]{1,6})$"));
    // The pattern is anchored at both ends, so "-place=+5,3", "-place=1,2 " or a seven-digit
    // coordinate give nullopt rather than a partial point.
    const QRegularExpressionMatch match = form.match(argument);
    if (!match.hasMatch()) return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

}  // namespace startswitches
