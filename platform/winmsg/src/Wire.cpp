/*
 * Encodes the fixed-size frame header and runs the socket calls of both ends of a bus connection.
 * encode and decode copy the fields in one fixed order in host byte order, so both must change
 * together. listenAt and connectTo give descriptors wrapped in Fd, so every early return closes
 * them. postVia chains connectTo, sendFrame and AnswerReader to deliver one request and wait for
 * its single answer, each step bounded by a deadline.
 */
#include "Wire.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::winmsg::wire {

namespace {

// Copies raw bytes with memcpy, so the cursor needs no alignment, and advances it past the value;
// take mirrors it on reading.
template <typename T>
void put(unsigned char*& out, T value) {
    std::memcpy(out, &value, sizeof value);
    out += sizeof value;
}

template <typename T>
T take(const unsigned char*& in) {
    T value;
    std::memcpy(&value, in, sizeof value);
    in += sizeof value;
    return value;
}

// A socket address for `path`. Paths too long for sun_path go through the parent folder's
// descriptor (/proc/self/fd/N/name), which `holder` keeps open while the address is used.
bool addressOf(const std::string& path, sockaddr_un& addr, Fd& holder) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::string usable = path;
    if (usable.size() >= sizeof addr.sun_path) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos) {
            errno = ENAMETOOLONG;
            return false;
        }
        holder.reset(::open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!holder.valid()) return false;
        usable = "/proc/self/fd/" + std::to_string(holder.get()) + path.substr(slash);
        if (usable.size() >= sizeof addr.sun_path) {
            errno = ENAMETOOLONG;
            return false;
        }
    }
    // The earlier memset leaves sun_path ending in a zero byte, because usable is always shorter
    // than the array here.
    std::memcpy(addr.sun_path, usable.c_str(), usable.size());
    return true;
}

}  // namespace

void encode(const Header& h, unsigned char* out) {
    put(out, kMagic);
    put(out, kVersion);
    put(out, static_cast<std::uint16_t>(h.kind));
    put(out, h.window);
    put(out, h.message);
    put(out, h.wParam);
    put(out, h.lParam);
    put(out, h.dwData);
    put(out, h.payloadSize);
    put(out, static_cast<std::uint32_t>(h.status));
}

std::optional<Header> decode(const unsigned char* in) {
    // The || stops at a wrong magic, so the version is then never read; later takes run only after
    // both match.
    if (take<std::uint32_t>(in) != kMagic || take<std::uint16_t>(in) != kVersion) return std::nullopt;
    const auto kind = take<std::uint16_t>(in);
    // Only kinds 1 to 5 pass, so the cast below never yields a value outside Kind; status is not
    // range-checked here.
    if (kind < static_cast<std::uint16_t>(Kind::Post) || kind > static_cast<std::uint16_t>(Kind::Reply))
        return std::nullopt;
    Header h;
    h.kind = static_cast<Kind>(kind);
    h.window = take<Handle>(in);
    h.message = take<std::uint32_t>(in);
    h.wParam = take<std::uint64_t>(in);
    h.lParam = take<std::int64_t>(in);
    h.dwData = take<std::uint64_t>(in);
    h.payloadSize = take<std::uint32_t>(in);
    h.status = static_cast<Status>(take<std::uint32_t>(in));
    return h;
}

bool isAcceptableRequest(const Header& h) {
    if (h.status != Status::Done) return false;
    switch (h.kind) {
    case Kind::Post:
    // Ack and Reply frames, and any other kind, fall to the default and are refused as requests.
    case Kind::Send: return h.payloadSize == 0 && h.message != WM_COPYDATA;
    case Kind::CopyData: return h.message == WM_COPYDATA && h.payloadSize <= kMaxCopyDataBytes;
    default: return false;
    }
}

Fd& Fd::operator=(Fd&& other) noexcept {
    // The self check keeps reset from closing the descriptor this object still owns.
    if (this != &other) reset(other.release());
    return *this;
}

int Fd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void Fd::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

Fd listenAt(const std::string& path, int backlog) {
    sockaddr_un addr;
    Fd holder;
    if (!addressOf(path, addr, holder)) return {};
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) return {};
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return {};
    // Bind has already made the socket file by now, so a chmod or listen failure unlinks it; errno
    // is saved so the caller sees that failure's cause, not the unlink's.
    if (::chmod(path.c_str(), 0600) != 0 || ::listen(fd.get(), backlog) != 0) {
        const int saved = errno;
        ::unlink(path.c_str());
        errno = saved;
        return {};
    }
    return fd;
}

Fd connectTo(const std::string& path, Clock::time_point deadline) {
    sockaddr_un addr;
    Fd holder;
    if (!addressOf(path, addr, holder)) return {};
    // Left blocking while connecting so a full backlog waits under SO_SNDTIMEO; it turns
    // non-blocking only once connected.
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid()) return {};
    // A Unix socket connects at once or, with a full backlog, blocks for up to the send time-out.
    const int ms = std::max(1, millisUntil(deadline));
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    int rc;
    do {
        rc = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR && Clock::now() < deadline);
    if (rc != 0) return {};
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) return {};
    return fd;
}

bool sendAll(int fd, const void* data, std::size_t size, Clock::time_point deadline) {
    const auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            p += n;
            size -= static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // A return of 0, or EAGAIN, falls through to waiting for POLLOUT; any other error ends the
        // write.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const int left = millisUntil(deadline);
        if (left <= 0) return false;
        pollfd p2{fd, POLLOUT, 0};
        // An interrupted poll is not an error: the loop retries the send and checks the deadline
        // again.
        if (::poll(&p2, 1, left) < 0 && errno != EINTR) return false;
    }
    return true;
}

bool sendFrame(int fd, const Header& header, const void* payload, Clock::time_point deadline) {
    unsigned char bytes[kHeaderBytes];
    encode(header, bytes);
    return sendAll(fd, bytes, sizeof bytes, deadline) &&
           (header.payloadSize == 0 || sendAll(fd, payload, header.payloadSize, deadline));
}

AnswerReader::State AnswerReader::readSome(int fd) {
    // got_ carries over between calls, so a header split across several readable events is
    // assembled piece by piece; end of file before 48 bytes counts as Broken.
    while (got_ < sizeof bytes_) {
        const ssize_t n = ::recv(fd, bytes_ + got_, sizeof bytes_ - got_, MSG_DONTWAIT);
        if (n > 0) {
            got_ += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return State::More;
        return State::Broken;
    }
    const auto header = decode(bytes_);
    // Only an answer kind without payload completes; a request kind or a payload marks the
    // connection Broken.
    if (!header || (header->kind != Kind::Ack && header->kind != Kind::Reply) || header->payloadSize != 0)
        return State::Broken;
    answer_ = *header;
    return State::Complete;
}

Delivery postVia(const std::string& path, const Header& request) {
    const auto connected = Clock::now() + kConnectTimeout;
    Fd fd = connectTo(path, connected);
    // Connecting and writing share one deadline; failing either is reported as NoWindow, since
    // nobody took the request.
    if (!fd.valid() || !sendFrame(fd.get(), request, nullptr, connected)) return Delivery::NoWindow;
    // A fresh deadline for the answer, so a slow connect does not shorten the wait for the Ack.
    const auto deadline = Clock::now() + kPostTimeout;
    AnswerReader reader;
    for (;;) {
        switch (reader.readSome(fd.get())) {
        case AnswerReader::State::Complete: return deliveryOf(reader.answer().status);
        case AnswerReader::State::Broken: return Delivery::NoWindow;
        case AnswerReader::State::More: break;
        }
        const int left = millisUntil(deadline);
        if (left <= 0) return Delivery::TimedOut;
        pollfd p{fd.get(), POLLIN, 0};
        ::poll(&p, 1, left);
    }
}

int millisUntil(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    return static_cast<int>(
        std::min<std::int64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count(), 60 * 60 * 1000));
}

Delivery deliveryOf(Status status) {
    switch (status) {
    case Status::Done: return Delivery::Done;
    case Status::NoWindow: return Delivery::NoWindow;
    case Status::Refused: return Delivery::Refused;
    case Status::QueueFull: return Delivery::Failed;
    }
    // Reached by status values outside the enum, which decode passes through unchecked.
    return Delivery::Failed;
}

}  // namespace platform::winmsg::wire
