#pragma once
// A named manual-reset event shared between processes. It exists while at least one process
// holds it open: `create` opens or creates it (not signalled when new), `open` finds only an
// event that exists. Nothing waits on it here; holders set, reset and test it.

#include "platform/SharedMemory.h"

#include <memory>
#include <string>

namespace platform {

class NamedEvent {
public:
    static std::unique_ptr<NamedEvent> create(const std::string& name);
    // Null when no process holds an event of that name.
    static std::unique_ptr<NamedEvent> open(const std::string& name);
    ~NamedEvent();

    bool set();
    bool reset();
    bool isSet() const;

private:
    explicit NamedEvent(std::unique_ptr<SharedSegment> segment);
    std::unique_ptr<SharedSegment> segment_;
};

}  // namespace platform
