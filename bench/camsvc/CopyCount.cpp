// Preloaded into the measured service: counts the frame-sized bytes it copies or converts
// (memcpy and memmove of 64 KiB or more, and the libyuv copies and conversions of the frame
// path, by the bytes they write) into a small file the bench maps (SENZO_COPY_COUNT_FILE).
// Calls inside a library (libyuv's own rows, the C library's) are not seen, only calls between
// libraries, which is how the frame path reaches them.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Counts {
    std::atomic<std::uint64_t> bytes;
    std::atomic<std::uint64_t> calls;
};

Counts* counts = nullptr;
constexpr std::size_t kFrameSized = 64 * 1024;

void count(std::uint64_t bytes) {
    if (!counts || bytes < kFrameSized) return;
    counts->bytes.fetch_add(bytes, std::memory_order_relaxed);
    counts->calls.fetch_add(1, std::memory_order_relaxed);
}

using Copy = void* (*)(void*, const void*, std::size_t);
Copy realMemcpy = nullptr;
Copy realMemmove = nullptr;

// Before the real functions are known (dlsym itself may copy).
void* plainCopy(void* dst, const void* src, std::size_t n) {
    auto* d = static_cast<unsigned char*>(dst);
    const auto* s = static_cast<const unsigned char*>(src);
    if (d < s)
        for (std::size_t i = 0; i < n; ++i) d[i] = s[i];
    else
        for (std::size_t i = n; i-- > 0;) d[i] = s[i];
    return dst;
}

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

__attribute__((constructor)) void start() {
    realMemcpy = next<Copy>("memcpy");
    realMemmove = next<Copy>("memmove");
    const char* path = std::getenv("SENZO_COPY_COUNT_FILE");
    if (!path) return;
    const int fd = ::open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    void* p = ::mmap(nullptr, sizeof(Counts), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (p != MAP_FAILED) counts = static_cast<Counts*>(p);
}

std::uint64_t area(int width, int height, int bytesPerPixel) {
    return width > 0 && height != 0
               ? static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height < 0 ? -height : height) *
                     static_cast<std::uint64_t>(bytesPerPixel)
               : 0;
}

}  // namespace

extern "C" {

void* memcpy(void* dst, const void* src, std::size_t n) {
    count(n);
    return (realMemcpy ? realMemcpy : plainCopy)(dst, src, n);
}

void* memmove(void* dst, const void* src, std::size_t n) {
    count(n);
    return (realMemmove ? realMemmove : plainCopy)(dst, src, n);
}

// The libyuv functions of the frame path, counted by what they write.
#define SENZO_COUNT_PLANE(name, bytesPerPixel)                                                                 \
    int name(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, int w, int h) {                           \
        static const auto real = next<int (*)(const std::uint8_t*, int, std::uint8_t*, int, int, int)>(#name); \
        count(area(w, h, bytesPerPixel));                                                                      \
        return real(s, ss, d, ds, w, h);                                                                       \
    }
SENZO_COUNT_PLANE(ARGBToRGB24, 3)
SENZO_COUNT_PLANE(ARGBCopy, 4)
SENZO_COUNT_PLANE(ARGBToABGR, 4)
SENZO_COUNT_PLANE(YUY2ToARGB, 4)
SENZO_COUNT_PLANE(J400ToARGB, 4)
#undef SENZO_COUNT_PLANE

void CopyPlane(const std::uint8_t* s, int ss, std::uint8_t* d, int ds, int w, int h) {
    static const auto real = next<void (*)(const std::uint8_t*, int, std::uint8_t*, int, int, int)>("CopyPlane");
    count(area(w, h, 1));
    real(s, ss, d, ds, w, h);
}

int NV12ToARGB(const std::uint8_t* y, int ys, const std::uint8_t* uv, int uvs, std::uint8_t* d, int ds, int w, int h) {
    static const auto real =
        next<int (*)(const std::uint8_t*, int, const std::uint8_t*, int, std::uint8_t*, int, int, int)>("NV12ToARGB");
    count(area(w, h, 4));
    return real(y, ys, uv, uvs, d, ds, w, h);
}

int MJPGToARGB(const std::uint8_t* jpeg, std::size_t size, std::uint8_t* d, int ds, int w, int h, int dw, int dh) {
    static const auto real =
        next<int (*)(const std::uint8_t*, std::size_t, std::uint8_t*, int, int, int, int, int)>("MJPGToARGB");
    count(area(dw, dh, 4));
    return real(jpeg, size, d, ds, w, h, dw, dh);
}

}  // extern "C"
