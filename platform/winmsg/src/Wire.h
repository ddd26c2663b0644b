#pragma once
// What travels over a connection between two processes on the bus, and the socket calls both
// ends use. One connection carries one request frame (post, send or copy-data) and its one
// answer frame (ack or reply); the receiver closes it afterwards.

#include "platform/WindowMessages.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::winmsg::wire {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kMagic = 0x4D575354;  // "TSWM"
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 48;

enum class Kind : std::uint16_t { Post = 1, Send = 2, CopyData = 3, Ack = 4, Reply = 5 };

// Answer codes of Ack and Reply frames.
enum class Status : std::uint32_t { Done = 0, NoWindow = 1, Refused = 2, QueueFull = 3 };

struct Header {
    Kind kind = Kind::Post;
    Handle window = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;  // the result in a Reply
    std::uint64_t dwData = 0;
    std::uint32_t payloadSize = 0;
    Status status = Status::Done;
};

void encode(const Header& header, unsigned char* out /* kHeaderBytes */);

// Decodes and checks magic, version and kind; nothing when they are wrong.
std::optional<Header> decode(const unsigned char* in /* kHeaderBytes */);

// A request a receiver may take: a request kind, a status of 0, a payload only on copy-data and
// no larger than kMaxCopyDataBytes, WM_COPYDATA exactly on copy-data.
bool isAcceptableRequest(const Header& header);

// A file descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// A listening socket bound at `path` (mode 0600); invalid on failure, with errno set.
Fd listenAt(const std::string& path, int backlog);

// A non-blocking connection to the socket at `path`, or invalid (errno set) when nobody listens
// there or the deadline passed.
Fd connectTo(const std::string& path, Clock::time_point deadline);

// Writes all bytes to a non-blocking socket before the deadline (never raising SIGPIPE).
bool sendAll(int fd, const void* data, std::size_t size, Clock::time_point deadline);

// Writes a complete frame (header and payload).
bool sendFrame(int fd, const Header& header, const void* payload, Clock::time_point deadline);

// Reads one answer frame (Ack or Reply, no payload) from a non-blocking socket, bit by bit as
// it arrives.
class AnswerReader {
public:
    enum class State { More, Complete, Broken };  // Broken: end of file, error or a bad frame
    State readSome(int fd);
    const Header& answer() const { return answer_; }

private:
    unsigned char bytes_[kHeaderBytes];
    std::size_t got_ = 0;
    Header answer_;
};

// Posts through the socket at `path`: connects, writes the request, waits for its Ack. (A send
// does not use this: it keeps serving its own thread while it waits for the reply.)
Delivery postVia(const std::string& path, const Header& request);

Delivery deliveryOf(Status status);

// Milliseconds for poll() to wait until `deadline`, rounded up; 0 once it has passed.
int millisUntil(Clock::time_point deadline);

}  // namespace platform::winmsg::wire
