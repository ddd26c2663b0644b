// The array forms of the global new and delete for this test program, see GuardedArrays.h.
#include "GuardedArrays.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Count of live GuardedArrays objects. new[] guards while it is above zero, so with nested guards
// every array stays guarded until the last one ends.
std::atomic<int> gArmed{0};

struct Mapping {
    void* base;
    std::size_t length;
};

// Guarded arrays by address. Never destroyed: arrays may be freed while the program ends.
std::mutex& guardedMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::map<void*, Mapping>& guarded() {
    static auto* m = new std::map<void*, Mapping>;
    return *m;
}

void* allocateGuarded(std::size_t size) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages and adds one page for the guard. With 4096-byte pages and size 36,
    // dataLength is 4096 and length 8192, so the array starts 4060 bytes into the mapping and its
    // last byte sits just before the guard.
    const std::size_t dataLength = (size + page - 1) / page * page;
    const std::size_t length = dataLength + page;
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) throw std::bad_alloc();
    char* guard = static_cast<char*>(base) + dataLength;
    if (mprotect(guard, page, PROT_NONE) != 0) {
        munmap(base, length);
        throw std::bad_alloc();
    }
    // Only the array's end is placed at the page edge; its start is wherever size leaves it.
    void* array = guard - size;
    std::lock_guard<std::mutex> lock(guardedMutex());
    guarded()[array] = {base, length};
    return array;
}

bool releaseGuarded(void* array) {
    std::lock_guard<std::mutex> lock(guardedMutex());
    const auto it = guarded().find(array);
    // Memory not made here returns false, so delete[] hands it to free instead.
    if (it == guarded().end()) return false;
    munmap(it->second.base, it->second.length);
    guarded().erase(it);
    return true;
}

}  // namespace

GuardedArrays::GuardedArrays() { ++gArmed; }
GuardedArrays::~GuardedArrays() { --gArmed; }

void* operator new[](std::size_t size) {
    if (gArmed > 0) return allocateGuarded(size);
    // Asks for one byte when size is zero, so a zero-length new[] still gets a distinct pointer
    // rather than a possible null from malloc.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new[](size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete[](void* p) noexcept {
    // The map is checked, not gArmed, so guarded arrays freed after their guard has ended are
    // still unmapped.
    if (p && !releaseGuarded(p)) std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept { operator delete[](p); }

void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete[](p); }
