// The Debian library is built with these; the header must see the same ones.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include "kitserver/MockServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <thread>

#include "kitserver/Gzip.h"

namespace testsupport {

namespace {

// Kept out of the way of the library's own request decompression, so the log sees the bytes
// exactly as the client sent them.
const char* const kStashedEncoding = "X-Mock-Content-Encoding";

bool equalsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Port of one end of socket `fd`: the far end when `peer` is set, else the near one. Gives -1 when
// the descriptor is closed, is not a socket, has no peer to ask for, or is not IPv4.
int localPort(int fd, bool peer)
{
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    const int rc = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                        : getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0 || addr.ss_family != AF_INET) {
        return -1;
    }
    return ntohs(reinterpret_cast<sockaddr_in*>(&addr)->sin_port);
}

// Shuts the connection of `req` down under the library's feet: the client sees the connection
// close with nothing (more) received. The library keeps and later closes the descriptor.
void dropConnection(const httplib::Request& req)
{
    // Caps the scan, since a process may be allowed a very large number of descriptors.
    const int limit = std::min(static_cast<int>(sysconf(_SC_OPEN_MAX)), 65536);
    for (int fd = 3; fd < limit; ++fd) {
        // Both ports must match. Connections to one server share its local port, so only the
        // remote port tells them apart. A client in this same process holds the mirrored pair:
        // with server port 40000 and client port 51000, the server's end is (40000, 51000) and the
        // client's is (51000, 40000), which does not match.
        if (localPort(fd, false) == req.local_port && localPort(fd, true) == req.remote_port) {
            // Closing here instead would free the number for reuse, and the library's later close
            // could then hit an unrelated descriptor.
            shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

}  // namespace

// The first header that matches wins. A missing header and an empty one both give an empty string;
// hasHeader() tells them apart.
std::string RecordedRequest::header(const std::string& name) const
{
    for (const auto& h : headers) {
        if (equalsIgnoringCase(h.first, name)) {
            return h.second;
        }
    }
    return std::string();
}

bool RecordedRequest::hasHeader(const std::string& name) const
{
    for (const auto& h : headers) {
        if (equalsIgnoringCase(h.first, name)) {
            return true;
        }
    }
    return false;
}

// State shared between the test's threads and the library's handler threads. `mutex` guards
// `stopping`, the two reply tables, the `served` counts and the log. `server`, `tls` and `port`
// are set before the listening thread starts and are then read without the lock. `changed` is
// signalled both for a new request and for the stop, so each waiter checks its own condition.
struct MockServer::Impl {
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    int port = 0;
    std::thread thread;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    // Keyed by exact method and path; the query string takes no part in the lookup.
    std::map<std::pair<std::string, std::string>, std::vector<MockReply>> scripts;
    // How many scripted replies each key has given so far, which is the position in its sequence.
    std::map<std::pair<std::string, std::string>, size_t> served;
    std::map<std::pair<std::string, std::string>, MockServer::Responder> responders;
    std::vector<RecordedRequest> log;

    void start()
    {
        // Applies to the whole process. Without it, writing to a connection that the client or
        // dropConnection() has already ended could kill the process.
        signal(SIGPIPE, SIG_IGN);
        if (!server->is_valid()) {
            throw std::runtime_error("mock server could not be set up");
        }
        // One request per connection, so dropping a connection affects no other request.
        server->set_keep_alive_max_count(1);
        // Runs before the body is read: with Content-Encoding renamed, the library finds nothing
        // to decompress. record() restores the name.
        server->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
            // The request object is the library's own, non-const one.
            auto& headers = const_cast<httplib::Request&>(req).headers;
            auto found = headers.find("Content-Encoding");
            if (found != headers.end()) {
                // Copied first, because erasing the entry invalidates `found`.
                const std::string value = found->second;
                headers.erase(found);
                headers.emplace(kStashedEncoding, value);
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        // Every route leads to handle(), which looks the reply up in the tables above, so replies
        // can be added or replaced while the server runs.
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        server->Get(".*", handler);
        server->Post(".*", handler);
        server->Put(".*", handler);
        server->Delete(".*", handler);
        server->Patch(".*", handler);
        server->Options(".*", handler);
        // The system picks a free port. Binding happens before the thread starts, so the port is
        // known once the constructor returns.
        port = server->bind_to_any_port("127.0.0.1");
        if (port <= 0) {
            throw std::runtime_error("mock server could not bind");
        }
        thread = std::thread([this] { server->listen_after_bind(); });
        // Listening begins on the other thread, so this waits, for at most 10 seconds, until the
        // server reports that it is running.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server->is_running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void stop()
    {
        {
            // Only the first call does the work; a later one returns at once, without waiting for
            // the first to finish. The lock is released before the join, because handlers need it
            // to see the flag and leave.
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) {
                return;
            }
            stopping = true;
        }
        // Wakes handlers held in a delay or in NeverAnswer. If they slept on, the join below would
        // wait for them.
        changed.notify_all();
        server->stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Waits for `delay` or until the server stops; false when it stops.
    bool sleepFor(std::chrono::milliseconds delay)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // wait_for() returns the value of `stopping`. A wake-up for a newly logged request finds
        // it false and goes on waiting for the rest of the delay.
        return !changed.wait_for(lock, delay, [this] { return stopping; });
    }

    // Turns the library's request into the logged form, with the stashed encoding header back
    // under its real name.
    RecordedRequest record(const httplib::Request& req)
    {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        const auto q = req.target.find('?');
        // For "/a?x=1" the query is "x=1", without the question mark; with no question mark it
        // stays empty.
        if (q != std::string::npos) {
            r.query = req.target.substr(q + 1);
        }
        for (const auto& h : req.headers) {
            if (equalsIgnoringCase(h.first, kStashedEncoding)) {
                r.headers.emplace_back("Content-Encoding", h.second);
                r.gzip = equalsIgnoringCase(h.second, "gzip");
            } else {
                r.headers.emplace_back(h.first, h.second);
            }
        }
        r.body = req.body;
        if (r.gzip) {
            // A body that is marked gzip but is not one whole stream leaves decodedBody empty;
            // `body` still holds the bytes as sent.
            gunzip(r.body, r.decodedBody);
        } else {
            r.decodedBody = r.body;
        }
        return r;
    }

    // Finds the reply for a request, a responder before a script. False means that nothing is
    // registered, and the client gets a 404.
    bool pick(const RecordedRequest& request, MockReply& reply)
    {
        std::unique_lock<std::mutex> lock(mutex);
        const auto key = std::make_pair(request.method, request.path);
        auto responder = responders.find(key);
        if (responder != responders.end()) {
            // The responder is copied and called without the lock, so it may itself use this
            // server, for example requests() or on(), without a deadlock.
            auto make = responder->second;
            lock.unlock();
            reply = make(request);
            return true;
        }
        auto found = scripts.find(key);
        if (found == scripts.end() || found->second.empty()) {
            return false;
        }
        size_t& n = served[key];
        // The last reply repeats once the sequence is used up: with three replies, five requests
        // get indexes 0, 1, 2, 2, 2.
        reply = found->second[std::min(n, found->second.size() - 1)];
        ++n;
        return true;
    }

    void handle(const httplib::Request& req, httplib::Response& res)
    {
        // Logged before any reply is chosen, so waitForRequests() also sees requests that are
        // delayed, dropped or never answered. A request in the log may therefore still be waiting
        // for its reply.
        const RecordedRequest recorded = record(req);
        {
            std::lock_guard<std::mutex> lock(mutex);
            log.push_back(recorded);
        }
        changed.notify_all();

        MockReply reply;
        if (!pick(recorded, reply)) {
            res.status = 404;
            res.set_content("no script for " + req.method + " " + req.path, "text/plain");
            return;
        }
        if (reply.delay.count() > 0 && !sleepFor(reply.delay)) {
            dropConnection(req);
            return;
        }
        switch (reply.fault) {
            case MockReply::Fault::NeverAnswer: {
                std::unique_lock<std::mutex> lock(mutex);
                // Holds this handler's thread until the server stops.
                changed.wait(lock, [this] { return stopping; });
                lock.unlock();
                dropConnection(req);
                return;
            }
            case MockReply::Fault::CloseWithoutReply: dropConnection(req); return;
            default: break;
        }

        for (const auto& h : reply.headers) {
            res.set_header(h.first, h.second);
        }
        if (!reply.etag.empty()) {
            res.set_header("ETag", reply.etag);
            // Compares the whole header text, so a list of tags does not match. The 304 replaces
            // the scripted status and has no body, but the headers set above are still sent.
            if (req.get_header_value("If-None-Match") == reply.etag) {
                res.status = 304;
                return;
            }
        }
        res.status = reply.status;
        // The providers below run after this function has returned and `reply` is gone, so they
        // share ownership of the body.
        auto body = std::make_shared<std::string>(std::move(reply.body));
        if (reply.fault == MockReply::Fault::ResetMidBody) {
            res.set_content_provider(body->size(), "application/octet-stream",
                                     [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // The full length is announced but only half is sent. For
                                         // a 10-byte body the first call writes 5 bytes, and the
                                         // next, at offset 5, ends the transfer.
                                         const size_t half = body->size() / 2;
                                         if (offset >= half) {
                                             return false;  // the library closes the connection here
                                         }
                                         sink.write(body->data() + offset, std::min(length, half - offset));
                                         return true;
                                     });
        } else if (reply.chunked) {
            res.set_chunked_content_provider(reply.contentType, [body](size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // Sends pieces of at most 16384 bytes: a 40000-byte body goes out as 16384, 16384
                // and 7232, and the following call finishes it.
                sink.write(body->data() + offset, std::min<size_t>(16384, body->size() - offset));
                return true;
            });
        } else {
            res.set_content(*body, reply.contentType);
        }
    }
};

namespace {
// Servers alive now, for stopAll(). Never destroyed: stopAll() may run from exit handlers.
struct Live {
    std::mutex mutex;
    std::set<MockServer*> servers;

    static Live& get()
    {
        static Live* live = new Live;
        return *live;
    }
    void add(MockServer* s)
    {
        std::lock_guard<std::mutex> lock(mutex);
        servers.insert(s);
    }
    void remove(MockServer* s)
    {
        std::lock_guard<std::mutex> lock(mutex);
        servers.erase(s);
    }
};
}  // namespace

MockServer::MockServer() : impl_(new Impl)
{
    impl_->server.reset(new httplib::Server);
    impl_->start();
    // Registered only after start() succeeds, so a constructor that throws leaves no entry behind.
    Live::get().add(this);
}

MockServer::MockServer(const TlsFiles& tls) : impl_(new Impl)
{
    impl_->server.reset(new httplib::SSLServer(tls.certFile.c_str(), tls.keyFile.c_str()));
    impl_->tls = true;
    impl_->start();
    Live::get().add(this);
}

MockServer::~MockServer()
{
    // Returns at once if stopAll() has already begun stopping this server. The wait is then in
    // remove(), which needs the lock that stopAll() holds throughout, so `impl_` outlives its use
    // there.
    impl_->stop();
    Live::get().remove(this);  // waits while stopAll() is still stopping this one
}

// Stops every live server and returns how many were not yet stopped. Servers stay in the set until
// destroyed, so a second call counts none of them again.
int MockServer::stopAll()
{
    Live& live = Live::get();
    std::lock_guard<std::mutex> lock(live.mutex);
    int stopped = 0;
    for (MockServer* s : live.servers) {
        bool running;
        {
            // Released before stop(), which locks the same non-recursive mutex.
            std::lock_guard<std::mutex> own(s->impl_->mutex);
            running = !s->impl_->stopping;
        }
        s->impl_->stop();
        stopped += running ? 1 : 0;
    }
    return stopped;
}

int MockServer::port() const
{
    return impl_->port;
}

std::string MockServer::baseUrl() const
{
    return std::string(impl_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(impl_->port);
}

// Nothing is put between the two parts, so `path` has to begin with a slash.
std::string MockServer::url(const std::string& path) const
{
    return baseUrl() + path;
}

// A sequence of one, so the same reply answers every matching request.
MockServer& MockServer::on(const std::string& method, const std::string& path, MockReply reply)
{
    return onSequence(method, path, std::vector<MockReply>{std::move(reply)});
}

MockServer& MockServer::onSequence(const std::string& method, const std::string& path, std::vector<MockReply> replies)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const auto key = std::make_pair(method, path);
    // A key has either a responder or a script; registering one removes the other. Registering a
    // sequence again starts it from its first reply.
    impl_->responders.erase(key);
    impl_->scripts[key] = std::move(replies);
    impl_->served[key] = 0;
    return *this;
}

MockServer& MockServer::onRequest(const std::string& method, const std::string& path, Responder responder)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const auto key = std::make_pair(method, path);
    impl_->scripts.erase(key);
    impl_->responders[key] = std::move(responder);
    return *this;
}

// Returns a copy, since handler threads may append to the log at any moment.
std::vector<RecordedRequest> MockServer::requests() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->log;
}

std::vector<RecordedRequest> MockServer::requestsTo(const std::string& method, const std::string& path) const
{
    std::vector<RecordedRequest> out;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (const auto& r : impl_->log) {
        if (r.method == method && r.path == path) {
            out.push_back(r);
        }
    }
    return out;
}

size_t MockServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->log.size();
}

// Counts requests since the last clearRequests(), including those already logged before the call.
// False when the timeout passes first.
bool MockServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->changed.wait_for(lock, timeout, [&] { return impl_->log.size() >= count; });
}

void MockServer::clearRequests()
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Clears only the log: scripts keep their place, so a half-used sequence goes on from its next
    // reply.
    impl_->log.clear();
}

void MockServer::stop()
{
    impl_->stop();
}

// Finds a loopback port on which a connection attempt fails at once, in contrast to
// StalledListener, where it hangs.
int closedLoopbackPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        throw std::runtime_error("socket");
    }
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname() then reads the choice back into `addr`.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    close(fd);  // bound but never listening, and now closed: connections are refused
    return ntohs(addr.sin_port);
}

// Listens but never accepts, with the smallest backlog, so that a few connections are enough to
// fill the queue.
StalledListener::StalledListener()
{
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || listen(listener_, 0) != 0) {
        throw std::runtime_error("stalled listener");
    }
    port_ = ntohs(addr.sin_port);
    // Fill the accept queue; later connection attempts get no answer at all.
    for (int i = 0; i < 4; ++i) {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) {
            break;
        }
        // Non-blocking, because a connect beyond the full queue would otherwise hang this
        // constructor.
        fcntl(fd, F_SETFL, O_NONBLOCK);
        connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        // Kept open until the destructor so that the queue stays full.
        fillers_.push_back(fd);
    }
    // Gives the connects started above time to settle before a test uses the port.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

StalledListener::~StalledListener()
{
    for (int fd : fillers_) {
        close(fd);
    }
    if (listener_ >= 0) {
        close(listener_);
    }
}

std::string StalledListener::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
