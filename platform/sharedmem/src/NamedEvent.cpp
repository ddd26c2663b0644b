/*
 * Keeps the event's state in one lock-free 32-bit atomic word in a shared segment. create opens or
 * creates the segment, and a fresh start writes 0 into the word; open maps only a segment some
 * process already holds. set and reset store 1 or 0 and isSet tests for non-zero, so each holder
 * sees the others' stores.
 */
#include "platform/NamedEvent.h"

#include <atomic>
#include <cstdint>

namespace platform {
namespace {

using Word = std::atomic<std::uint32_t>;
static_assert(Word::is_always_lock_free && sizeof(Word) == 4);

Word& wordOf(const SharedSegment& s) { return *static_cast<Word*>(s.data()); }
void initialiseEvent(void* base) { new (base) Word(0); }

}  // namespace

NamedEvent::NamedEvent(std::unique_ptr<SharedSegment> segment) : segment_(std::move(segment)) {}
NamedEvent::~NamedEvent() = default;

std::unique_ptr<NamedEvent> NamedEvent::create(const std::string& name) {
    auto s = SharedSegment::open(name, sizeof(Word), SharedSegment::Open::OrCreate, initialiseEvent);
    return s ? std::unique_ptr<NamedEvent>(new NamedEvent(std::move(s))) : nullptr;
}

std::unique_ptr<NamedEvent> NamedEvent::open(const std::string& name) {
    // No initialiser is passed: Existing refuses a segment nobody holds before anything could
    // start it afresh.
    auto s = SharedSegment::open(name, sizeof(Word), SharedSegment::Open::Existing, nullptr);
    return s ? std::unique_ptr<NamedEvent>(new NamedEvent(std::move(s))) : nullptr;
}

bool NamedEvent::set() {
    wordOf(*segment_).store(1);
    return true;
}

bool NamedEvent::reset() {
    wordOf(*segment_).store(0);
    return true;
}

bool NamedEvent::isSet() const { return wordOf(*segment_).load() != 0; }

}  // namespace platform
