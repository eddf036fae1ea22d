#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the requests and downloads of the placements share: one HTTP exchange over the kit's
// client, the stored revalidation tags and the network failure report.
namespace tolvane {
namespace transfer {

// What the reply handlers read of a finished exchange.
struct Reply {
    bool succeeded = false;  // transfer completed with a status from 200 to 299
    int code = -1;           // HTTP status, or the transfer's own error code
    std::string body;
    std::string headers;  // every received header line, as received
    std::string url;      // URL of the request answered
};

using ReplyHandler = std::function<void(const Reply&)>;

enum class Method { Get, Post };

// The largest reply body of each kind the kit takes (decoded bytes); a longer reply fails its
// transfer (code 63 or 23) and is reported like any failed exchange. The kit's JSON replies
// (server replies, configuration files, statistics acknowledgements) are a few KiB; a list at
// kMaxListItems items stays well under 1 MiB. Pictures are a few hundred KiB.
constexpr std::size_t kMaxJsonReplyBytes = 1024u * 1024u;
constexpr std::size_t kMaxImageReplyBytes = 4u * 1024u * 1024u;

// Hands one request to the kit's HTTP client; the handler runs once on the kit main thread.
void send(Method method, const std::string& url, std::vector<char> body, std::vector<std::string> headerLines,
          std::size_t maxReplyBytes, ReplyHandler handler);

// The tag stored under a URL, empty when none.
std::string storedTag(const std::string& url);
// Stores (or, with the empty text, drops) the tag of a URL and flushes the settings.
void storeTag(const std::string& url, const std::string& tag);

// One-shot retry: after `delay` seconds the timer `name` removes itself and, while `alive`
// still holds (its owner is not destroyed), runs `retry` on the kit main thread.
void retryLater(const std::string& name, float delay, std::weak_ptr<int> alive, std::function<void()> retry);

// "Code: <code>" as a NetworkError of the event, except for an unresolved host (6) while the
// device reports no network: an offline device reports nothing for that.
void reportNetworkFailure(const std::string& event, int code);

}  // namespace transfer
}  // namespace tolvane

namespace tolvane {
namespace transfer {

// Whether a cached reply at `path` is small enough to read (within kMaxJsonReplyBytes); a larger
// one is reported as a "TLError_FileSystemError" of the file `name` and must not be parsed.
bool cachedReplyFits(const std::string& path, const char* name);

// Replaces the file with the whole text, or leaves it as it was (the file service writes a
// temporary file and renames it into place). False when the text is empty or a step fails.
bool writeFileWhole(const std::string& data, const std::string& path);

}  // namespace transfer
}  // namespace tolvane
