#pragma once
// Named shared segments standing in for named sections: memory-mapped files in the user's
// private runtime folder (platform/RuntimeDir.h), never names in the shared /dev/shm, where
// another user could take a name first.
//
// A name is a plain file name in that folder. Files are created with mode 0600 and refused
// unless this user owns them and nobody else may read them. Every process that maps a segment
// holds a shared advisory lock on it for as long as it is mapped; the process that finds no such
// lock (the first mapper, or the first after a crashed run) starts the contents afresh: zero
// bytes, then its own initialiser. Nobody else can map the segment until that initialiser has
// run. The last process to leave clears the contents again (back to zero bytes and the
// initialiser's values) and removes the file, so nothing that passed through stays behind.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SharedSegment {
public:
    enum class Open {
        OrCreate,  // open, else create
        Existing,  // only a segment some process holds mapped right now
    };
    using Initialiser = std::function<void(void* base)>;

    // Null when the runtime folder is refused, when the segment cannot be opened or mapped, when
    // it belongs to another user or is readable by others, or when its size differs from `size`
    // while others have it mapped; `error` (when given) then says why.
    static std::unique_ptr<SharedSegment> open(const std::string& name, std::size_t size, Open mode,
                                               const Initialiser& initialise, std::string* error = nullptr);
    // Leaves the segment; the last to leave clears it and removes its file.
    ~SharedSegment();
    SharedSegment(const SharedSegment&) = delete;
    SharedSegment& operator=(const SharedSegment&) = delete;

    void* data() const { return data_; }
    std::size_t size() const { return size_; }
    // True when this mapping started the contents afresh.
    bool initialisedHere() const { return initialisedHere_; }

    // Clears the contents and removes the file when no other process has the segment mapped,
    // keeping this mapping valid: for a process on its way out whose other threads may still
    // touch it. True when it did.
    bool clearIfLast();

    // Removes the segment of that name when nobody holds it (a holder killed before it could
    // leave left it behind).
    static void removeIfUnused(const std::string& name);

    // The file behind a name, or empty (with the reason in `error`) when the runtime folder is
    // refused or the name is not a plain file name.
    static std::string pathOf(const std::string& name, std::string* error = nullptr);
    // Removes the name (mappings stay valid); for tests that want a clean slate.
    static void unlink(const std::string& name);

private:
    SharedSegment(std::string path, int fd, void* data, std::size_t size, bool fresh, Initialiser initialise);
    // The rest of open() once `fd` is open; `retry` when the file turned out to be removed.
    static std::unique_ptr<SharedSegment> openLocked(const std::string& path, int fd, std::size_t size, Open mode,
                                                     const Initialiser& initialise, std::string* error, bool& retry);
    std::string path_;
    int fd_;
    void* data_;
    std::size_t size_;
    bool initialisedHere_;
    Initialiser initialise_;
};

}  // namespace platform
