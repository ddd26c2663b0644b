#pragma once
// Where the telemetry stand-in records events, and reading that record back.
//
// The record is one JSON object a line: an event {"category", "action", "pairs": [{"key",
// "value"}], "version", "time"}, or an initialize call {"call": "initialize", "keyMatches":
// "true" when the application key is the build setting's (the key itself is never written),
// "arguments": the eight fixed arguments joined by commas, "version"}, or a finish call {"call":
// "finish", "flush"}. The file is TRAK_RECORD_FILE when set, else
// $XDG_DATA_HOME/Torvex/trak/events.jsonl (XDG_DATA_HOME defaulting to ~/.local/share).
// TRAK_FAIL_INITIALIZE=1 makes initialize fail, for tests of the not-ready path.

#include <string>
#include <utility>
#include <vector>

namespace trak {

struct RecordedEvent {
    std::string category;
    std::string action;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string version;
    std::string time;
};

struct RecordedInitialize {
    bool keyMatches = false;
    std::string arguments;  // reserved0,reserved1,reserved2,loadMode,extra,reserved3,reserved4,reserved5
    std::string version;
};

// One line of the record in its place: "initialize", "event" (then `event` is filled) or
// "finish".
struct RecordedCall {
    std::string call;
    RecordedEvent event;
};

std::string recordFilePath();

// Parses the record written by the stand-in; lines that do not parse are skipped.
std::vector<RecordedEvent> readRecordedEvents(const std::string& path = recordFilePath());
std::vector<RecordedInitialize> readRecordedInitializations(const std::string& path = recordFilePath());
// Every call in the order it was made.
std::vector<RecordedCall> readRecordedCalls(const std::string& path = recordFilePath());

}  // namespace trak
