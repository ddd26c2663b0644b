#pragma once
// Start at log-on: the user's XDG autostart entry "$XDG_CONFIG_HOME/autostart/<name>.desktop"
// (XDG_CONFIG_HOME defaults to ~/.config; a relative value is ignored), which desktop sessions
// start when the user logs on. One entry per name, holding one command line (its Exec value).
//
// Values are read and written as the Desktop Entry Specification's string values: reading undoes
// the string escapes (\s \n \t \r \\), writing applies them. Quoting a path as one argument of
// that command line is a step of its own (quoteExecArgument), applied before writing.

#include <string>
#include <vector>

namespace platform::autostart {

// Where the entry lives; empty when neither XDG_CONFIG_HOME nor HOME is an absolute path.
// Resolved from the environment at every call.
std::string entryPath(const std::string& name);

// The Exec value of the entry's "Desktop Entry" group; empty when the file or the key is missing.
std::string readExec(const std::string& name);

// Writes the entry with this Exec value: a temporary file in the same folder, synced and renamed
// over the entry, so a reader sees the old entry or the new one, never a part. Creates the
// autostart folder (mode 0700) when missing. False on any failure, with errno set by what failed;
// the old entry then stays.
bool writeEntry(const std::string& name, const std::string& exec);

// True when no entry is left; otherwise errno tells why.
bool removeEntry(const std::string& name);

// Whether the text can stand in an entry as it is: the entry is UTF-8 text, and desktops refuse a
// value that is not (GLib checks each value: no overlong form, no surrogate, nothing above
// U+10FFFF).
bool isEntryText(const std::string& text);

// Whether an argument quoted by quoteExecArgument reads the same to every launcher: GLib's, which
// unquotes and turns %% into %, dex (the autostart runner of many window-manager sessions), which
// takes everything between double quotes as it stands, and the desktop-file validator. True for
// UTF-8 text without a control character (C0 or DEL) and without any of " ` $ \ %.
bool isPlainArgument(const std::string& argument);

// The Exec command line that runs `argv` where an argument is not plain (a folder named in another
// encoding, or with a quote, a dollar, a backslash, a percent or a control character in its
// name): kDecodingShell with a fixed pipeline that decodes one base64 word into the arguments
// (each ended by a NUL) and runs them through xargs and env, so the program is started on exactly
// the path the file system has. The word's characters (A-Z a-z 0-9 + / =) mean the same to every
// launcher and to the shell, which reads it as one plain word. argv[0] is an absolute path.
inline constexpr char kDecodingShell[] = "/bin/sh";
std::string decodingCommand(const std::vector<std::string>& argv);

// One argument of an Exec command line: in double quotes, with ", `, $ and \ preceded by a
// backslash and every % doubled, so that no character of the argument can end it or be read as
// a field code.
std::string quoteExecArgument(const std::string& argument);

}  // namespace platform::autostart
