/*
 * Runs each HTTP request on its own detached thread through libcurl and hands the reply to the
 * request's callback on the scheduler's main thread. sendImmediate copies the request into a job,
 * the thread copies the client's limits, and transfer fills the response. Failures take the same
 * path as replies, so the callback learns of both through the response object. Settings live in a
 * core that threads share with the client, while a process-wide count of running threads lets a
 * caller wait for them.
 */
#include "promokit/core/runtime/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <tuple>

#include "promokit/core/runtime/Mutex.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/StringUtil.h"

namespace tolvane {
namespace network {

namespace {

// What a request thread needs, copied on the caller's thread so that later changes to the
// shared request cannot race with the transfer.
struct Job {
    HttpRequest::Type type = HttpRequest::Type::UNKNOWN;
    std::string url;
    std::vector<char> body;
    std::vector<std::string> headers;
    size_t maxBody = 0;  // the request's own cap, 0 for none
};

// The client's settings, copied once when the transfer thread starts. A setter called during a
// transfer does not affect it.
struct Limits {
    int connectTimeout = 0;
    int readTimeout = 0;
    std::string caFile;
    size_t maxBody = 0;
    size_t maxHeader = 0;
};

// One transfer's easy handle and header list, released on every path.
struct CURLRaii {
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    ~CURLRaii()
    {
        if (headers) {
            curl_slist_free_all(headers);
        }
        if (handle) {
            curl_easy_cleanup(handle);
        }
    }
};

// Links the libcurl callbacks to one response. A callback can only abort by returning a short
// count, which libcurl reports as a general write error, so the flags keep the real reason for
// transfer to word.
struct Sink {
    HttpResponse* response;
    const Limits* limits;
    bool bodyTooLarge = false;
    bool headerTooLarge = false;
    bool failed = false;  // an exception inside a libcurl callback
};

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    try {
        auto& body = sink->response->responseData();
        // Compares with the room left instead of adding sizes, which could overflow. With a cap of
        // 100 and 90 bytes held, 10 more fit and 11 abort. The min keeps the unsigned subtraction
        // from wrapping. Bytes are counted after decompression, so a small compressed reply can
        // still exceed the cap.
        if (n > sink->limits->maxBody - std::min(body.size(), sink->limits->maxBody)) {
            sink->bodyTooLarge = true;
            return 0;  // aborts the transfer
        }
        body.insert(body.end(), data, data + n);
        return n;
    } catch (...) {
        sink->failed = true;
        return 0;
    }
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    try {
        auto& headers = sink->response->responseHeader();
        // A status line starts the block of a new reply (after a redirect or a 1xx): only the
        // final reply's headers are handed on.
        if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
            // Clearing also restarts the count for the header cap, which therefore applies to each
            // reply's block and not to a whole redirect chain.
            headers.clear();
        }
        if (n > sink->limits->maxHeader - std::min(headers.size(), sink->limits->maxHeader)) {
            sink->headerTooLarge = true;
            return 0;
        }
        headers.insert(headers.end(), data, data + n);
        return n;
    } catch (...) {
        sink->failed = true;
        return 0;
    }
}

void globalInitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Transfer threads still running. Never destroyed: a detached thread may finish during exit.
struct InFlight {
    Mutex mutex;
    CondVar idle;
    int count GUARDED_BY(mutex) = 0;

    static InFlight& get()
    {
        static InFlight* flights = new InFlight;
        return *flights;
    }
    void begin()
    {
        Lock lock(mutex);
        ++count;
    }
    void end()
    {
        Lock lock(mutex);
        if (--count == 0) {
            idle.notifyAll();
        }
    }
};

void fail(HttpResponse& response, long code, const std::string& text)
{
    response.setSucceed(false);
    response.setResponseCode(code);
    response.setErrorBuffer(text);
}

void transfer(const Job& job, const Limits& limits, HttpResponse& response)
{
    response.setResponseCode(-1);
    if (job.type == HttpRequest::Type::UNKNOWN) {
        fail(response, -1, "request has no method");
        return;
    }
    // Declared before the handle so that it is destroyed after it: libcurl keeps a pointer to this
    // buffer and does not copy it.
    char errorBuffer[CURL_ERROR_SIZE];
    std::memset(errorBuffer, 0, sizeof errorBuffer);

    CURLRaii curl;
    if (!curl.handle) {
        fail(response, -1, "could not create a transfer handle");
        return;
    }
    CURL* h = curl.handle;
    Sink sink{&response, &limits};
    static const char kEmpty[] = "";

    bool ok = true;
    // After the first failure the remaining options are skipped, and one check before the transfer
    // covers them all. The value keeps its own type because curl_easy_setopt is variadic: numbers
    // must arrive as long or curl_off_t, exactly as the option expects.
    auto set = [&](CURLoption option, auto value) {
        if (ok && curl_easy_setopt(h, option, value) != CURLE_OK) {
            ok = false;
        }
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_TIMEOUT, static_cast<long>(limits.readTimeout));
    set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectTimeout));
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Without a file, libcurl uses its default certificate authorities; verification stays on
    // either way.
    if (!limits.caFile.empty()) {
        set(CURLOPT_CAINFO, limits.caFile.c_str());
    }
    set(CURLOPT_NOSIGNAL, 1L);  // runs on a worker thread
    set(CURLOPT_ACCEPT_ENCODING, kEmpty);
    // A redirect never lowers the scheme: what was asked for over TLS is only ever fetched
    // over TLS.
    const bool secure = StringUtil::matchesLowerAt(job.url, 0, "https:");
#if LIBCURL_VERSION_NUM >= 0x075500
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
#else
    set(CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    set(CURLOPT_REDIR_PROTOCOLS, static_cast<long>(secure ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
    set(CURLOPT_MAXREDIRS, HttpClient::kMaxRedirects);
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBody));
    for (const auto& line : job.headers) {
        // On failure this returns null and leaves the old list intact, so the result is stored
        // only once checked. Otherwise the lines added so far would leak.
        curl_slist* grown = curl_slist_append(curl.headers, line.c_str());
        if (!grown) {
            ok = false;
            break;
        }
        curl.headers = grown;
    }
    if (curl.headers) {
        set(CURLOPT_HTTPHEADER, curl.headers);
    }
    set(CURLOPT_URL, job.url.c_str());
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&sink));
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&sink));

    // An empty body is still given as data: without it libcurl would read the body from stdin.
    const char* data = job.body.empty() ? kEmpty : job.body.data();
    // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so the job
    // must outlive the transfer.
    const auto size = static_cast<curl_off_t>(job.body.size());
    switch (job.type) {
        case HttpRequest::Type::GET: set(CURLOPT_FOLLOWLOCATION, 1L); break;
        // POST and PUT do not follow redirects: a 302 comes back as the final status and counts as
        // unsuccessful. GET and DELETE follow them, and send no body even if the request holds
        // one.
        case HttpRequest::Type::POST:
            set(CURLOPT_POST, 1L);
            set(CURLOPT_POSTFIELDSIZE_LARGE, size);
            set(CURLOPT_POSTFIELDS, data);
            break;
        // The data options give PUT the same body handling as POST; the custom name changes only
        // the method sent.
        case HttpRequest::Type::PUT:
            set(CURLOPT_CUSTOMREQUEST, "PUT");
            set(CURLOPT_POSTFIELDSIZE_LARGE, size);
            set(CURLOPT_POSTFIELDS, data);
            break;
        case HttpRequest::Type::DELETE:
            set(CURLOPT_CUSTOMREQUEST, "DELETE");
            set(CURLOPT_FOLLOWLOCATION, 1L);
            break;
        case HttpRequest::Type::UNKNOWN: break;
    }
    if (!ok) {
        fail(response, -1, "could not set up the transfer");
        return;
    }

    const CURLcode result = curl_easy_perform(h);
    if (result != CURLE_OK) {
        std::string text = errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(result);
        // An announced length over the cap fails with CURLE_FILESIZE_EXCEEDED before the body
        // arrives; otherwise onBody sets its flag once the bytes pass the cap. Both get the same
        // text.
        if (sink.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            text = "reply body larger than " + std::to_string(limits.maxBody) + " bytes";
        } else if (sink.headerTooLarge) {
            text = "reply headers larger than " + std::to_string(limits.maxHeader) + " bytes";
        } else if (sink.failed) {
            text = "could not keep the reply";
        }
        // The response code now holds a libcurl code, not an HTTP status: a timeout gives 28. Body
        // bytes received before the failure stay in the response.
        fail(response, static_cast<long>(result), text);
        return;
    }
    long status = 0;
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) {
        fail(response, -1, "no HTTP status");
        return;
    }
    response.setResponseCode(status);
    // Any completed reply lands here, so a 404 keeps its status, headers and body but is marked
    // unsuccessful. Its error text may be empty, as the transfer itself went well.
    response.setSucceed(status >= 200 && status <= 299);
    response.setErrorBuffer(response.isSucceed() ? std::string() : std::string(errorBuffer));
}

}  // namespace

// Held by shared pointer from the client and from each transfer thread, so the settings and locks
// outlast a client destroyed during a transfer.
struct HttpClient::Core {
    Schedule* schedule = nullptr;
    mutable Mutex settingsMutex;
    int connectTimeout GUARDED_BY(settingsMutex) = kDefaultConnectTimeout;
    int readTimeout GUARDED_BY(settingsMutex) = kDefaultReadTimeout;
    std::string caFile GUARDED_BY(settingsMutex);
    size_t maxBody GUARDED_BY(settingsMutex) = kDefaultMaxBodyBytes;
    size_t maxHeader GUARDED_BY(settingsMutex) = kDefaultMaxHeaderBytes;
    Mutex replyMutex;  // taken only to post a reply: before the scheduler's locks

    Limits limits() const
    {
        Lock lock(settingsMutex);
        return Limits{connectTimeout, readTimeout, caFile, maxBody, maxHeader};
    }

    void post(HttpClient* client, std::shared_ptr<HttpRequest> request, std::shared_ptr<HttpResponse> response)
    {
        // Without a schedule of its own, the client uses the process-wide one, looked up only when
        // a reply is ready.
        Schedule* target = schedule ? schedule : Schedule::getInstance();
        Lock lock(replyMutex);
        target->performFunctionInMainThread([client, request, response] {
            const auto& callback = request->getResponseCallback();
            if (callback) {
                callback(client, response);
            }
        });
    }
};

HttpClient* HttpClient::getInstance()
{
    static HttpClient* instance = new HttpClient;
    return instance;
}

HttpClient::HttpClient(Schedule* schedule) : core_(std::make_shared<Core>())
{
    core_->schedule = schedule;
    globalInitOnce();  // not thread-safe in libcurl: before any transfer thread exists
}

int HttpClient::transfersInFlight()
{
    InFlight& flights = InFlight::get();
    Lock lock(flights.mutex);
    return flights.count;
}

// Waits for the transfers of all clients in the process. True means their replies have been
// posted, not that the callbacks have run.
bool HttpClient::waitForTransfers(std::chrono::milliseconds timeout)
{
    InFlight& flights = InFlight::get();
    Lock lock(flights.mutex);
    // Fixed once, so early wake-ups do not lengthen the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (flights.count != 0) {
        if (!flights.idle.waitUntil(flights.mutex, deadline)) {
            // The last transfer may end just as the wait times out, so the count decides and not
            // the timeout.
            return flights.count == 0;
        }
    }
    return true;
}

void HttpClient::sendImmediate(std::shared_ptr<HttpRequest> request)
{
    if (!request) {
        return;
    }
    auto response = std::make_shared<HttpResponse>(request);
    Job job;
    job.type = request->getRequestType();
    job.url = request->getUrl();
    job.body = request->getRequestData();
    job.headers = request->getHeaders();
    job.maxBody = request->getMaxResponseBytes();
    auto core = core_;
    HttpClient* client = this;
    globalInitOnce();
    // Counted before the thread exists, so a waitForTransfers that follows this call cannot miss
    // it.
    InFlight::get().begin();
    try {
        // The core, request and response are copied into the thread, not moved, because the catch
        // below still needs them if no thread can be started.
        std::thread([core, client, request, response, job = std::move(job)]() mutable {
            {
                // Moved in here so that everything the thread holds is released before it
                // counts itself done.
                auto held = std::make_tuple(std::move(core), std::move(request), std::move(response), std::move(job));
                auto& [c, req, res, j] = held;
                try {
                    Limits limits = c->limits();
                    // A request can only tighten the client's cap: with 1000 on the client, 200
                    // gives 200, while 5000 or 0 leaves 1000.
                    if (j.maxBody != 0 && j.maxBody < limits.maxBody) {
                        limits.maxBody = j.maxBody;
                    }
                    transfer(j, limits, *res);
                } catch (...) {
                    // An exception leaving a thread's function would end the process, so it
                    // becomes an ordinary failed reply.
                    fail(*res, -1, "the transfer failed unexpectedly");
                }
                c->post(client, req, res);
            }
            InFlight::get().end();
        }).detach();
    } catch (const std::system_error&) {
        // Undoes the begin above, since no thread will do it; otherwise waitForTransfers would
        // never see zero.
        InFlight::get().end();
        // Reported, not lost: the caller's callback still runs once, on the main thread.
        fail(*response, -1, "could not start the request thread");
        core->post(client, request, response);
    }
}

void HttpClient::setTimeoutForConnect(int seconds)
{
    Lock lock(core_->settingsMutex);
    // Whole seconds. For libcurl, 0 selects its built-in connect timeout and does not mean an
    // endless wait.
    core_->connectTimeout = seconds;
}

int HttpClient::getTimeoutForConnect() const
{
    Lock lock(core_->settingsMutex);
    return core_->connectTimeout;
}

void HttpClient::setTimeoutForRead(int seconds)
{
    Lock lock(core_->settingsMutex);
    // Bounds the whole transfer, connecting included, not a single read; 0 means no limit. A long
    // download needs a value that covers all of it.
    core_->readTimeout = seconds;
}

int HttpClient::getTimeoutForRead() const
{
    Lock lock(core_->settingsMutex);
    return core_->readTimeout;
}

void HttpClient::setSSLVerification(const std::string& caFile)
{
    Lock lock(core_->settingsMutex);
    // Only chooses the certificate authority file; it does not switch verification on or off.
    core_->caFile = caFile;
}

std::string HttpClient::getSSLVerification() const
{
    Lock lock(core_->settingsMutex);
    return core_->caFile;
}

void HttpClient::setMaxBodyBytes(size_t bytes)
{
    Lock lock(core_->settingsMutex);
    // Zero here refuses any non-empty body, unlike a request's own cap, where 0 means none is set.
    core_->maxBody = bytes;
}

void HttpClient::setMaxHeaderBytes(size_t bytes)
{
    Lock lock(core_->settingsMutex);
    // The status line and line endings count towards this cap too.
    core_->maxHeader = bytes;
}

}  // namespace network
}  // namespace tolvane
