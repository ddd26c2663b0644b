#pragma once
// Named shared segments (POSIX shared memory) standing in for named sections.
//
// Names are per user ("/<base>-<uid>"), objects are created with mode 0600 and refused unless
// this user owns them and nobody else may read them. Every process that maps a segment holds a
// shared advisory lock on it for as long as it is mapped; the process that finds no such lock
// (the first mapper, or the first after a crashed run) starts the contents afresh: zero bytes,
// then its own initialiser. Nobody else can map the segment until that initialiser has run.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// "/<base>-<uid>" for the current effective user.
std::string perUserName(std::string_view base);

class SharedSegment {
public:
    enum class Open {
        OrCreate,  // open, else create
        Existing,  // only a segment some process holds mapped right now
    };
    using Initialiser = std::function<void(void* base)>;

    // Null when the segment cannot be opened or mapped, when it belongs to another user or is
    // readable by others, or when its size differs from `size` while others have it mapped.
    static std::unique_ptr<SharedSegment> open(const std::string& name, std::size_t size, Open mode,
                                               const Initialiser& initialise);
    ~SharedSegment();
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    void* data() const { return data_; }
    std::size_t size() const { return size_; }
    // True when this mapping started the contents afresh.
    bool initialisedHere() const { return initialisedHere_; }

    // Removes the name (mappings stay valid); for tests that want a clean slate.
    static void unlink(const std::string& name);

private:
    SharedSegment(int fd, void* data, std::size_t size, bool fresh);
    int fd_;
    void* data_;
    std::size_t size_;
    bool initialisedHere_;
};

}  // namespace platform
