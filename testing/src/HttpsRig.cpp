/*
 * Provides an HTTPS test rig. The openssl command line makes two CAs and several leaf certificates
 * in one folder. HttpsTestServer runs a Python server through HostPeer and learns its port from
 * the first "port N" line. It reads back the requests the server recorded, one per line, as
 * tab-separated fields with hex-encoded headers and body. ClosedLoopbackPort holds a loopback port
 * that is bound but never listened on.
 */
#include "testing/HttpsRig.h"
#include "testing/TimeScale.h"

#include "platform/Process.h"
#include "testing/TestPaths.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sstream>
#include <strings.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace senzo::testing {
namespace {

constexpr auto kOpensslDeadline = 20s;
constexpr auto kServerStartDeadline = 20s;

bool openssl(std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/openssl");
    // Success needs all three: the process started, did not time out, and exited with 0.
    const auto r = platform::runAndCollect(args, scaled(kOpensslDeadline), 4096);
    return r.started && !r.timedOut && r.exitCode == 0;
}

// A self-signed CA (no issuer), or a leaf for `altNames` (subjectAltName text) issued by `issuer`.
bool makeCertificate(const fs::path& folder, const std::string& name, const std::string& subject,
                     const std::string& altNames, const std::string& issuer) {
    const fs::path config = folder / "req.cnf";
    // The config is written once per folder and reused. prompt=no and the -subj argument keep
    // openssl from asking for a subject.
    if (!fs::exists(config) && !writeFile(config, "[req]\ndistinguished_name=dn\nprompt=no\n[dn]\nCN=unused\n"))
        return false;
    // clang-format off
    std::vector<std::string> args = {
        "req", "-config", config.string(), "-x509", "-newkey", "ec", "-pkeyopt",
        "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj", "/CN=" + subject,
        "-keyout", (folder / (name + ".key")).string(), "-out", (folder / (name + ".pem")).string()};
    // clang-format on
    if (issuer.empty()) {
        args.insert(args.end(), {"-addext", "basicConstraints=critical,CA:TRUE", "-addext",
                                 "keyUsage=critical,keyCertSign,cRLSign"});
    } else {
        // The leaf is signed with the issuer's .pem and .key from the same folder, so the issuer
        // must be made first.
        args.insert(args.end(),
                    {"-CA", (folder / (issuer + ".pem")).string(), "-CAkey", (folder / (issuer + ".key")).string(),
                     "-addext", "subjectAltName=" + altNames, "-addext", "basicConstraints=critical,CA:FALSE",
                     "-addext", "extendedKeyUsage=serverAuth"});
    }
    return openssl(args);
}

// Decodes two hex digits per byte, so "4142" gives "AB". A trailing odd digit is dropped, and
// std::stoi throws on a non-hex pair.
std::string fromHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

}  // namespace

std::optional<TestCertificates> TestCertificates::make(const fs::path& folder) {
    fs::create_directories(folder);
    const std::string local = "DNS:localhost,IP:127.0.0.1";
    // Both CAs come before the leaves that need them. "other-host" chains to the trusted CA but
    // names another host. "untrusted" names localhost but chains to the stranger CA. On failure,
    // files already made stay in the folder.
    if (!makeCertificate(folder, "ca", "Senzo Test CA", "", "") ||
        !makeCertificate(folder, "other-ca", "Senzo Stranger CA", "", "") ||
        !makeCertificate(folder, "localhost", "localhost", local, "ca") ||
        !makeCertificate(folder, "other-host", "updates.example.invalid", "DNS:updates.example.invalid", "ca") ||
        !makeCertificate(folder, "untrusted", "localhost", local, "other-ca"))
        return std::nullopt;
    auto identity = [&](const std::string& name) {
        return TlsIdentity{folder / (name + ".pem"), folder / (name + ".key")};
    };
    return TestCertificates{folder / "ca.pem", identity("localhost"), identity("other-host"), identity("untrusted")};
}

// The first header matching case-insensitively wins. An absent header and an empty value both give
// an empty string.
std::string RecordedRequest::header(const std::string& name) const {
    for (const auto& [k, v] : headers)
        if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
    return {};
}

std::unique_ptr<HttpsTestServer> HttpsTestServer::start(const TlsIdentity& identity, const fs::path& filesFolder) {
    const fs::path record = makeTempDir("https-record") / "requests.txt";
    // An empty greeting makes HostPeer::start return at once; the "port N" line is read here
    // instead.
    auto peer =
        HostPeer::start({"/usr/bin/python3", SENZO_HTTPS_SERVER_SCRIPT, "--cert", identity.cert.string(), "--key",
                         identity.key.string(), "--files", filesFolder.string(), "--record", record.string()},
                        "");
    if (!peer) return nullptr;
    const auto line = peer->readLine(kServerStartDeadline);
    // rfind at position 0 is a prefix test: "port 40123" gives substr(5) "40123".
    if (!line || line->rfind("port ", 0) != 0) return nullptr;
    const int port = std::stoi(line->substr(5));
    return std::unique_ptr<HttpsTestServer>(new HttpsTestServer(std::move(peer), port, record));
}

std::string HttpsTestServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Re-reads the whole record file on each call. Each line is method, path, header hex and body hex.
// Decoded header lines lose a trailing CR, and lines without ": " are skipped.
std::vector<RecordedRequest> HttpsTestServer::requests() const {
    std::vector<RecordedRequest> out;
    std::istringstream lines(readFile(record_));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        RecordedRequest r;
        std::string headerHex, bodyHex;
        std::getline(fields, r.method, '\t');
        std::getline(fields, r.path, '\t');
        std::getline(fields, headerHex, '\t');
        std::getline(fields, bodyHex, '\t');
        std::istringstream headerLines(fromHex(headerHex));
        std::string h;
        while (std::getline(headerLines, h)) {
            if (!h.empty() && h.back() == '\r') h.pop_back();
            const auto colon = h.find(": ");
            if (colon != std::string::npos) r.headers.emplace_back(h.substr(0, colon), h.substr(colon + 2));
        }
        r.body = fromHex(bodyHex);
        out.push_back(std::move(r));
    }
    return out;
}

// Polls the record file every 10 ms until at least count requests are in or the scaled deadline
// passes.
bool HttpsTestServer::waitForRequests(std::size_t count, std::chrono::milliseconds deadline) const {
    const auto end = std::chrono::steady_clock::now() + scaled(deadline);
    while (requests().size() < count) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Sends "release" and waits for the server's one-line reply.
void HttpsTestServer::releaseStalls() { peer_->ask("release"); }

// Binding to port 0 lets the kernel pick a free port. If socket, bind or getsockname fails, port_
// keeps its initial value.
ClosedLoopbackPort::ClosedLoopbackPort() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port_ = ntohs(addr.sin_port);
}

ClosedLoopbackPort::~ClosedLoopbackPort() {
    if (socket_ >= 0) close(socket_);
}

}  // namespace senzo::testing
