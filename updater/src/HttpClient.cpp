#include "updater/HttpClient.h"

#include "platform/LogText.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// Host verification value 1 must verify the host name like 2, which libcurl does from 7.66.0.
#if !CURL_AT_LEAST_VERSION(7, 66, 0)
#error "libcurl 7.66.0 or later is required"
#endif

namespace updater {
namespace {

constexpr long kVerifyHostDownload = 1;
constexpr long kVerifyHostJson = 2;
constexpr long kVerifyHostForm = 1;
constexpr auto kOneShotPoll = std::chrono::seconds(1);
constexpr std::size_t kHeaderLineMax = 127;

// The first HTTP status of a failed download: an error page, or a redirect that is not followed.
constexpr long kFirstFailedStatus = 300;

// A download's file and how much it may take.
struct FileTarget {
    CURL* curl = nullptr;
    std::FILE* file = nullptr;
    std::uint64_t written = 0;
    std::uint64_t cap = 0;  // 0: none
    bool overCap = false;
    int error = 0;  // what the first failed write met (a full disk)
};

long responseStatus(CURL* curl) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

size_t writeToFile(char* data, size_t size, size_t count, void* target) {
    auto& t = *static_cast<FileTarget*>(target);
    // The body of a failed answer is never written: the download fails.
    if (responseStatus(t.curl) >= kFirstFailedStatus) return 0;
    const std::uint64_t bytes = static_cast<std::uint64_t>(size) * count;
    if (t.cap != 0 && bytes > t.cap - t.written) {
        t.overCap = true;
        return 0;  // ends the transfer with a write error
    }
    t.written += bytes;
    const std::size_t written = std::fwrite(data, size, count, t.file);
    if (written != count && t.error == 0) t.error = errno != 0 ? errno : EIO;
    return written;
}

// libcurl's verbose lines as its own printer marks them ("* " its words, "< " and "> " the header
// lines), each line cleaned: header lines and certificate names are the server's text.
int showVerboseLines(CURL*, curl_infotype type, char* data, size_t size, void* stream) {
    const char* mark = type == CURLINFO_TEXT         ? "* "
                       : type == CURLINFO_HEADER_IN  ? "< "
                       : type == CURLINFO_HEADER_OUT ? "> "
                                                     : nullptr;
    if (!mark) return 0;
    auto* out = static_cast<std::FILE*>(stream);
    std::string_view rest(data, size);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::fprintf(out, "%s%s\n", mark, platform::shownText(line).c_str());
    }
    return 0;
}

// libcurl calls this while a transfer runs, about once a second even while nothing arrives.
int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

size_t writeToString(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

// A body nobody asked for: libcurl's default would print it on standard output, which carries
// only the updater's handle line.
size_t discard(char*, size_t size, size_t count, void*) { return size * count; }

std::string headerLine(const std::string& contentType) {
    std::string line = "Content-Type: " + contentType;
    if (line.size() > kHeaderLineMax) line.resize(kHeaderLineMax);
    return line;
}

struct EasyHandle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~EasyHandle() {
        if (curl) curl_easy_cleanup(curl);
        curl_slist_free_all(headers);
    }
    void addHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }
};

// Every transfer: verified TLS against the configured store only, no signals, diagnostics to the
// client's stream.
void setCommon(CURL* curl, const std::string& url, long verifyHost, const TransferSettings& transfer,
               std::FILE* diagnostics) {
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, verifyHost);
    curl_easy_setopt(curl, CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
    curl_easy_setopt(curl, CURLOPT_CAINFO, transfer.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_STDERR, diagnostics);
}

// What both POST kinds share: TLS, the time limit, the header list with the Content-Type line
// first, and the response collected when wanted. False when there is no handle.
bool preparePost(EasyHandle& h, const HttpClient& client, const std::string& type, long verifyHost,
                 std::string& response) {
    if (!h.curl) {
        std::fprintf(client.diagnostics, "curl_easy_init return null\n");
        return false;
    }
    setCommon(h.curl, client.url, verifyHost, client.transfer, client.diagnostics);
    curl_easy_setopt(h.curl, CURLOPT_TIMEOUT, static_cast<long>(client.timeoutSeconds));
    h.addHeader(headerLine(type));
    for (const auto& line : client.headers) h.addHeader(line);
    curl_easy_setopt(h.curl, CURLOPT_HTTPHEADER, h.headers);
    curl_easy_setopt(h.curl, CURLOPT_WRITEFUNCTION, client.wantResponse ? writeToString : discard);
    curl_easy_setopt(h.curl, CURLOPT_WRITEDATA, &response);
    return true;
}

}  // namespace

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_ALL);
    worker_ = std::thread([this] { workerLoop(); });
}

HttpClient::~HttpClient() {
    stop();
    if (worker_.joinable()) {
        // Left unjoined only by a stop() from the worker; destroyed from the worker itself, it
        // cannot wait for itself.
        if (worker_.get_id() != std::this_thread::get_id()) {
            worker_.join();
        } else {
            worker_.detach();
        }
    }
    curl_global_cleanup();
}

void HttpClient::signalWorker() {
    {
        std::lock_guard<std::mutex> lock(signalMutex_);
        ++signalCount_;
    }
    signalCv_.notify_one();
}

void HttpClient::queue(DataTo request) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        sendQueue_.push_back(std::move(request));
    }
    signalWorker();
}

bool HttpClient::sendQueueEmpty() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return sendQueue_.empty();
}

std::string HttpClient::lastDownloadReason() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return lastDownloadReason_;
}

std::vector<DataTo> HttpClient::responses() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return {recvQueue_.begin(), recvQueue_.end()};
}

void HttpClient::stop() {
    if (!running_.exchange(false)) return;
    signalWorker();
    // From the worker itself (a callback) there is nothing to wait for: it ends once it returns.
    if (worker_.get_id() != std::this_thread::get_id()) worker_.join();
}

void HttpClient::workerLoop() {
    std::int32_t sinceCheck = 0;
    while (running_) {
        {
            std::unique_lock<std::mutex> lock(signalMutex_);
            signalCv_.wait(lock, [this] { return signalCount_ > 0; });
            --signalCount_;
        }
        DataTo request;
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            if (sendQueue_.empty()) continue;
            request = std::move(sendQueue_.front());
            sendQueue_.pop_front();
        }
        if (!execute(request) && onSendFailed) onSendFailed(request);
        if (checkPeriod > 0 && ++sinceCheck >= checkPeriod) {
            sinceCheck = 0;
            check_max_srque();
        }
    }
}

bool HttpClient::execute(DataTo& request) {
    if (request.retries == 0) return false;
    bool ok = false;
    std::string response;
    for (;;) {
        response.clear();
        if (method == kFormPost) {
            ok = postForm(request, response);
        } else if (method == kDownload) {
            ok = download();
        } else {
            ok = postJson(request, response);
        }
        if (ok) break;
        std::fprintf(diagnostics, "curl return not ok %d\n", 0);
        std::fflush(diagnostics);
        if (--request.retries == 0) break;
    }
    if (ok && wantResponse) {
        DataTo answer;
        answer.size = static_cast<std::int64_t>(response.size());
        answer.data = std::make_shared<const std::string>(std::move(response));
        answer.tag = request.tag;
        answer.retries = request.retries;
        answer.userData = request.userData;
        std::lock_guard<std::mutex> lock(queueMutex_);
        recvQueue_.push_back(std::move(answer));
    }
    return ok;
}

bool HttpClient::download() {
    const auto stopped = [this] { return transfer.stop && transfer.stop->load(); };
    const auto ended = [this](DownloadEnd end, std::string reason = {}) {
        lastDownloadEnd_ = end;
        std::lock_guard<std::mutex> lock(queueMutex_);
        lastDownloadReason_ = std::move(reason);
    };
    if (stopped()) {
        ended(DownloadEnd::Stopped);
        return false;
    }
    EasyHandle h;
    if (!h.curl) {
        ended(DownloadEnd::Failed, "curl_easy_init return null");
        return false;
    }
    setCommon(h.curl, url, kVerifyHostDownload, transfer, diagnostics);
    curl_easy_setopt(h.curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h.curl, CURLOPT_DEBUGFUNCTION, showVerboseLines);
    curl_easy_setopt(h.curl, CURLOPT_DEBUGDATA, diagnostics);
    char error[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(h.curl, CURLOPT_ERRORBUFFER, error);
    if (transfer.stop) {
        // The callback takes the place of the progress meter, which stays off.
        curl_easy_setopt(h.curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
        curl_easy_setopt(h.curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(transfer.stop));
        curl_easy_setopt(h.curl, CURLOPT_NOPROGRESS, 0L);
    } else {
        curl_easy_setopt(h.curl, CURLOPT_NOPROGRESS, 1L);
    }
    curl_easy_setopt(h.curl, CURLOPT_CONNECTTIMEOUT, transfer.connectTimeoutSeconds);
    curl_easy_setopt(h.curl, CURLOPT_LOW_SPEED_LIMIT, transfer.lowSpeedBytesPerSecond);
    curl_easy_setopt(h.curl, CURLOPT_LOW_SPEED_TIME, transfer.lowSpeedSeconds);
    if (transfer.deadline.count() > 0)
        curl_easy_setopt(h.curl, CURLOPT_TIMEOUT, static_cast<long>(transfer.deadline.count()));
    // Refused at once when the announced size is too large; the write callback holds the cap
    // for answers that announce nothing, or lie.
    if (transfer.maxBytes != 0)
        curl_easy_setopt(h.curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBytes));
    curl_easy_setopt(h.curl, CURLOPT_WRITEFUNCTION, writeToFile);
    // Made private, never through a link, inside the given folder. An unopenable file is not a
    // failure: the caller's checks of the file decide.
    const int fd = openat(localFolder, localFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    FileTarget target;
    if (fd >= 0 && fchmod(fd, 0600) == 0) target.file = fdopen(fd, "wb");
    if (!target.file) {
        const std::string why = "cannot write " + localFile + ": " + std::strerror(errno);
        std::fprintf(diagnostics, "%s\n", platform::shownText(why).c_str());
        std::fflush(diagnostics);
        if (fd >= 0) close(fd);
        ended(DownloadEnd::Failed, why);
        return true;
    }
    target.curl = h.curl;
    target.cap = transfer.maxBytes;
    curl_easy_setopt(h.curl, CURLOPT_WRITEDATA, &target);
    const auto start = std::chrono::steady_clock::now();
    const CURLcode rc = curl_easy_perform(h.curl);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // What is still buffered reaches the file here, and may not fit either.
    if (std::fclose(target.file) != 0 && target.error == 0) target.error = errno;
    // Sent the request, so connected (TLS included): a time-out after that is the deadline's or
    // the low-speed abort's, not the connect time-out's.
    curl_off_t pretransfer = 0;
    curl_easy_getinfo(h.curl, CURLINFO_PRETRANSFER_TIME_T, &pretransfer);
    std::string reason = curl_easy_strerror(rc);
    if (error[0] != '\0') reason += std::string(": ") + error;
    const long status = responseStatus(h.curl);
    if (rc == CURLE_ABORTED_BY_CALLBACK && stopped()) {
        ended(DownloadEnd::Stopped);
    } else if (status >= kFirstFailedStatus) {
        ended(DownloadEnd::Failed, "HTTP status " + std::to_string(status));
    } else if (target.error != 0) {
        const std::string why = "cannot write " + localFile + ": " + std::strerror(target.error);
        std::fprintf(diagnostics, "%s\n", platform::shownText(why).c_str());
        std::fflush(diagnostics);
        // What did not fit is of no use, and holds the space a full disk lacks: the part written
        // goes now, not at the next check. The name is the one made in this folder above.
        unlinkat(localFolder, localFile.c_str(), 0);
        ended(DownloadEnd::Failed, why);
    } else if (rc == CURLE_OK) {
        ended(DownloadEnd::Done);
    } else if (target.overCap || rc == CURLE_FILESIZE_EXCEEDED) {
        ended(DownloadEnd::TooLarge);
    } else if (rc == CURLE_OPERATION_TIMEDOUT && pretransfer > 0 && std::strstr(error, "too slow") != nullptr) {
        // libcurl names the limit that ended it: its clock decided, and ours can read a little less
        // than the deadline when the deadline ended it.
        ended(DownloadEnd::TooSlow);
    } else if (rc == CURLE_OPERATION_TIMEDOUT && transfer.deadline.count() > 0 &&
               (pretransfer > 0 || elapsed >= transfer.deadline)) {
        ended(DownloadEnd::TooLong);
    } else {
        ended(DownloadEnd::Failed, std::move(reason));
    }
    return lastDownloadEnd_ == DownloadEnd::Done;
}

bool HttpClient::postJson(const DataTo& request, std::string& response) {
    EasyHandle h;
    if (!preparePost(h, *this, contentType, kVerifyHostJson, response)) return false;
    if (method == "POST" && request.data) {
        const auto size = std::clamp<std::int64_t>(request.size, 0, static_cast<std::int64_t>(request.data->size()));
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDS, request.data->data());
        curl_easy_setopt(h.curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(size));
    }
    return curl_easy_perform(h.curl) == CURLE_OK;
}

bool HttpClient::postForm(DataTo& request, std::string& response) {
    if (!request.form) return false;
    EasyHandle h;
    if (!preparePost(h, *this, "multipart/form-data", kVerifyHostForm, response)) return false;

    auto text = [&](MultipartForm::Text which) -> const char* {
        const auto it = request.form->texts.find(which);
        return it == request.form->texts.end() ? nullptr : it->second.c_str();
    };
    curl_mime* mime = curl_mime_init(h.curl);
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, text(MultipartForm::PartName));
    curl_mime_filename(part, text(MultipartForm::FileName));
    const std::string empty;
    const std::string& bytes = request.data ? *request.data : empty;
    const auto size = std::clamp<std::int64_t>(request.size, 0, static_cast<std::int64_t>(bytes.size()));
    curl_mime_data(part, bytes.data(), static_cast<size_t>(size));
    curl_mime_type(part, text(MultipartForm::ContentType));
    curl_easy_setopt(h.curl, CURLOPT_MIMEPOST, mime);
    const bool ok = curl_easy_perform(h.curl) == CURLE_OK;
    curl_mime_free(mime);
    if (ok && request.form->deleteAfterSend) {
        delete request.form;
        request.form = nullptr;
    }
    return ok;
}

void HttpClient::check_max_srque() {
    if (maxSendQueue < 0 && maxRecvQueue < 0) return;
    std::vector<DataTo> lostSend, lostRecv;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        while (maxSendQueue >= 0 && sendQueue_.size() > static_cast<std::size_t>(maxSendQueue)) {
            lostSend.push_back(std::move(sendQueue_.front()));
            sendQueue_.pop_front();
        }
        while (maxRecvQueue >= 0 && recvQueue_.size() > static_cast<std::size_t>(maxRecvQueue)) {
            lostRecv.push_back(std::move(recvQueue_.front()));
            recvQueue_.pop_front();
        }
    }
    if (!lostSend.empty() || !lostRecv.empty()) {
        std::fprintf(diagnostics, "check_max_srque, lostSend=%zu, lostRecv=%zu\n", lostSend.size(), lostRecv.size());
        std::fflush(diagnostics);
    }
    for (const auto& r : lostSend)
        if (onSendFailed) onSendFailed(r);
    for (const auto& r : lostRecv)
        if (onRecvDropped) onRecvDropped(r);
}

DownloadEnd downloadOnce(const std::string& url, const std::string& localFile,
                         std::function<void(const DataTo&)> onSendFailed, const TransferSettings& transfer,
                         int localFolder, std::string* reason) {
    HttpClient client;
    client.url = url;
    client.method = HttpClient::kDownload;
    client.wantResponse = true;
    client.timeoutSeconds = 600;  // a POST limit: downloads have their own deadline
    client.localFile = localFile;
    client.localFolder = localFolder;
    client.onSendFailed = std::move(onSendFailed);
    client.transfer = transfer;
    DataTo request;
    request.retries = 1;
    if (client.url.empty()) {
        if (reason) *reason = "no address";
        return DownloadEnd::Failed;
    }
    client.queue(std::move(request));
    while (client.running() && !client.sendQueueEmpty()) std::this_thread::sleep_for(kOneShotPoll);
    client.stop();
    if (reason) *reason = client.lastDownloadReason();
    return client.lastDownloadEnd();
}

void prepareCurlForThreads() {
    if (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_THREADSAFE) return;
    curl_global_init(CURL_GLOBAL_ALL);  // held until the process ends
}

}  // namespace updater
