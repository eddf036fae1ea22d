// The kit's HTTP client against the local mock server: statuses, bodies and headers, redirects,
// compressed bodies, size caps, dropped and refused connections, time-outs, TLS checks, and
// replies that always come back once, on the kit's main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kitserver/Gzip.h"
#include "kitserver/MockServer.h"
#include "kitserver/TestPki.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"

using testsupport::MockReply;
using testsupport::MockServer;
using tolvane::Schedule;
using tolvane::network::HttpClient;
using tolvane::network::HttpRequest;
using tolvane::network::HttpResponse;

namespace {

// Copies by range and not up to a terminator, so zero bytes in a body survive the conversion.
std::string text(const std::vector<char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Builds a request without a callback; exchange sets its own, and other tests add theirs before
// sending. The body is handed over as pointer and length, so it may contain zero bytes.
std::shared_ptr<HttpRequest> makeRequest(HttpRequest::Type type, const std::string& url,
                                         const std::string& body = std::string(),
                                         const std::vector<std::string>& headers = {})
{
    auto request = std::make_shared<HttpRequest>();
    request->setRequestType(type);
    request->setUrl(url);
    request->setRequestData(body.data(), body.size());
    request->setHeaders(headers);
    return request;
}

// Each test owns a scheduler standing for the kit's main loop, and a client posting to it.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() : client(&schedule) {}

    // Sends the request and runs the "main loop" until its callback has run; fails the test
    // when the callback runs twice, off the main thread, or not within the limit.
    std::shared_ptr<HttpResponse> exchange(std::shared_ptr<HttpRequest> request,
                                           std::chrono::seconds limit = std::chrono::seconds(20))
    {
        std::shared_ptr<HttpResponse> got;
        int calls = 0;
        const auto mainThread = std::this_thread::get_id();
        // The callback captures locals of exchange by reference, which works because the pump loop
        // below runs it on this same thread while exchange is still active.
        request->setResponseCallback([&](HttpClient* from, std::shared_ptr<HttpResponse> response) {
            ++calls;
            EXPECT_EQ(from, &client);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            got = response;
        });
        // Sending does not run the callback. The reply is posted to the schedule and waits there
        // until update is called, so a test that never pumps would never see it.
        client.sendImmediate(request);
        pumpUntil([&] { return calls > 0; }, limit);
        // Two more rounds give a wrongly repeated callback the chance to run. The count must then
        // be exactly 1: a 0 means the limit passed, a 2 means a double reply.
        schedule.update(0.0f);
        schedule.update(0.0f);
        EXPECT_EQ(calls, 1);
        if (got) {
            EXPECT_EQ(got->getHttpRequest(), request);
        }
        // The result is null when no reply came within the limit, which is why callers assert on
        // it before they read from it.
        return got;
    }

    template <typename Pred>
    void pumpUntil(Pred done, std::chrono::seconds limit = std::chrono::seconds(20))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before each round, so nothing is pumped if it already holds.
        // Reaching the deadline ends the loop silently, so the caller has to check the outcome
        // itself. The steady clock keeps the limit right when the system time is changed.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            schedule.update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // The order of these members matters. The client is given the schedule's address, so the
    // schedule must be built before it and destroyed after it.
    Schedule schedule;
    HttpClient client;
    MockServer server;
};

struct StatusCase {
    int status;
    bool succeeded;
};

class HttpStatus : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatus, Only2xxSucceedsAndTheStatusIsTheCode)
{
    MockReply reply;
    reply.status = GetParam().status;
    // A 204 reply has no body by definition, so nothing is scripted for it. The other statuses get
    // a body that names them, such as {"s":404}.
    reply.body = GetParam().status == 204 ? "" : "{\"s\":" + std::to_string(GetParam().status) + "}";
    server.on("GET", "/status", reply);
    auto response = exchange(makeRequest(HttpRequest::Type::GET, server.url("/status")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->isSucceed(), GetParam().succeeded);
    EXPECT_EQ(response->getResponseCode(), GetParam().status);
    EXPECT_EQ(text(response->getResponseData()), reply.body) << "the body is kept on failure too";
    // rfind with start position 0 can match at the beginning and nowhere else, so this is a
    // "starts with" test: for 404 the headers must begin with "HTTP/1.1 404".
    EXPECT_EQ(text(response->getResponseHeader()).rfind("HTTP/1.1 " + std::to_string(GetParam().status), 0), 0u);
}

// 299 marks the upper end of the success range, and 400 is the first client error above it.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatus,
                         ::testing::Values(StatusCase{200, true}, StatusCase{201, true}, StatusCase{204, true},
                                           StatusCase{299, true}, StatusCase{400, false}, StatusCase{404, false},
                                           StatusCase{500, false}, StatusCase{503, false}),
                         [](const ::testing::TestParamInfo<StatusCase>& testInfo) {
                             // The framework allows only letters, digits and underscores in these
                             // names and needs them to be unique, so the status is put behind a
                             // word, as in "Status404".
                             return "Status" + std::to_string(testInfo.param.status);
                         });

TEST_F(HttpClientTest, RevalidationAnswered304IsAFailureWithCode304)
{
    MockReply reply;
    reply.body = "{\"config\":1}";
    reply.etag = "\"v7\"";
    server.on("GET", "/projconfig2/app.json", reply);
    auto fresh = exchange(makeRequest(HttpRequest::Type::GET, server.url("/projconfig2/app.json")));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->isSucceed());
    EXPECT_NE(text(fresh->getResponseHeader()).find("ETag: \"v7\""), std::string::npos);

    // The script is unchanged and the request repeats the tag "v7", so the 304 comes from the mock
    // server comparing If-None-Match with its etag.
    auto same = exchange(
        makeRequest(HttpRequest::Type::GET, server.url("/projconfig2/app.json"), "", {"If-None-Match: \"v7\""}));
    ASSERT_TRUE(same);
    // 304 lies outside 2xx and so counts as not succeeded, although nothing went wrong. Code that
    // revalidates a cached file has to look at the code before it treats the reply as an error.
    EXPECT_FALSE(same->isSucceed());
    EXPECT_EQ(same->getResponseCode(), 304);
    EXPECT_TRUE(same->getResponseData().empty());
}

TEST_F(HttpClientTest, RequestsCarryTheirMethodHeadersAndExactBody)
{
    server.on("POST", "/app/start", MockReply{});
    server.on("PUT", "/item", MockReply{});
    server.on("DELETE", "/item", MockReply{});
    // The length of 11 covers the ten characters written here plus the literal's closing zero
    // byte, so the body has one zero byte in the middle and one at the end. The Content-Length
    // checked below is the same 11.
    const std::string binary("{\"a\":\"\0\xff\"}", 11);

    ASSERT_TRUE(exchange(makeRequest(HttpRequest::Type::POST, server.url("/app/start"), binary,
                                     {"Content-Type: application/json", "X-Kit-Key: k1"}))
                    ->isSucceed());
    ASSERT_TRUE(exchange(makeRequest(HttpRequest::Type::POST, server.url("/app/start")))->isSucceed());
    ASSERT_TRUE(exchange(makeRequest(HttpRequest::Type::PUT, server.url("/item"), "put body"))->isSucceed());
    ASSERT_TRUE(exchange(makeRequest(HttpRequest::Type::DELETE, server.url("/item?id=3")))->isSucceed());

    // exchange waits for each reply before the next request goes out, so the recorded order is the
    // sending order: posts[0] has the binary body, posts[1] the empty one.
    auto posts = server.requestsTo("POST", "/app/start");
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].body, binary) << "binary-safe, not cut at the zero byte";
    EXPECT_EQ(posts[0].header("Content-Type"), "application/json");
    EXPECT_EQ(posts[0].header("X-Kit-Key"), "k1");
    EXPECT_EQ(posts[0].header("Content-Length"), "11");
    EXPECT_EQ(posts[1].body, "") << "an empty POST is an empty body";
    // The zero length has to be stated. A POST whose size is unknown to libcurl would go out
    // chunked, which the next check rules out.
    EXPECT_EQ(posts[1].header("Content-Length"), "0");
    EXPECT_FALSE(posts[1].hasHeader("Transfer-Encoding"));

    auto puts = server.requestsTo("PUT", "/item");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].body, "put body");
    auto deletes = server.requestsTo("DELETE", "/item");
    ASSERT_EQ(deletes.size(), 1u);
    // The server records the query apart from the path and without the question mark, so the
    // script for "/item" also answers "/item?id=3".
    EXPECT_EQ(deletes[0].query, "id=3");
}

TEST_F(HttpClientTest, GzipRequestBodiesArriveWholeAndGzipRepliesArriveDecoded)
{
    const std::string events = R"([{"event":"level_start","level":3},{"event":"ad_show"}])";
    const std::string packed = testsupport::gzipCompress(events);
    server.on("POST", "/track/event", MockReply{});
    // The caller compresses the body and sets Content-Encoding itself; the client passes the bytes
    // on as they are. The server records both forms, so the checks below can compare the raw body
    // with packed and the decoded one with events.
    auto sent = exchange(makeRequest(HttpRequest::Type::POST, server.url("/track/event"), packed,
                                     {"Content-Encoding: gzip", "Content-Type: application/json"}));
    ASSERT_TRUE(sent && sent->isSucceed());
    auto logged = server.requestsTo("POST", "/track/event");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].gzip);
    EXPECT_EQ(logged[0].body, packed);
    EXPECT_EQ(logged[0].decodedBody, events);

    MockReply compressed;
    compressed.body = testsupport::gzipCompress(events);
    compressed.headers = {{"Content-Encoding", "gzip"}};
    server.on("GET", "/packed", compressed);
    auto reply = exchange(makeRequest(HttpRequest::Type::GET, server.url("/packed")));
    ASSERT_TRUE(reply && reply->isSucceed());
    // In the other direction the client does the decoding, so the callback gets the plain text and
    // never has to unpack it.
    EXPECT_EQ(text(reply->getResponseData()), events);
}

TEST_F(HttpClientTest, RedirectsAreFollowedForGetWithOnlyTheFinalHeadersKept)
{
    MockReply moved;
    moved.status = 302;
    moved.headers = {{"Location", "/new"}, {"X-Hop", "first"}};
    server.on("GET", "/old", moved);
    MockReply target;
    target.body = "here";
    target.headers = {{"X-Final", "yes"}};
    server.on("GET", "/new", target);
    server.on("POST", "/old", moved);

    auto got = exchange(makeRequest(HttpRequest::Type::GET, server.url("/old")));
    ASSERT_TRUE(got && got->isSucceed());
    EXPECT_EQ(text(got->getResponseData()), "here");
    const std::string headers = text(got->getResponseHeader());
    // libcurl delivers the header lines of each response on the way, the 302 first and then the
    // 200. The client must drop the earlier ones when a new response begins, or the headers would
    // start with the 302.
    EXPECT_EQ(headers.rfind("HTTP/1.1 200", 0), 0u) << headers;
    EXPECT_NE(headers.find("X-Final: yes"), std::string::npos);
    EXPECT_EQ(headers.find("X-Hop"), std::string::npos) << "the redirect's headers are not handed on";
    EXPECT_EQ(headers.find("302"), std::string::npos);

    // "/old" answers a POST with the same redirect that the GET followed, so the method alone
    // makes the difference here.
    auto post = exchange(makeRequest(HttpRequest::Type::POST, server.url("/old"), "{}"));
    ASSERT_TRUE(post);
    EXPECT_FALSE(post->isSucceed());
    EXPECT_EQ(post->getResponseCode(), 302) << "a POST does not follow";
}

TEST_F(HttpClientTest, RedirectsAreBoundedAndLimitedToHttp)
{
    MockReply loop;
    loop.status = 302;
    loop.headers = {{"Location", "/loop"}};
    server.on("GET", "/loop", loop);
    MockReply toFile;
    toFile.status = 302;
    toFile.headers = {{"Location", "file:///etc/passwd"}};
    server.on("GET", "/to-file", toFile);

    server.clearRequests();
    auto looped = exchange(makeRequest(HttpRequest::Type::GET, server.url("/loop")));
    ASSERT_TRUE(looped);
    EXPECT_FALSE(looped->isSucceed());
    EXPECT_EQ(looped->getResponseCode(), 47);  // too many redirects
    // The first request is not a redirect, hence the extra one. After kMaxRedirects followed
    // redirects the next one is refused without being requested.
    EXPECT_EQ(server.requestCount(), static_cast<size_t>(HttpClient::kMaxRedirects + 1));

    // The redirect itself is plain HTTP and gets through; its file target is what must be refused.
    // The empty body shows that nothing was read from the disk.
    auto file = exchange(makeRequest(HttpRequest::Type::GET, server.url("/to-file")));
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->isSucceed());
    EXPECT_EQ(file->getResponseCode(), 1);  // unsupported protocol
    EXPECT_TRUE(file->getResponseData().empty());

    // The same restriction holds for the address a request starts with, not just for redirect
    // targets.
    auto direct = exchange(makeRequest(HttpRequest::Type::GET, "file:///etc/hostname"));
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->getResponseCode(), 1);
    EXPECT_TRUE(direct->getResponseData().empty());
}

struct FaultCase {
    const char* name;
    MockReply::Fault fault;
    // Expected libcurl error number; the getter reports it in the same field as an HTTP status.
    long code;
};

class HttpFault : public HttpClientTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(HttpFault, TransportFailuresCarryLibcurlsCodeAndText)
{
    MockReply reply;
    reply.fault = GetParam().fault;
    // The body is large enough that a reset half way leaves plenty undelivered. The fault without
    // a reply never gets as far as sending it.
    reply.body = std::string(200000, 'x');
    server.on("GET", "/fault", reply);
    auto response = exchange(makeRequest(HttpRequest::Type::GET, server.url("/fault")));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->isSucceed());
    // One getter serves two ranges: the HTTP status when a reply was received, libcurl's error
    // code when the transfer failed. Libcurl's codes here, such as 18 and 52, lie below 100 and so
    // cannot be confused with a status.
    EXPECT_EQ(response->getResponseCode(), GetParam().code);
    EXPECT_FALSE(response->getErrorBuffer().empty());
}

// 52 is libcurl's code for a connection closed with nothing received, 18 the one for a body
// shorter than announced.
INSTANTIATE_TEST_SUITE_P(Faults, HttpFault,
                         ::testing::Values(FaultCase{"ClosedWithoutReply", MockReply::Fault::CloseWithoutReply, 52},
                                           FaultCase{"ResetMidBody", MockReply::Fault::ResetMidBody, 18}),
                         [](const ::testing::TestParamInfo<FaultCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

// An upload's reply cut short is a failure wherever the cut falls, also when none of the body
// arrived: taken for a whole reply, that empty body would read as an accepted upload.
TEST_F(HttpClientTest, APostReplyCutShortIsAFailureWhereverTheCutFalls)
{
    // The fault delivers at most half of the body, rounded down. For "1" that is 1 / 2 = 0 bytes,
    // for the 27-byte acknowledgement 13, and for the large one 150000.
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"nothing of the body arrives", "1"},
        {"half of an acknowledgement", "{\"ok\":1,\"pad\":\"0123456789\"}"},
        {"half of a large body", std::string(300000, 'z')},
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b.first);
        MockReply reply;
        reply.body = b.second;
        reply.fault = MockReply::Fault::ResetMidBody;
        // Setting a script for the same method and path again replaces the previous one, so each
        // round gets its own body.
        server.on("POST", "/app/action", reply);
        auto response = exchange(makeRequest(HttpRequest::Type::POST, server.url("/app/action"), "{\"show\":[]}"));
        ASSERT_TRUE(response);
        EXPECT_FALSE(response->isSucceed());
        EXPECT_EQ(response->getResponseCode(), 18) << response->getErrorBuffer();
        // libcurl's text for this error tells how many bytes were still remaining. Finding the
        // word shows that the failure was noticed by counting bytes against the announced length.
        EXPECT_NE(response->getErrorBuffer().find("remaining"), std::string::npos) << response->getErrorBuffer();
        EXPECT_LE(response->getResponseData().size(), b.second.size() / 2);
    }
}

TEST_F(HttpClientTest, RefusedConnectionOnAClosedLoopbackPort)
{
    const int port = testsupport::closedLoopbackPort();
    // A numeric address needs no name lookup, so the failure can come from the connection attempt
    // alone.
    auto response = exchange(makeRequest(HttpRequest::Type::GET, "http://127.0.0.1:" + std::to_string(port) + "/"));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 7);
    // The first letter is left out so that both "Connect" and "connect" match, as the wording
    // differs between libcurl versions.
    EXPECT_NE(response->getErrorBuffer().find("onnect"), std::string::npos) << response->getErrorBuffer();
}

TEST_F(HttpClientTest, TimeOutsAreSettingsAndAServerThatNeverAnswersGivesCode28)
{
    // Both values are in seconds. These are the defaults of a client on which nothing has been
    // set.
    EXPECT_EQ(client.getTimeoutForConnect(), 45);
    EXPECT_EQ(client.getTimeoutForRead(), 60);
    client.setTimeoutForRead(1);
    client.setTimeoutForConnect(1);

    MockReply silent;
    silent.fault = MockReply::Fault::NeverAnswer;
    server.on("GET", "/silent", silent);
    const auto started = std::chrono::steady_clock::now();
    auto response = exchange(makeRequest(HttpRequest::Type::GET, server.url("/silent")));
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 28);
    EXPECT_NE(response->getErrorBuffer().find("timed out"), std::string::npos) << response->getErrorBuffer();
    // The bound is generous for a slow machine, yet far below the default of 60 seconds, so
    // staying under it proves that the new setting was used.
    EXPECT_LT(took, std::chrono::seconds(8));

    MockReply slow;
    // The delay of 2.5 seconds is above the read limit of 1 second, so the request fails with 28.
    // Below, a 10 second limit and a delay of 0.3 seconds let the same path succeed, which shows
    // that a changed limit applies to later requests of the same client.
    slow.delay = std::chrono::milliseconds(2500);
    slow.body = "late";
    server.on("GET", "/slow", slow);
    EXPECT_EQ(exchange(makeRequest(HttpRequest::Type::GET, server.url("/slow")))->getResponseCode(), 28);
    client.setTimeoutForRead(10);
    slow.delay = std::chrono::milliseconds(300);
    server.on("GET", "/slow", slow);
    auto late = exchange(makeRequest(HttpRequest::Type::GET, server.url("/slow")));
    ASSERT_TRUE(late && late->isSucceed());
    EXPECT_EQ(text(late->getResponseData()), "late");
}

TEST_F(HttpClientTest, ConnectTimeOutIsASettingToo)
{
    testsupport::StalledListener stalled;
    client.setTimeoutForConnect(1);
    // The two limits are set far apart so that the time tells them apart: ending after about 1
    // second means the connect limit acted, while the read limit would have taken 20.
    client.setTimeoutForRead(20);
    const auto started = std::chrono::steady_clock::now();
    auto response = exchange(makeRequest(HttpRequest::Type::GET, stalled.url("/app/init")));
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->isSucceed());
    EXPECT_EQ(response->getResponseCode(), 28);
    EXPECT_NE(response->getErrorBuffer().find("connect"), std::string::npos) << response->getErrorBuffer();
    EXPECT_LT(took, std::chrono::seconds(10)) << "the connect limit, not the whole-transfer one";
}

TEST_F(HttpClientTest, ReplyBodiesAndHeadersAreCapped)
{
    client.setMaxBodyBytes(64 * 1024);
    client.setMaxHeaderBytes(4 * 1024);
    MockReply atCap;
    atCap.contentType = "application/octet-stream";
    // A body of exactly the cap must still be accepted, so the limit is inclusive.
    atCap.body = std::string(64 * 1024, 'a');
    server.on("GET", "/at-cap", atCap);
    MockReply large = atCap;
    large.body = std::string(1024 * 1024, 'b');
    server.on("GET", "/large", large);
    MockReply largeChunked = large;
    // A chunked reply does not announce its length, so the excess shows only while the body is
    // arriving. The plain reply states 1 MiB in its headers and can be refused before any of it is
    // read.
    largeChunked.chunked = true;
    server.on("GET", "/large-chunked", largeChunked);
    MockReply fatHeaders;
    // 6000 characters of padding exceed the 4096-byte header cap by themselves, whatever else the
    // server adds.
    fatHeaders.headers = {{"X-Padding", std::string(6000, 'p')}};
    server.on("GET", "/fat-headers", fatHeaders);

    auto fits = exchange(makeRequest(HttpRequest::Type::GET, server.url("/at-cap")));
    ASSERT_TRUE(fits && fits->isSucceed());
    EXPECT_EQ(fits->getResponseData().size(), 64u * 1024u);

    for (const char* path : {"/large", "/large-chunked"}) {
        auto over = exchange(makeRequest(HttpRequest::Type::GET, server.url(path)));
        ASSERT_TRUE(over);
        EXPECT_FALSE(over->isSucceed()) << path;
        // 63 is libcurl's code for a file larger than allowed, 23 the one for a write callback
        // that refused data. Which one appears depends on whether the size was known beforehand or
        // noticed while receiving.
        EXPECT_TRUE(over->getResponseCode() == 63 || over->getResponseCode() == 23)
            << path << " " << over->getResponseCode();
        EXPECT_LE(over->getResponseData().size(), 64u * 1024u) << path;
        EXPECT_NE(over->getErrorBuffer().find("larger than"), std::string::npos) << over->getErrorBuffer();
    }

    auto headers = exchange(makeRequest(HttpRequest::Type::GET, server.url("/fat-headers")));
    ASSERT_TRUE(headers);
    EXPECT_FALSE(headers->isSucceed());
    // Headers have no announced total size, so the cap can act only while they are being taken in,
    // which ends the transfer with libcurl's write error.
    EXPECT_EQ(headers->getResponseCode(), 23);
    EXPECT_LE(headers->getResponseHeader().size(), 4u * 1024u);
}

TEST_F(HttpClientTest, ARequestsOwnCapAppliesWithTheClientsCapAsTheCeiling)
{
    client.setMaxBodyBytes(64 * 1024);
    MockReply reply;
    reply.contentType = "application/octet-stream";
    reply.body = std::string(32 * 1024, 'a');
    server.on("GET", "/body", reply);
    struct Case {
        size_t requestCap;
        bool taken;
    };
    // The body has 32768 bytes. A cap of 0 means the request sets none and the client's 64 KiB
    // applies; 32768 fits exactly; 32767 is one byte short; 1 MiB is lowered to the client's 64
    // KiB, which is still enough.
    const Case cases[] = {{0, true}, {32 * 1024, true}, {32 * 1024 - 1, false}, {1024 * 1024, true}};
    for (const Case& c : cases) {
        auto request = makeRequest(HttpRequest::Type::GET, server.url("/body"));
        request->setMaxResponseBytes(c.requestCap);
        auto got = exchange(request);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->isSucceed(), c.taken) << c.requestCap;
    }
    // 96 KiB lies between the two caps. The request would allow 1 MiB, but the smaller value
    // counts, so the limit is 64 KiB and the transfer fails.
    reply.body = std::string(96 * 1024, 'b');
    server.on("GET", "/body", reply);
    auto request = makeRequest(HttpRequest::Type::GET, server.url("/body"));
    request->setMaxResponseBytes(1024 * 1024);
    auto ceiling = exchange(request);
    ASSERT_TRUE(ceiling);
    EXPECT_FALSE(ceiling->isSucceed()) << "a request cannot lift the client's cap";
}

TEST_F(HttpClientTest, RequestWithoutMethodIsReportedAsFailedWithoutATransfer)
{
    auto response = exchange(makeRequest(HttpRequest::Type::UNKNOWN, server.url("/x")));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->isSucceed());
    // The -1 is the client's own code, neither an HTTP status nor a libcurl error. The failure
    // still arrives through the callback, so callers need no separate path for it.
    EXPECT_EQ(response->getResponseCode(), -1);
    EXPECT_FALSE(response->getErrorBuffer().empty());
    EXPECT_EQ(server.requestCount(), 0u);

    client.sendImmediate(nullptr);  // nothing to answer, nothing started
    schedule.update(0.0f);
}

TEST_F(HttpClientTest, CallbackRunsAfterSendReturnsEvenWhenSentFromTheMainQueueOrAnotherThread)
{
    server.on("GET", "/fast", MockReply{});
    bool returned = false;
    bool calledBeforeReturn = false;
    int calls = 0;
    auto request = makeRequest(HttpRequest::Type::GET, server.url("/fast"));
    request->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse>) {
        // The flag stays set once a callback has come too early, so a later and correctly timed
        // one cannot hide it.
        calledBeforeReturn = calledBeforeReturn || !returned;
        ++calls;
    });
    // The request is sent from inside a task that the schedule is running. While the task sleeps,
    // the reply can arrive and be posted, but it must wait for the task to end; running it at once
    // would enter the caller's code before sendImmediate's caller has gone on.
    schedule.performFunctionInMainThread([&] {
        client.sendImmediate(request);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the transfer ends meanwhile
        returned = true;
    });
    pumpUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(calledBeforeReturn);

    // Sent from another thread (the worker, a Java thread): still answered on the main thread.
    std::thread::id answeredOn;
    auto other = makeRequest(HttpRequest::Type::GET, server.url("/fast"));
    other->setResponseCallback(
        [&](HttpClient*, std::shared_ptr<HttpResponse>) { answeredOn = std::this_thread::get_id(); });
    std::thread sender([&] { client.sendImmediate(other); });
    // The sending thread has ended before the pumping starts, so the reply cannot depend on that
    // thread still being there.
    sender.join();
    // A default-constructed id belongs to no thread, so it serves as the mark for "not answered
    // yet".
    pumpUntil([&] { return answeredOn != std::thread::id(); });
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ManyConcurrentRequestsAreEachAnsweredOnce)
{
    MockReply reply;
    reply.body = "ok";
    reply.delay = std::chrono::milliseconds(20);
    server.on("POST", "/app/action", reply);
    server.on("GET", "/img.png", MockReply{});
    constexpr int kRequests = 24;
    // Plain ints are enough here, because the callbacks run one after another on the thread that
    // pumps, not on the senders.
    std::vector<int> answered(kRequests, 0);
    std::atomic<int> total{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([&, t] {
            // Thread t takes every fourth index from t on: thread 1 sends 1, 5, 9, 13, 17 and 21.
            // Four threads with six requests each cover the 24 indices without overlap.
            for (int i = t; i < kRequests; i += 4) {
                // Every third index is a GET, which gives 8 GETs mixed with 16 slower POSTs, so
                // replies can come back in another order than they were sent.
                auto request = i % 3 == 0 ? makeRequest(HttpRequest::Type::GET, server.url("/img.png"))
                                          : makeRequest(HttpRequest::Type::POST, server.url("/app/action"),
                                                        "{\"n\":" + std::to_string(i) + "}");
                request->setTag(std::to_string(i));
                // The index is captured by value because the loop moves on before the reply
                // arrives. Comparing it with the tag shows that a reply belongs to its own request
                // and was not swapped with another.
                request->setResponseCallback([&answered, &total, i](HttpClient*, std::shared_ptr<HttpResponse> r) {
                    if (r->isSucceed() && r->getHttpRequest()->getTag() == std::to_string(i)) {
                        ++answered[i];
                    }
                    ++total;
                });
                client.sendImmediate(request);
            }
        });
    }
    for (auto& s : senders) {
        s.join();
    }
    pumpUntil([&] { return total.load() == kRequests; });
    // The short wait and the extra round let a surplus reply show up; it would push the total
    // above 24.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    schedule.update(0.0f);
    EXPECT_EQ(total.load(), kRequests);
    EXPECT_EQ(answered, std::vector<int>(kRequests, 1));
}

TEST_F(HttpClientTest, ThrowingReplyHandlerDoesNotLoseOtherReplies)
{
    server.on("GET", "/a", MockReply{});
    int good = 0;
    auto bad = makeRequest(HttpRequest::Type::GET, server.url("/a"));
    // The exception must be caught before it leaves schedule.update. Otherwise it would break out
    // of pumpUntil below, and the second request's reply would not be counted.
    bad->setResponseCallback([](HttpClient*, std::shared_ptr<HttpResponse>) { throw std::runtime_error("handler"); });
    auto fine = makeRequest(HttpRequest::Type::GET, server.url("/a"));
    fine->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse>) { ++good; });
    client.sendImmediate(bad);
    client.sendImmediate(fine);
    auto dropped = makeRequest(HttpRequest::Type::GET, server.url("/a"));  // no callback
    client.sendImmediate(dropped);
    // All three requests have reached the server before any reply is pumped, so the throwing
    // handler runs while the others are truly under way.
    ASSERT_TRUE(server.waitForRequests(3, std::chrono::seconds(10)));
    // The request without callback is done once its thread and its posted reply let go of it.
    pumpUntil([&] { return good > 0 && dropped.use_count() == 1; });
    EXPECT_EQ(good, 1);
    EXPECT_EQ(dropped.use_count(), 1);
}

// The mock server's own scripting, which later kit tests lean on.
TEST_F(HttpClientTest, MockServerRepliesInSequenceAndAnswers404ToUnscriptedPaths)
{
    MockReply first;
    first.status = 500;
    MockReply then;
    then.body = "second";
    server.onSequence("GET", "/retry", {first, then});
    EXPECT_EQ(exchange(makeRequest(HttpRequest::Type::GET, server.url("/retry")))->getResponseCode(), 500);
    for (int i = 0; i < 2; ++i) {
        auto later = exchange(makeRequest(HttpRequest::Type::GET, server.url("/retry")));
        EXPECT_EQ(text(later->getResponseData()), "second") << "the last reply repeats";
    }
    EXPECT_EQ(exchange(makeRequest(HttpRequest::Type::POST, server.url("/retry"), "x"))->getResponseCode(), 404)
        << "scripts are per method";
    EXPECT_EQ(exchange(makeRequest(HttpRequest::Type::GET, server.url("/nothing")))->getResponseCode(), 404);
    // Three GETs to "/retry", one POST to it and one GET to "/nothing" make five, so requests
    // answered with 404 are recorded as well.
    EXPECT_EQ(server.requests().size(), 5u);

    // With onRequest the reply is computed from the recorded request instead of being fixed. As
    // decodedBody is used, a gzip body that holds "packed" comes back as "got packed".
    server.onRequest("POST", "/echo", [](const testsupport::RecordedRequest& r) {
        MockReply echo;
        echo.status = r.header("X-Want") == "teapot" ? 418 : 200;
        echo.body = "got " + r.decodedBody;
        return echo;
    });
    auto echoed = exchange(makeRequest(HttpRequest::Type::POST, server.url("/echo"),
                                       testsupport::gzipCompress("packed"), {"Content-Encoding: gzip"}));
    EXPECT_EQ(text(echoed->getResponseData()), "got packed");
    EXPECT_EQ(
        exchange(makeRequest(HttpRequest::Type::POST, server.url("/echo"), "", {"X-Want: teapot"}))->getResponseCode(),
        418);
    server.clearRequests();
    EXPECT_EQ(server.requestCount(), 0u);
}

// Fixture without a server of its own, since each test starts servers with different certificates.
// Its get is a plain send and wait without the checks on thread and number of calls that exchange
// makes.
class HttpsTest : public ::testing::Test {
protected:
    HttpsTest() : client(&schedule) {}

    std::shared_ptr<HttpResponse> get(const std::string& url)
    {
        std::shared_ptr<HttpResponse> got;
        auto request = makeRequest(HttpRequest::Type::GET, url);
        request->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse> r) { got = r; });
        client.sendImmediate(request);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!got && std::chrono::steady_clock::now() < deadline) {
            schedule.update(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Null after 20 seconds without a reply, so the tests assert on the result first.
        return got;
    }

    Schedule schedule;
    HttpClient client;
};

TEST_F(HttpsTest, TrustedTestCaIsAcceptedAndEveryOtherCertificateIsRefused)
{
    MockServer trusted(testsupport::trustedTls());
    MockReply reply;
    reply.body = "secure";
    trusted.on("GET", "/app/init", reply);

    // Without the test CA the system's trusted set does not know it (77: a machine without
    // any system CA bundle refuses just the same).
    auto unknown = get(trusted.url("/app/init"));
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown->isSucceed());
    EXPECT_TRUE(unknown->getResponseCode() == 60 || unknown->getResponseCode() == 77) << unknown->getResponseCode();
    // The connection is given up during the handshake, before the request is sent, so the server
    // has nothing on record.
    EXPECT_EQ(trusted.requestCount(), 0u);

    // The same client and address are used as in the refused attempt above, so the CA file is the
    // one thing that changed between failure and success.
    client.setSSLVerification(testsupport::trustedTls().caFile);
    EXPECT_EQ(client.getSSLVerification(), testsupport::trustedTls().caFile);
    auto ok = get(trusted.url("/app/init"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->isSucceed()) << ok->getErrorBuffer();
    EXPECT_EQ(text(ok->getResponseData()), "secure");

    // The test CA is still set at this point. The refusal therefore shows that adding it did not
    // turn the check off for certificates it has not signed.
    MockServer selfSigned(testsupport::untrustedTls());
    selfSigned.on("GET", "/app/init", reply);
    auto untrusted = get(selfSigned.url("/app/init"));
    ASSERT_TRUE(untrusted);
    EXPECT_FALSE(untrusted->isSucceed());
    EXPECT_EQ(untrusted->getResponseCode(), 60);
    EXPECT_EQ(selfSigned.requestCount(), 0u) << "no request goes out over an unchecked connection";

    MockServer otherHost(testsupport::wrongHostTls());
    otherHost.on("GET", "/app/init", reply);
    auto mismatch = get(otherHost.url("/app/init"));
    ASSERT_TRUE(mismatch);
    EXPECT_FALSE(mismatch->isSucceed());
    // A wrong host name gives the same code as an unknown issuer, so the code alone does not tell
    // a caller which of the two checks failed.
    EXPECT_EQ(mismatch->getResponseCode(), 60) << "the host name is checked too";
    EXPECT_EQ(otherHost.requestCount(), 0u);
}

TEST_F(HttpsTest, ARedirectNeverLowersTheScheme)
{
    client.setSSLVerification(testsupport::trustedTls().caFile);
    MockServer secure(testsupport::trustedTls());
    MockServer plain;
    MockReply page;
    // One MiB of body lets the size comparison below show that the redirected transfer arrived
    // whole.
    page.body = std::string(1024 * 1024, 'p');
    page.contentType = "application/octet-stream";
    plain.on("GET", "/page", page);
    secure.on("GET", "/page", page);
    auto redirectTo = [](const std::string& location) {
        MockReply moved;
        moved.status = 302;
        moved.headers = {{"Location", location}};
        return moved;
    };
    secure.on("GET", "/down", redirectTo(plain.url("/page")));
    // Schemes are not case-sensitive, so a check that looked for lower-case "http:" alone would
    // let this address through.
    secure.on("GET", "/down-upper", redirectTo("HTTP://127.0.0.1:" + std::to_string(plain.port()) + "/page"));
    secure.on("GET", "/across", redirectTo(secure.url("/page")));
    // An address that starts with two slashes takes over the scheme of the page it came from, so
    // this one stays on https and has to be followed.
    secure.on("GET", "/relative", redirectTo("//127.0.0.1:" + std::to_string(secure.port()) + "/page"));
    plain.on("GET", "/up", redirectTo(secure.url("/page")));

    for (const char* path : {"/down", "/down-upper"}) {
        auto down = get(secure.url(path));
        ASSERT_TRUE(down);
        EXPECT_FALSE(down->isSucceed()) << path;
        EXPECT_EQ(down->getResponseCode(), 1) << path << ": the http target is refused";
        EXPECT_TRUE(down->getResponseData().empty()) << path;
    }
    // This count must be taken before the "/up" request below, which goes to the plain server
    // itself.
    EXPECT_EQ(plain.requestCount(), 0u) << "nothing is asked over clear text";

    for (const char* path : {"/across", "/relative"}) {
        auto stays = get(secure.url(path));
        ASSERT_TRUE(stays);
        EXPECT_TRUE(stays->isSucceed()) << path << " " << stays->getErrorBuffer();
        EXPECT_EQ(stays->getResponseData().size(), page.body.size()) << path;
    }
    auto up = get(plain.url("/up"));
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->isSucceed()) << "http may move up to https: " << up->getErrorBuffer();
}

TEST(HttpClientInstance, KitClientIsSharedAndAnswersOnTheKitScheduler)
{
    HttpClient* first = nullptr;
    // Two threads ask for the instance at about the same time, and both must get the same object.
    // The value in first may be read only after the join.
    std::thread other([&] { first = HttpClient::getInstance(); });
    HttpClient* second = HttpClient::getInstance();
    other.join();
    EXPECT_EQ(first, second);

    MockServer server;
    server.on("GET", "/kit", MockReply{});
    bool answered = false;
    auto request = makeRequest(HttpRequest::Type::GET, server.url("/kit"));
    request->setResponseCallback(
        [&](HttpClient* from, std::shared_ptr<HttpResponse> r) { answered = from == second && r->isSucceed(); });
    second->sendImmediate(request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        // The shared client posts to the kit's own schedule, so that one has to be pumped;
        // updating a schedule made by the test would never deliver the reply.
        Schedule::getInstance()->update(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(answered);
}

}  // namespace

namespace {

// Programs wait for transfer threads before they exit: a thread still inside libcurl while
// the exit handlers clean up OpenSSL crashed about one run in a few hundred.
TEST_F(HttpClientTest, TransfersInFlightAreCountedUntilTheirThreadsAreDone)
{
    // The counter is static and covers the whole process. Threads left over from earlier tests
    // have to finish first, or the exact count of 3 below could be too high.
    ASSERT_TRUE(HttpClient::waitForTransfers(std::chrono::seconds(20))) << "earlier tests' threads";
    MockServer held;
    MockReply never;
    never.fault = MockReply::Fault::NeverAnswer;
    held.on("GET", "/held", never);
    std::atomic<int> replies{0};
    for (int i = 0; i < 3; ++i) {
        auto request = makeRequest(HttpRequest::Type::GET, held.url("/held"));
        request->setResponseCallback([&](HttpClient*, std::shared_ptr<HttpResponse>) { ++replies; });
        client.sendImmediate(request);
    }
    // Once the server has received the three requests, their transfers are certainly running and,
    // as it never answers, stay that way.
    ASSERT_TRUE(held.waitForRequests(3, std::chrono::seconds(10)));
    EXPECT_EQ(HttpClient::transfersInFlight(), 3);
    // The wait gives up after 50 ms and reports false, because the three transfers are still open.
    EXPECT_FALSE(HttpClient::waitForTransfers(std::chrono::milliseconds(50)));
    // Stopping the servers drops the held connections, so the transfers fail and their threads can
    // end. The two are the fixture's server and held.
    EXPECT_EQ(MockServer::stopAll(), 2) << "this test's two servers";
    EXPECT_TRUE(HttpClient::waitForTransfers(std::chrono::seconds(20)));
    EXPECT_EQ(HttpClient::transfersInFlight(), 0);
    // A finished thread has only posted its reply. The callbacks run when the schedule is pumped,
    // so the transfers can be down to zero while replies are still waiting here.
    pumpUntil([&] { return replies.load() == 3; });
    EXPECT_EQ(replies.load(), 3) << "each reply still comes once";
}

}  // namespace
