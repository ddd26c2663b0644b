/*
 * Tests HttpClient and downloadOnce against an HTTPS test server that each test starts with
 * certificates made in a temporary folder. The fixture builds clients that trust the test CA,
 * write diagnostic lines into a temporary file the test reads back, and report each failed
 * request's tag to a TagLog in order. A test queues requests, waits with finish until the send
 * queue is empty and stops the client, then checks the files written, the requests the server saw,
 * the failure tags and the diagnostic lines. The request path chooses how the test server answers,
 * for example a given status or a stalled body.
 */
#include "updater/HttpClient.h"

#include "platform/LogText.h"
#include "testing/ForgingName.h"
#include "testing/HttpsRig.h"
#include "testing/SmallDisk.h"
#include "testing/TestPaths.h"
#include "testing/TimeScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using senzo::testing::HttpsTestServer;
using senzo::testing::TestCertificates;
using updater::DataTo;
using updater::HttpClient;

namespace {

// Tags of the requests a callback received, in order.
class TagLog {
public:
    // The lambda captures this, so the TagLog must outlive any client holding the recorder; the
    // lock is there because the client's worker thread calls it.
    std::function<void(const DataTo&)> recorder() {
        return [this](const DataTo& r) {
            std::lock_guard<std::mutex> lock(mutex_);
            tags_.push_back(r.tag);
        };
    }
    std::vector<std::int32_t> tags() {
        std::lock_guard<std::mutex> lock(mutex_);
        return tags_;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        tags_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::int32_t> tags_;
};

// userData is 1000 plus the tag, so a response can be matched to its request (tag 9 gives 1009).
// An empty body leaves data null and size untouched.
DataTo request(std::int32_t tag, std::uint8_t retries = 1, const std::string& body = {}) {
    DataTo r;
    r.tag = tag;
    r.retries = retries;
    r.userData = 1000 + tag;
    if (!body.empty()) {
        r.data = std::make_shared<const std::string>(body);
        r.size = static_cast<std::int64_t>(body.size());
    }
    return r;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Searching again from pos + 1 counts overlapping matches: "aa" occurs 3 times in "aaaa".
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) ++n;
    return n;
}

class HttpClientTest : public ::testing::Test {
protected:
    // An ASSERT failing here ends the test before its body runs. The tmpfile is removed by the
    // system once it is closed in TearDown.
    void SetUp() override {
        dir_ = senzo::testing::makeTempDir("http");
        certs_ = TestCertificates::make(dir_ / "certs");
        ASSERT_TRUE(certs_) << "openssl could not make the test certificates";
        files_ = dir_ / "files";
        fs::create_directories(files_);
        diagnostics_ = std::tmpfile();
        ASSERT_NE(diagnostics_, nullptr);
    }
    void TearDown() override {
        if (diagnostics_) std::fclose(diagnostics_);
    }

    std::unique_ptr<HttpsTestServer> serve(const senzo::testing::TlsIdentity& identity) {
        auto server = HttpsTestServer::start(identity, files_);
        EXPECT_TRUE(server) << "the HTTPS test server did not start";
        return server;
    }

    // A client that trusts the test CA and writes its lines where the test can read them.
    std::unique_ptr<HttpClient> client(const std::string& url, const std::string& method) {
        auto c = std::make_unique<HttpClient>();
        c->url = url;
        c->method = method;
        c->transfer.caFile = certs_->caFile.string();
        c->diagnostics = diagnostics_;
        // Every client made by this fixture reports to the same failed_ log, so tests that make
        // several clients clear it between cases.
        c->onSendFailed = failed_.recorder();
        return c;
    }

    // Waits until the worker has taken every queued request, then stops it after the last.
    static void finish(HttpClient& c) {
        // Scaled by the test time scale so slow machines get longer. If the deadline passes, stop
        // is still called and the test's own checks fail.
        const auto end = std::chrono::steady_clock::now() + senzo::testing::scaled(60s);
        while (!c.sendQueueEmpty() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
        c.stop();
    }

    std::string diagnostics() {
        // Flushed first so lines the client wrote through this FILE* are in the file before it is
        // read from the start. Reading to the end leaves the position there, so later lines are
        // appended.
        std::fflush(diagnostics_);
        std::rewind(diagnostics_);
        std::string text;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, diagnostics_)) > 0;) text.append(buf, n);
        return text;
    }

    fs::path dir_, files_;
    std::optional<TestCertificates> certs_;
    std::FILE* diagnostics_ = nullptr;
    TagLog failed_;
};

// An answer of status 300 or more (an error page, a redirect that is not followed) is a failed
// download with its status, and none of its body is written: a signed list served as a 500's body
// was once taken as the list.
TEST_F(HttpClientTest, DownloadsArriveByteForByteAndAnErrorStatusFails) {
    std::string package;
    // Each byte depends on its offset, so a reordered or repeated block would not match: i = 1
    // gives 7, i = 256 gives (1792 + 1) & 0xFF = 1. At 300000 bytes the body spans many reads.
    for (int i = 0; i < 300000; ++i) package.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "package.bin", package));
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);

    const struct {
        std::string path;
        fs::path localFile;
        bool written;
        std::string content;
        std::string failure;  // the failed download's reason; empty: no failure
    } cases[] = {
        {"/files/package.bin", dir_ / "package.bin", true, package, ""},
        {"/files/missing.bin", dir_ / "missing.bin", true, "", "HTTP status 404"},
        {"/status/500/package.bin", dir_ / "500.bin", true, "", "HTTP status 500"},
        {"/status/302/package.bin", dir_ / "302.bin", true, "", "HTTP status 302"},
        {"/status/300/package.bin", dir_ / "300.bin", true, "", "HTTP status 300"},
        {"/status/299/package.bin", dir_ / "299.bin", true, package, ""},
        {"/files/package.bin", dir_ / "no-such-folder" / "package.bin", false, "", ""},
    };
    // The cases with error statuses still create their file but leave it empty. Status 299 counts
    // as success and 300 as failure, which places the cut exactly at 300. When the local file
    // cannot be opened, nothing is fetched and no failure is reported.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " -> " + c.localFile.string());
        failed_.clear();
        auto http = client(server->url(c.path), HttpClient::kDownload);
        http->localFile = c.localFile.string();
        http->queue(request(1));
        finish(*http);
        EXPECT_EQ(fs::exists(c.localFile), c.written);
        EXPECT_EQ(senzo::testing::readFile(c.localFile), c.content);
        // Each failing case reports exactly one failed tag, so clearing the log per case keeps the
        // counts apart.
        EXPECT_EQ(failed_.tags().size(), c.failure.empty() ? 0u : 1u);
        if (!c.failure.empty()) {
            EXPECT_EQ(http->lastDownloadEnd(), updater::DownloadEnd::Failed);
            EXPECT_EQ(http->lastDownloadReason(), c.failure);
        }
    }
    // Seven cases, minus the one whose local folder does not exist, give 6 requests at the server.
    EXPECT_EQ(server->requests().size(), 6u) << "a file that cannot be opened is not downloaded";
}

// A download that meets a full disk fails with what the system says, in its reason and on a line
// of its own: also one small enough to wait in the file's buffer until the file is closed. What it
// wrote goes at once (it was left until the next check): also where the download itself filled
// the disk, which then has its room back.
TEST_F(HttpClientTest, ADownloadOntoAFullDiskFailsWithTheSystemsReason) {
    const fs::path full = dir_ / "full";
    senzo::testing::SmallDisk disk(full);
    // Skipped rather than failed where the test cannot mount its small file system.
    if (!disk.mounted()) GTEST_SKIP() << "no file system can be mounted here";
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "large.bin", std::string(300000, 'p')));
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "small.bin", std::string(100, 'p')));
    ASSERT_TRUE(senzo::testing::writeFile(full / "kept.txt", "kept"));
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    const struct {
        const char* name;
        bool fillFirst;
    } cases[] = {{"large.bin", false}, {"large.bin", true}, {"small.bin", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fillFirst ? " onto a full disk" : " filling the disk"));
        if (c.fillFirst) disk.fill();
        std::rewind(diagnostics_);
        // The diagnostics are emptied per case, so the line searched for below can only come from
        // this case's download.
        ASSERT_EQ(ftruncate(fileno(diagnostics_), 0), 0);
        auto http = client(server->url(std::string("/files/") + c.name), HttpClient::kDownload);
        http->localFile = (full / c.name).string();
        http->queue(request(1));
        finish(*http);
        const std::string why = "cannot write " + (full / c.name).string() + ": No space left on device";
        EXPECT_EQ(http->lastDownloadEnd(), updater::DownloadEnd::Failed);
        EXPECT_EQ(http->lastDownloadReason(), why);
        EXPECT_NE(diagnostics().find(why + "\n"), std::string::npos) << diagnostics();
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(full)) left.push_back(entry.path().filename().string());
        std::sort(left.begin(), left.end());
        // Only fill's .filler (when used) and kept.txt may remain: the partly written download is
        // gone in every case.
        EXPECT_EQ(left, c.fillFirst ? (std::vector<std::string>{".filler", "kept.txt"})
                                    : std::vector<std::string>{"kept.txt"})
            << "the part written is left";
        if (!c.fillFirst) {
            // When the download itself filled the disk, writing 32768 bytes proves its space was
            // given back once it was removed.
            EXPECT_TRUE(senzo::testing::writeFile(full / "room.bin", std::string(32768, 'r'))) << "no room again";
            fs::remove(full / "room.bin");
        }
    }
}

// A download's lines carry outside text: the server's header lines (libcurl's verbose lines) and
// the file's name. Whatever they hold, each shows cleaned on lines of the client's own.
TEST_F(HttpClientTest, OutsideTextInItsLinesShowsClean) {
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "package.bin", "package"));
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    // The name goes into the request path as hex, so the test server receives those bytes without
    // the URL having to carry them.
    const std::string hex = senzo::testing::hexBytes(senzo::testing::kForgingName);
    const struct {
        const char* name;
        std::string path;
        fs::path localFile;
        std::string line;  // a line of the diagnostics
    } cases[] = {
        // The line break ends the header line: what follows is a header line of the server's.
        {"a header line of the server's", "/note/" + hex, dir_ / "noted.bin",
         "< forged: line " + platform::shownText(senzo::testing::kForgingName.substr(15)) + "\n"},
        {"the file's name", "/files/package.bin", dir_ / senzo::testing::kForgingName / "package.bin",
         "cannot write " + platform::shownText((dir_ / senzo::testing::kForgingName / "package.bin").string()) +
             ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::rewind(diagnostics_);
        ASSERT_EQ(ftruncate(fileno(diagnostics_), 0), 0);
        auto http = client(server->url(c.path), HttpClient::kDownload);
        http->localFile = c.localFile.string();
        http->queue(request(1));
        finish(*http);
        const std::string said = diagnostics();
        // The failure message shows the diagnostics through shownText, so the test's own output
        // stays on clean lines as well.
        EXPECT_NE(said.find(c.line), std::string::npos) << platform::shownText(said);
        EXPECT_FALSE(senzo::testing::showsForgery(said)) << platform::shownText(said);
    }
}

// Downloads are made with mode 0600 whatever the umask, never through a link, and inside the
// folder the client was given as a descriptor even when that folder's name is taken over later.
TEST_F(HttpClientTest, DownloadsArePrivateNeverFollowALinkAndStayInTheirFolder) {
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "package.bin", "package"));
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    const fs::path folder = dir_ / "download", victim = dir_ / "victim.txt";
    fs::create_directories(folder);
    ASSERT_TRUE(senzo::testing::writeFile(victim, "precious"));
    fs::create_symlink(victim, folder / "linked.bin");
    ASSERT_TRUE(senzo::testing::writeFile(folder / "old.bin", "old"));
    fs::permissions(folder / "old.bin", fs::perms(0664), fs::perm_options::replace);
    // The folder is held open as a descriptor and given to the client as localFolder, with
    // localFile then relative to it.
    const int held = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // With umask 002 a plain create would give 0664: the 0600 checked below must come from the
    // client itself.
    const mode_t umaskBefore = umask(002);
    const auto download = [&](const std::string& name) {
        auto http = client(server->url("/files/package.bin"), HttpClient::kDownload);
        http->localFile = name;
        http->localFolder = held;
        http->queue(request(1));
        finish(*http);
    };
    // old.bin already exists at 0664, so this also checks that an existing file ends up at 0600.
    for (const char* name : {"new.bin", "old.bin"}) {
        SCOPED_TRACE(name);
        download(name);
        EXPECT_EQ(senzo::testing::readFile(folder / name), "package");
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms(0600));
    }
    // The symlink points at victim; the download must not write through it, and the link itself is
    // left in place.
    download("linked.bin");
    EXPECT_EQ(senzo::testing::readFile(victim), "precious");
    EXPECT_TRUE(fs::is_symlink(folder / "linked.bin"));

    // The folder is renamed away and a link to another folder put under its name.
    fs::rename(folder, dir_ / "moved");
    fs::create_directory_symlink(dir_ / "elsewhere", folder);
    fs::create_directories(dir_ / "elsewhere");
    download("after.bin");
    EXPECT_EQ(senzo::testing::readFile(dir_ / "moved" / "after.bin"), "package");
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
    umask(umaskBefore);
    close(held);
}

// An endless answer stops at the size cap, a dripping one at the deadline, a stalled one at the
// low-speed abort: each a failed download that says why.
TEST_F(HttpClientTest, ADownloadStopsAtItsSizeCapItsDeadlineAndTheLowSpeedAbort) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    const struct {
        const char* path;
        std::uint64_t maxBytes;
        std::chrono::seconds deadline;
        long lowSpeedSeconds;  // long where the case is not about it: a loaded test server can pause
        updater::DownloadEnd end;
    } cases[] = {
        {"/endless/package.bin", 1 << 20, 0s, 20, updater::DownloadEnd::TooLarge},
        {"/drip/package.bin", 0, 2s, 20, updater::DownloadEnd::TooLong},
        {"/stall/package.bin", 0, 120s, 1, updater::DownloadEnd::TooSlow},
        {"/files/small.bin", 5, 25s, 20, updater::DownloadEnd::Done},
    };
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "small.bin", "small"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        updater::TransferSettings transfer;
        transfer.caFile = certs_->caFile.string();
        transfer.maxBytes = c.maxBytes;
        transfer.deadline = c.deadline;
        transfer.lowSpeedSeconds = c.lowSpeedSeconds;
        const fs::path file = dir_ / "capped.bin";
        const auto start = std::chrono::steady_clock::now();
        // downloadOnce runs one transfer on the calling thread and returns how it ended.
        EXPECT_EQ(updater::downloadOnce(server->url(c.path), file.string(), failed_.recorder(), transfer), c.end);
        // Each case must end well under the scaled 30s, so the limit, not a server timeout, is
        // what stopped it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(30s));
        if (c.maxBytes != 0) {
            EXPECT_LE(fs::file_size(file), c.maxBytes);
        }
    }
    // The three cases that stop early report failures; the Done case reports none.
    EXPECT_EQ(failed_.tags().size(), 3u);
}

TEST_F(HttpClientTest, EachFailedAttemptPrintsALineAndTheRequestFailsOnce) {
    senzo::testing::ClosedLoopbackPort closed;
    auto http = client("https://127.0.0.1:" + std::to_string(closed.port()) + "/list.xml", HttpClient::kDownload);
    http->localFile = (dir_ / "list.xml").string();
    // Three retries give three attempts, each with its own diagnostic line, but one failure
    // callback for tag 7.
    http->queue(request(7, 3));
    finish(*http);
    EXPECT_EQ(count(diagnostics(), "curl return not ok 0\n"), 3u);
    EXPECT_EQ(failed_.tags(), std::vector<std::int32_t>{7});
}

// Zero retries fails the request without any attempt: the server records nothing and no attempt
// line is printed.
TEST_F(HttpClientTest, ARequestWithoutRetriesIsNeverTried) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    auto http = client(server->url("/submit"), "POST");
    http->queue(request(3, 0, "{}"));
    finish(*http);
    EXPECT_EQ(failed_.tags(), std::vector<std::int32_t>{3});
    EXPECT_EQ(count(diagnostics(), "curl return not ok"), 0u);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(HttpClientTest, EveryKindVerifiesTheServersCertificateAndHostName) {
    ASSERT_TRUE(senzo::testing::writeFile(files_ / "list.xml", "<configuration/>"));
    const struct {
        const char* name;
        const senzo::testing::TlsIdentity* identity;
        bool accepted;
    } servers[] = {
        {"trusted", &certs_->localhost, true},
        {"another host name", &certs_->otherHost, false},
        {"untrusted CA", &certs_->untrusted, false},
    };
    // All three kinds of request go to each server with tags 1 to 3. Against a server the client
    // rejects, all three tags fail and the server records no request.
    for (const auto& s : servers) {
        auto server = serve(*s.identity);
        ASSERT_TRUE(server);
        std::int32_t tag = 0;
        std::vector<std::int32_t> expectFailed;
        for (const char* method : {HttpClient::kDownload, HttpClient::kFormPost, "POST"}) {
            SCOPED_TRACE(std::string(s.name) + " " + method);
            ++tag;
            auto http = client(server->url(method == HttpClient::kDownload ? "/files/list.xml" : "/submit"), method);
            http->localFile = (dir_ / ("download-" + std::to_string(tag))).string();
            updater::MultipartForm form;
            // The same request serves all three kinds; the empty form is there so the form-post
            // kind has one to send. form lives on the stack and outlives finish.
            DataTo r = request(tag, 1, "payload");
            r.form = &form;
            http->queue(r);
            finish(*http);
            if (!s.accepted) expectFailed.push_back(tag);
        }
        EXPECT_EQ(failed_.tags(), expectFailed) << s.name;
        EXPECT_EQ(server->requests().size(), s.accepted ? 3u : 0u) << s.name;
        failed_.clear();
    }
}

TEST_F(HttpClientTest, AStalledOrDroppedDownloadFails) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    // A stalled answer and a dropped connection both fail; lowSpeedSeconds = 1 keeps the stall
    // short enough to end under the scaled 15s.
    for (const char* path : {"/stall/package.bin", "/drop/package.bin"}) {
        SCOPED_TRACE(path);
        auto http = client(server->url(path), HttpClient::kDownload);
        http->localFile = (dir_ / "package.bin").string();
        http->transfer.lowSpeedSeconds = 1;
        const auto start = std::chrono::steady_clock::now();
        http->queue(request(5));
        finish(*http);
        EXPECT_LT(std::chrono::steady_clock::now() - start, senzo::testing::scaled(15s));
    }
    EXPECT_EQ(failed_.tags(), (std::vector<std::int32_t>{5, 5}));
}

TEST_F(HttpClientTest, JsonPostSendsItsHeadersInOrderAndQueuesTheResponse) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    auto http = client(server->url("/submit"), "POST");
    http->wantResponse = true;
    http->contentType = "application/json; charset=utf-8";
    // The headers must reach the server after Content-Type and in the order listed, which the
    // collected list below checks.
    http->headers = {"X-Senzo-First: one", "X-Senzo-Second: two"};
    const std::string body = "{\"event\":\"check\",\"n\":1}";
    http->queue(request(9, 2, body));
    finish(*http);

    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    std::vector<std::string> ours;
    for (const auto& [name, value] : requests[0].headers)
        if (name == "Content-Type" || name.rfind("X-Senzo-", 0) == 0) ours.push_back(name + ": " + value);
    EXPECT_EQ(ours, (std::vector<std::string>{"Content-Type: application/json; charset=utf-8", "X-Senzo-First: one",
                                              "X-Senzo-Second: two"}));

    const auto responses = http->responses();
    ASSERT_EQ(responses.size(), 1u);
    ASSERT_TRUE(responses[0].data);
    EXPECT_EQ(*responses[0].data, "posted");
    // The response keeps the request's tag, userData and retries; size 6 is the length of
    // "posted".
    EXPECT_EQ(responses[0].size, 6);
    EXPECT_EQ(responses[0].tag, 9);
    EXPECT_EQ(responses[0].userData, 1009);
    EXPECT_EQ(responses[0].retries, 2);
    EXPECT_EQ(responses[0].form, nullptr);
}

// A 404 here is not a failure, unlike a download, where a 404 fails with its status.
TEST_F(HttpClientTest, AnythingButPostGoesWithoutABody) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    auto http = client(server->url("/files/none"), "GET");
    http->queue(request(1, 1, "{\"ignored\":true}"));
    finish(*http);
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_TRUE(failed_.tags().empty()) << "a 404 answer is no failure";
}

TEST_F(HttpClientTest, FormPostCarriesItsPartAndFreesAFlaggedFormAfterSuccess) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    auto http = client(server->url("/upload"), HttpClient::kFormPost);
    // Built with an explicit length of 9, so the NUL inside the text is kept and not taken as the
    // string's end.
    const std::string bytes("log\0line\xff", 9);

    // execute runs the request at once on this thread. A flagged form is deleted and r.form set to
    // null; an unflagged one is left for the caller to delete.
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "flagged" : "kept by the caller");
        auto* form = new updater::MultipartForm;
        form->deleteAfterSend = flagged;
        form->texts = {{updater::MultipartForm::PartName, "upfile"},
                       {updater::MultipartForm::FileName, "report.log"},
                       {updater::MultipartForm::ContentType, "text/plain"}};
        DataTo r = request(1, 1, bytes);
        r.form = form;
        ASSERT_TRUE(http->execute(r));
        if (flagged) {
            EXPECT_EQ(r.form, nullptr);
        } else {
            EXPECT_EQ(r.form, form);
            delete form;
        }
    }
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Content-Type").rfind("multipart/form-data; boundary=", 0), 0u);
    // Only the first request's body is checked; the part's bytes must appear unchanged, NUL and
    // 0xff included.
    const std::string& body = requests[0].body;
    EXPECT_NE(body.find("Content-Disposition: form-data; name=\"upfile\"; filename=\"report.log\"\r\n"
                        "Content-Type: text/plain\r\n\r\n" +
                        bytes + "\r\n"),
              std::string::npos)
        << body;

    DataTo withoutForm = request(2);
    // A form post without a form is refused by execute and returns false.
    EXPECT_FALSE(http->execute(withoutForm));
}

TEST_F(HttpClientTest, ThePeriodicCheckTrimsBothQueuesFromTheFront) {
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    auto http = client(server->url("/stall/package.bin"), HttpClient::kDownload);
    http->localFile = (dir_ / "package.bin").string();
    http->wantResponse = true;
    http->maxSendQueue = 2;
    http->maxRecvQueue = 1;
    http->checkPeriod = 1;
    TagLog dropped;
    http->onRecvDropped = dropped.recorder();

    // Tag 1 holds the worker on the stalled answer while tags 2 to 6 pile up. With maxSendQueue 2,
    // the check drops 2, 3 and 4 from the front (lostSend=3), and 5 and 6 are sent. With
    // maxRecvQueue 1, the responses for 1, 5 and 6 push the receive queue over its cap twice,
    // dropping 1 and then 5 (lostRecv=1 twice) and leaving 6.
    http->queue(request(1));
    ASSERT_TRUE(server->waitForRequests(1, 20s));  // the worker now waits on the stalled answer
    for (std::int32_t tag = 2; tag <= 6; ++tag) http->queue(request(tag));
    server->releaseStalls();
    finish(*http);

    EXPECT_EQ(failed_.tags(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(dropped.tags(), (std::vector<std::int32_t>{1, 5}));
    const std::string lines = diagnostics();
    EXPECT_EQ(count(lines, "check_max_srque, lostSend=3, lostRecv=0\n"), 1u);
    EXPECT_EQ(count(lines, "check_max_srque, lostSend=0, lostRecv=1\n"), 2u);
    EXPECT_EQ(server->requests().size(), 3u);
    ASSERT_EQ(http->responses().size(), 1u);
    EXPECT_EQ(http->responses()[0].tag, 6);
}

TEST_F(HttpClientTest, StopTwiceAndRequestsLeftQueuedAreDroppedQuietly) {
    HttpClient http;
    http.onSendFailed = failed_.recorder();
    // Stopping a client that was never started, and stopping it twice, is harmless; a request
    // queued after stop is dropped without a failure callback.
    http.stop();
    EXPECT_FALSE(http.running());
    http.stop();
    http.queue(request(1));
    EXPECT_TRUE(failed_.tags().empty());
}

TEST_F(HttpClientTest, OneShotDownloadFetchesTheFileOrReportsTheFailure) {
    ASSERT_TRUE(
        senzo::testing::writeFile(files_ / "list.xml", "<configuration><version>2.1.0</version></configuration>"));
    auto server = serve(certs_->localhost);
    ASSERT_TRUE(server);
    updater::TransferSettings trustTestCa;
    trustTestCa.caFile = certs_->caFile.string();

    // On success the file holds the served body byte for byte and no failure is reported.
    updater::downloadOnce(server->url("/files/list.xml"), (dir_ / "list.xml").string(), failed_.recorder(),
                          trustTestCa);
    EXPECT_EQ(senzo::testing::readFile(dir_ / "list.xml"), "<configuration><version>2.1.0</version></configuration>");
    EXPECT_TRUE(failed_.tags().empty());

    senzo::testing::ClosedLoopbackPort closed;
    std::string reason;
    EXPECT_EQ(updater::downloadOnce("https://127.0.0.1:" + std::to_string(closed.port()) + "/list.xml",
                                    (dir_ / "other.xml").string(), failed_.recorder(), trustTestCa, AT_FDCWD, &reason),
              updater::DownloadEnd::Failed);
    EXPECT_EQ(failed_.tags().size(), 1u);
    EXPECT_EQ(reason.rfind("Couldn't connect to server: Failed to connect to 127.0.0.1 port ", 0), 0u) << reason;

    // An empty URL returns before any transfer: the reason is "no address", no callback runs and
    // no file is created.
    updater::downloadOnce("", (dir_ / "none.xml").string(), failed_.recorder(), trustTestCa, AT_FDCWD, &reason);
    EXPECT_EQ(failed_.tags().size(), 1u) << "an empty URL queues nothing";
    EXPECT_EQ(reason, "no address");
    EXPECT_FALSE(fs::exists(dir_ / "none.xml"));
}

}  // namespace
