#pragma once
// HTTPS on 127.0.0.1 for client tests: certificates made at test time with the openssl program
// and a small server (/usr/bin/python3, http.server + ssl) that serves files, answers 404, stalls,
// drops a connection mid-body and records every request. See https/tls_test_server.py.

#include "testing/HostPeer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace senzo::testing {

struct TlsIdentity {
    std::filesystem::path cert;
    std::filesystem::path key;
};

struct TestCertificates {
    std::filesystem::path caFile;  // the test CA that clients are told to trust
    TlsIdentity localhost;         // localhost and 127.0.0.1, issued by the test CA
    TlsIdentity otherHost;         // another host name only, issued by the test CA
    TlsIdentity untrusted;         // localhost and 127.0.0.1, issued by a second CA nobody trusts

    // Makes both CAs and the three identities in `folder`; nothing when openssl fails.
    static std::optional<TestCertificates> make(const std::filesystem::path& folder);
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
    std::string body;

    // The first value of a header, names compared without case; empty when absent.
    std::string header(const std::string& name) const;
};

class HttpsTestServer {
public:
    // Serves the files of `filesFolder` under /files/ with the given identity; null when the
    // server does not come up.
    static std::unique_ptr<HttpsTestServer> start(const TlsIdentity& identity,
                                                  const std::filesystem::path& filesFolder);

    int port() const { return port_; }
    // "https://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;

    std::vector<RecordedRequest> requests() const;
    // Waits until at least `count` requests have been recorded.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds deadline) const;
    // Lets every stalled answer, and every later one, go on.
    void releaseStalls();

private:
    HttpsTestServer(std::unique_ptr<HostPeer> peer, int port, std::filesystem::path record)
        : peer_(std::move(peer)), port_(port), record_(std::move(record)) {}
    std::unique_ptr<HostPeer> peer_;
    int port_;
    std::filesystem::path record_;
};

// A loopback port held bound but not listening while the object lives: connections to it are
// refused, and nothing else can take the port meanwhile.
class ClosedLoopbackPort {
public:
    ClosedLoopbackPort();
    ~ClosedLoopbackPort();
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;
    int port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace senzo::testing
