#pragma once

// A local stand-in for the kit's servers (the kit server, the configuration bucket, the image
// host), for tests of anything that talks HTTP. It listens on 127.0.0.1 on a port the system
// picks, answers from a script per method and path, and logs every request it gets.
//
//   testsupport::MockServer server;                       // plain HTTP; MockServer(trustedTls()) for HTTPS
//   testsupport::MockReply reply;
//   reply.body = R"({"ok":1})";
//   server.on("POST", "/app/start", reply);              // every POST /app/start gets this
//   server.onSequence("GET", "/cfg.json", {first, second}); // one per request, the last repeats
//   server.onRequest("POST", "/app/mark", [](const testsupport::RecordedRequest& r) { ... return reply; });
//   send a request to server.url("/app/start") ...
//   ASSERT_TRUE(server.waitForRequests(1, std::chrono::seconds(5)));
//   auto logged = server.requestsTo("POST", "/app/start");
//   logged[0].header("Content-Type"), logged[0].body, logged[0].decodedBody (gunzipped)
//
// A reply may be delayed, may carry an entity tag (a request whose If-None-Match equals it is
// answered 304 with no body), may be sent in chunks, or may fail on purpose: close the
// connection without any reply, close it half-way through the body, or never answer (until
// the server stops). Paths without a script get 404. Query strings are not part of the path
// (they are logged in `query`). The server stops when it is destroyed; stop() releases
// never-answering requests early.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kitserver/TestPki.h"

namespace testsupport {

struct MockReply {
    enum class Fault {
        None,
        CloseWithoutReply,  // the connection closes before the status line
        ResetMidBody,       // headers announce the whole body, half of it is sent, then close
        NeverAnswer,        // the request is held until the server stops
    };

    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // before anything is sent
    std::string etag;                    // sent as ETag; a matching If-None-Match gets 304
    bool chunked = false;                // chunked transfer, no Content-Length
    Fault fault = Fault::None;
};

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;  // "a=1&b=2", empty when none
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;         // as received
    bool gzip = false;        // Content-Encoding: gzip
    std::string decodedBody;  // the gunzipped body when gzip (empty if it did not decode), else body

    // The first header of that name (any case), or "" when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

class MockServer {
public:
    MockServer();                              // HTTP
    explicit MockServer(const TlsFiles& tls);  // HTTPS with tls.certFile / tls.keyFile
    ~MockServer();
    MockServer(const MockServer&) = delete;
    MockServer& operator=(const MockServer&) = delete;

    int port() const;
    std::string baseUrl() const;                     // "http://127.0.0.1:<port>" (https for TLS)
    std::string url(const std::string& path) const;  // baseUrl() + path

    // Scripts the answer to method + path (method in capitals), replacing an earlier script.
    MockServer& on(const std::string& method, const std::string& path, MockReply reply);
    // One reply per request in order; the last one answers every later request.
    MockServer& onSequence(const std::string& method, const std::string& path, std::vector<MockReply> replies);
    // The reply is made from each request (runs on a server thread; keep it thread-safe).
    using Responder = std::function<MockReply(const RecordedRequest&)>;
    MockServer& onRequest(const std::string& method, const std::string& path, Responder responder);

    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requestsTo(const std::string& method, const std::string& path) const;
    size_t requestCount() const;
    // Waits until at least `count` requests have been logged.
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
    void clearRequests();

    // Stops listening and releases held requests; the destructor calls it.
    void stop();
    // Stops every server still running (one a program forgot, or holds in a static), so no
    // server thread parses a request while the exit handlers run. Returns how many it stopped.
    static int stopAll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A loopback port that nothing listens on (bound once, then closed), for refused connections.
int closedLoopbackPort();

// A loopback listener that never accepts and whose queue is already full: connections to it
// stall before they are made, for connect time-outs.
class StalledListener {
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener&) = delete;
    StalledListener& operator=(const StalledListener&) = delete;
    int port() const { return port_; }
    std::string url(const std::string& path) const;

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    int port_ = 0;
};

}  // namespace testsupport
