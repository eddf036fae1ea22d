#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvane {
class Schedule;

namespace network {

class HttpClient;
class HttpResponse;

// One HTTP request: filled by the caller, wrapped in a shared pointer and handed to
// HttpClient::sendImmediate. The client reads only the type, URL, body and header lines.
class HttpRequest {
public:
    enum class Type { GET = 0, POST = 1, PUT = 2, DELETE = 3, UNKNOWN = 4 };
    using Callback = std::function<void(HttpClient*, std::shared_ptr<HttpResponse>)>;

    virtual ~HttpRequest() = default;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestData(const char* data, size_t size) { body_.assign(data, data + size); }
    void setRequestData(const std::vector<char>& data) { body_ = data; }
    const std::vector<char>& getRequestData() const { return body_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    const Callback& getResponseCallback() const { return callback_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Complete header lines, "Name: value", sent in this order.
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    // The largest reply body this request takes (decoded bytes); a longer one fails the
    // transfer. 0: the client's cap. The client's cap stays the ceiling.
    void setMaxResponseBytes(size_t bytes) { maxResponseBytes_ = bytes; }
    size_t getMaxResponseBytes() const { return maxResponseBytes_; }

private:
    Type type_ = Type::UNKNOWN;
    std::string url_;
    std::vector<char> body_;
    std::string tag_;
    Callback callback_;
    void* userData_ = nullptr;
    std::vector<std::string> headers_;
    size_t maxResponseBytes_ = 0;
};

// The outcome of one request. Succeeded only when the transfer completed with a 2xx status.
// The code is the HTTP status when a reply was read (also outside 2xx), libcurl's own error code
// when the transfer failed (then the error text is libcurl's message), and -1 when the transfer
// never started.
class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}
    virtual ~HttpResponse() = default;

    const std::shared_ptr<HttpRequest>& getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeeded_; }
    // The reply body, decoded when the server compressed it.
    const std::vector<char>& getResponseData() const { return body_; }
    // The header block of the final reply (redirects' headers are not kept), status line first.
    const std::vector<char>& getResponseHeader() const { return headers_; }
    long getResponseCode() const { return code_; }
    const std::string& getErrorBuffer() const { return errorText_; }
    const std::string& getResponseDataString() const { return dataString_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { code_ = code; }
    void setErrorBuffer(const std::string& text) { errorText_ = text; }
    std::vector<char>& responseData() { return body_; }
    std::vector<char>& responseHeader() { return headers_; }

private:
    std::shared_ptr<HttpRequest> request_;
    bool succeeded_ = false;
    std::vector<char> body_;
    std::vector<char> headers_;
    long code_ = -1;
    std::string errorText_;
    std::string dataString_;
};

// Carries every kit request: each on a detached thread of its own with a blocking libcurl
// transfer; the reply callback is then posted to the kit's main-thread queue, so it runs
// exactly once per request, on the kit's main thread, and never before sendImmediate returns.
//
// Transfers and redirects are limited to http and https, GET and DELETE follow at most
// kMaxRedirects redirects and never from https to http (such a redirect fails with code 1),
// TLS peer and host checks are always on (against the system's CAs or the CA file set here),
// and reply bodies and header blocks have a size cap.
class HttpClient {
public:
    static constexpr int kDefaultConnectTimeout = 45;
    static constexpr int kDefaultReadTimeout = 60;
    static constexpr long kMaxRedirects = 5;
    static constexpr size_t kDefaultMaxBodyBytes = 32u * 1024u * 1024u;
    static constexpr size_t kDefaultMaxHeaderBytes = 256u * 1024u;

    // The process-wide client, created on first use and never destroyed (request threads
    // outlive every caller).
    static HttpClient* getInstance();

    // Other clients are for tests: replies go to `schedule` (default: the kit's scheduler).
    explicit HttpClient(Schedule* schedule = nullptr);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns at once; a null request does nothing. libcurl's global set-up runs once, on
    // the first client's creating thread, before any transfer thread starts.
    void sendImmediate(std::shared_ptr<HttpRequest> request);

    // Transfer threads of every client that have not finished yet (reply posted and their
    // copies released).
    static int transfersInFlight();
    // Waits until no transfer thread is left or the time is up; true when none is left. A
    // program calls it before it exits, so no transfer is inside libcurl or OpenSSL while the
    // exit handlers tear them down.
    static bool waitForTransfers(std::chrono::milliseconds timeout);

    // Settings read by every transfer as it starts; any thread.
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    // The limit on the whole transfer.
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;
    // A CA bundle used as the trusted set instead of the system's; empty: the system's.
    void setSSLVerification(const std::string& caFile);
    std::string getSSLVerification() const;
    void setMaxBodyBytes(size_t bytes);
    void setMaxHeaderBytes(size_t bytes);

private:
    struct Core;  // shared with the request threads, which may outlive a test's client

    std::shared_ptr<Core> core_;
};

}  // namespace network
}  // namespace tolvane
