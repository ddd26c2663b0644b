#pragma once
// Outside text (paths and names from the environment or from another process) as one log line
// may show it.

#include <string>
#include <string_view>

namespace platform {

// `text` with every character that could start a line of its own or make the line read as
// another shown as '?': C0 and C1 controls, DEL, the line and paragraph separators, the
// direction marks, embeddings, overrides and isolates (U+061C, U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069), and each byte that is no part of a well-formed UTF-8 character.
std::string shownText(std::string_view text);

// shownText of at most the first `mostBytes` bytes of `text`, cut never inside a UTF-8 character;
// a text cut short is marked with its whole length: "<first bytes>... (<n> bytes)". For outside
// text of any length (a value from a file, a server's answer) in one readable line.
std::string shownExcerpt(std::string_view text, std::size_t mostBytes);

// Every byte of `text` is part of a well-formed UTF-8 character.
bool isUtf8(std::string_view text);

}  // namespace platform
