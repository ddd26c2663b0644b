/*
 * Reads back the JSON lines that the trak library appends to its record file, and turns them into
 * events, calls and initialize entries for tests. Each line goes through Reader, which only
 * understands objects, arrays and strings, and becomes a Line of string fields plus an ordered
 * pair list; a line that fails to parse is dropped without notice. recordFilePath picks the file.
 * Each of the three read functions rereads the whole file and filters the same Lines in its own
 * way, so results come back in file order.
 */
#include "trak/TrakRecord.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace trak {
namespace {

// A minimal reader for the record's own lines: objects, arrays and strings only.
struct Reader {
    // The reader holds a reference to the text, so the string must outlive it.
    const std::string& s;
    std::size_t i = 0;

    // Skips only spaces and tabs; line ends never appear here because the lines come from getline.
    void ws() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    }
    bool eat(char c) {
        ws();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool str(std::string& out) {
        if (!eat('"')) return false;
        out.clear();
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c == '\\' && i < s.size()) {
                char e = s[i++];
                switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u':
                    if (i + 4 > s.size()) return false;
                    out += static_cast<char>(std::strtol(s.substr(i, 4).c_str(), nullptr, 16));
                    i += 4;
                    break;
                default: out += e;
                }
            } else {
                out += c;
            }
        }
        return eat('"');
    }
};

// One record line: its string members, and the pairs of an event.
struct Line {
    std::map<std::string, std::string> fields;
    std::vector<std::pair<std::string, std::string>> pairs;
};

bool parseLine(const std::string& line, Line& ev) {
    Reader r{line};
    if (!r.eat('{')) return false;
    do {
        std::string key;
        if (!r.str(key) || !r.eat(':')) return false;
        if (key == "pairs") {
            if (!r.eat('[')) return false;
            // An empty array "[]" is consumed here and adds no pairs.
            if (!r.eat(']')) {
                do {
                    std::string k, kv, v, vv;
                    // Each pair must be an object of exactly two string members; their names are
                    // read, but only compared with "key".
                    if (!r.eat('{') || !r.str(k) || !r.eat(':') || !r.str(kv) || !r.eat(',') || !r.str(v) ||
                        !r.eat(':') || !r.str(vv) || !r.eat('}'))
                        return false;
                    // If the first member is named "key", kv is the key and vv the value;
                    // otherwise the members are taken in the order value, then key.
                    ev.pairs.emplace_back(k == "key" ? kv : vv, k == "key" ? vv : kv);
                } while (r.eat(','));
                if (!r.eat(']')) return false;
            }
        } else {
            std::string value;
            if (!r.str(value)) return false;
            // A repeated member keeps its last value.
            ev.fields[key] = value;
        }
    } while (r.eat(','));
    return r.eat('}');
}

}  // namespace

std::string recordFilePath() {
    // A non-empty TRAK_RECORD_FILE wins outright; an empty one is ignored.
    if (const char* file = std::getenv("TRAK_RECORD_FILE"); file && *file) return file;
    std::string data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        data = xdg;
    } else {
        const char* home = std::getenv("HOME");
        // With HOME unset as well, the folder becomes "/.local/share" at the root.
        data = std::string(home ? home : "") + "/.local/share";
    }
    return data + "/Torvex/trak/events.jsonl";
}

namespace {
std::vector<Line> readLines(const std::string& path) {
    std::vector<Line> lines;
    // A missing or unreadable file gives an empty list.
    std::ifstream in(path);
    for (std::string text; std::getline(in, text);) {
        Line line;
        if (parseLine(text, line)) lines.push_back(std::move(line));
    }
    return lines;
}
}  // namespace

namespace {
// Moves the pairs out of line; missing fields read as empty strings through map operator[].
RecordedEvent eventOf(Line& line) {
    return {line.fields["category"], line.fields["action"], std::move(line.pairs), line.fields["version"],
            line.fields["time"]};
}
}  // namespace

std::vector<RecordedEvent> readRecordedEvents(const std::string& path) {
    std::vector<RecordedEvent> events;
    for (Line& line : readLines(path)) {
        // Lines with a "call" member are initialize or finish records, not events.
        if (line.fields.count("call")) continue;
        events.push_back(eventOf(line));
    }
    return events;
}

std::vector<RecordedCall> readRecordedCalls(const std::string& path) {
    std::vector<RecordedCall> calls;
    for (Line& line : readLines(path)) {
        if (line.fields.count("call")) {
            calls.push_back({line.fields["call"], {}});
        } else {
            calls.push_back({"event", eventOf(line)});
        }
    }
    return calls;
}

std::vector<RecordedInitialize> readRecordedInitializations(const std::string& path) {
    std::vector<RecordedInitialize> calls;
    for (Line& line : readLines(path)) {
        // A line without "call" reads as empty here and is skipped, so event lines never count.
        if (line.fields["call"] != "initialize") continue;
        calls.push_back({line.fields["keyMatches"] == "true", line.fields["arguments"], line.fields["version"]});
    }
    return calls;
}

}  // namespace trak
