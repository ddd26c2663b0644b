#pragma once
// The program's start switches: "-s" starts it hidden in the tray (as the autostart entry does);
// the companion program's "/openhidewin" and "/openhidepassoobe" do too, and "/openhidewin" with a
// four-digit code also hands the companion a command or opens the settings page once, at start-up.
// The start-up reads them; a restart tells the new instance what it still needs of them, and
// where the main window stood.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

namespace startswitches {

struct Switch {
    const char* text;
    bool byCompanion;  // gStartedByCompanion
    int command;       // gCompanionCommand; 0: unchanged
    int settingsPage;  // gCompanionSettingsPage; 0: unchanged
};

// The switch the argument is, compared whole and case-sensitively; null for none. Every switch
// starts the program hidden.
const Switch* find(const QString& argument);

// The arguments that start a new instance as this one was started, as far as it still matters:
// hidden in the tray or not (as the caller says), by the companion, and the companion's command
// and settings page while they have not been handed over (gCompanionCommand and
// gCompanionSettingsPage are cleared when they are). A pending code starts it hidden whatever
// `hidden` says, as the companion's start asked; without one, a shown instance is started without
// switches, so it does not tell the companion its state again at start-up.
QStringList forRestart(bool hidden);

// The argument that hands a restarted program its main window's place, "-place=<x>,<y>" in
// physical pixels of the desktop (the new instance's scale may differ from this one's). It is no
// switch: it hides nothing.
QString placeArgument(const QPoint& devicePlace);

// The place such an argument hands over; none for any other argument, also a malformed one.
std::optional<QPoint> placeIn(const QString& argument);

}  // namespace startswitches
