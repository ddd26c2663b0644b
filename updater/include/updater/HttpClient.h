#pragma once
// HTTPS client on libcurl. A worker thread executes queued requests one at a time, first in first
// out: a download to a file, a JSON (or plain) POST, or a multipart form POST, each tried as often
// as the request allows; requests that fail every attempt go to onSendFailed. TLS peer and host
// are always verified. A download answered with an HTTP status of 300 or more (an error, or a
// redirect, which is not followed) fails, and nothing of that answer's body is written.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace updater {

// The system's trust store (Debian's ca-certificates bundle).
inline constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";

// Trust and limits of every transfer of a client. The connect time-out, the low-speed abort, the
// size cap and the deadline apply to downloads; POSTs end after timeoutSeconds.
struct TransferSettings {
    static constexpr long kConnectTimeoutSeconds = 30;
    static constexpr long kLowSpeedBytesPerSecond = 1;
    static constexpr long kLowSpeedSeconds = 60;

    std::string caFile = kSystemCaBundle;  // the only certificates trusted
    long connectTimeoutSeconds = kConnectTimeoutSeconds;
    long lowSpeedBytesPerSecond = kLowSpeedBytesPerSecond;  // a download slower than this ...
    long lowSpeedSeconds = kLowSpeedSeconds;                // ... for this long is aborted
    std::uint64_t maxBytes = 0;                             // a download growing beyond this fails; 0: no cap
    std::chrono::seconds deadline{0};                       // a download still running then fails; 0: none
    // A download is not begun, or is aborted within about a second, once this is set; null: never.
    const std::atomic<bool>* stop = nullptr;
};

// How the last download of a client ended.
enum class DownloadEnd {
    Done,
    Failed,    // the transfer failed (refused, broken, stalled, not trusted, ...)
    TooLarge,  // stopped at the size cap
    TooLong,   // stopped at the deadline
    TooSlow,   // stopped by the low-speed abort
    Stopped,   // aborted because TransferSettings::stop was set
};

struct MultipartForm {
    // Keys of `texts`: libcurl's form option codes.
    enum Text : int { PartName = 1, FileName = 11, ContentType = 14 };
    bool deleteAfterSend = false;  // the client frees the form after a successful POST
    std::map<int, std::string> texts;
};

// A request, and in the response queue a response.
struct DataTo {
    std::shared_ptr<const std::string> data;  // request body; in a response the response body
    std::int64_t size = 0;                    // bytes of `data` to send
    std::int32_t tag = 0;                     // the caller's, carried into the response
    std::uint8_t retries = 0;                 // attempts allowed; 0 is never tried
    MultipartForm* form = nullptr;            // the form of a multipart POST; null in a response
    std::int64_t userData = 0;                // the caller's, carried into the response
};

class HttpClient {
public:
    // Request kinds (`method`); anything else is a JSON or plain request.
    static constexpr const char* kDownload = "<download>";
    static constexpr const char* kFormPost = "<form-mpd>";

    HttpClient();   // starts the worker
    ~HttpClient();  // stop(); queued requests are dropped without a callback
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Set before the first request is queued.
    bool wantResponse = false;        // queue a response record for each successful request
    std::int32_t timeoutSeconds = 1;  // whole-transfer limit of POSTs
    std::int32_t maxSendQueue = -1;   // largest send queue kept by the periodic check; -1 none
    std::int32_t maxRecvQueue = -1;   // largest response queue kept; -1 none
    std::int32_t checkPeriod = 0;     // run the check after every this many requests; 0 never
    std::string contentType = "application/json";
    std::string url;
    std::string method = "POST";
    std::vector<std::string> headers;                  // sent after the Content-Type line, in order
    std::string localFile;                             // destination of downloads, relative to localFolder
    int localFolder = AT_FDCWD;                        // the folder descriptor localFile lies in
    std::function<void(const DataTo&)> onSendFailed;   // failed every attempt, or trimmed
    std::function<void(const DataTo&)> onRecvDropped;  // response trimmed from the queue
    TransferSettings transfer;
    std::FILE* diagnostics = stderr;  // the client's own lines and libcurl's verbose lines

    void queue(DataTo request);
    bool sendQueueEmpty() const;
    bool running() const { return running_; }
    // Ends the worker after its current request; waits for it unless called from the worker.
    // A second call does nothing.
    void stop();
    // A copy of the response queue.
    std::vector<DataTo> responses() const;
    // How the last download ended, and for a failed one why (libcurl's words, or the file that
    // could not be written); empty otherwise.
    DownloadEnd lastDownloadEnd() const { return lastDownloadEnd_; }
    std::string lastDownloadReason() const;

    // One request with its retries, as the worker runs it; true on success.
    bool execute(DataTo& request);

private:
    void workerLoop();
    bool download();
    bool postJson(const DataTo& request, std::string& response);
    bool postForm(DataTo& request, std::string& response);
    void check_max_srque();
    void signalWorker();

    std::atomic<bool> running_{true};
    std::atomic<DownloadEnd> lastDownloadEnd_{DownloadEnd::Done};
    std::string lastDownloadReason_;  // guarded by queueMutex_
    mutable std::mutex queueMutex_;   // guards both queues
    std::deque<DataTo> sendQueue_;
    std::deque<DataTo> recvQueue_;
    std::mutex signalMutex_;
    std::condition_variable signalCv_;
    std::int32_t signalCount_ = 0;
    std::thread worker_;
};

// One download of `url` into `localFile` (relative to the folder descriptor `localFolder`), as
// the updater fetches its update list and package: one attempt, `onSendFailed` when it fails;
// returns how it ended once the transfer is over, and why it failed in `reason` when given. The
// caller then checks the file.
DownloadEnd downloadOnce(const std::string& url, const std::string& localFile,
                         std::function<void(const DataTo&)> onSendFailed, const TransferSettings& transfer,
                         int localFolder = AT_FDCWD, std::string* reason = nullptr);

// libcurl's global set-up is safe from several threads only when libcurl says so; otherwise one
// set-up is held for the whole process. Call first thing in main, before any thread exists.
void prepareCurlForThreads();

}  // namespace updater
