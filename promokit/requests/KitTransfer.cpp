#include "promokit/requests/KitTransfer.h"

#include <memory>
#include <utility>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/Error.h"
#include "promokit/core/runtime/FileManager.h"
#include "promokit/core/runtime/HttpClient.h"
#include "promokit/core/runtime/Schedule.h"
#include "promokit/core/runtime/UserDefaultManager.h"

namespace tolvane {
namespace transfer {

void send(Method method, const std::string& url, std::vector<char> body, std::vector<std::string> headerLines,
          std::size_t maxReplyBytes, ReplyHandler handler)
{
    auto request = std::make_shared<network::HttpRequest>();
    request->setMaxResponseBytes(maxReplyBytes);
    request->setRequestType(method == Method::Get ? network::HttpRequest::Type::GET : network::HttpRequest::Type::POST);
    request->setUrl(url);
    if (!body.empty()) request->setRequestData(body);
    if (!headerLines.empty()) request->setHeaders(headerLines);
    request->setResponseCallback(
        [handler = std::move(handler)](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
            Reply reply;
            if (response) {
                reply.succeeded = response->isSucceed();
                reply.code = static_cast<int>(response->getResponseCode());
                const std::vector<char>& data = response->getResponseData();
                reply.body.assign(data.begin(), data.end());
                const std::vector<char>& headers = response->getResponseHeader();
                reply.headers.assign(headers.begin(), headers.end());
                if (response->getHttpRequest()) reply.url = response->getHttpRequest()->getUrl();
            }
            handler(reply);
        });
    network::HttpClient::getInstance()->sendImmediate(std::move(request));
}

std::string storedTag(const std::string& url)
{
    return UserDefaultManager::getInstance()->getStringForKey(url.c_str(), "");
}

void storeTag(const std::string& url, const std::string& tag)
{
    UserDefaultManager* settings = UserDefaultManager::getInstance();
    settings->setStringForKey(url.c_str(), tag);
    settings->flush();
}

void retryLater(const std::string& name, float delay, std::weak_ptr<int> alive, std::function<void()> retry)
{
    Schedule::getInstance()->schedule(
        [name, alive = std::move(alive), retry = std::move(retry)] {
            Schedule::getInstance()->unschedule(name);
            if (alive.lock()) retry();
        },
        delay, name);
}

void reportNetworkFailure(const std::string& event, int code)
{
    if (code == 6 && !DeviceInfoManager::getInstance()->getNetworkIsAvailable()) return;
    Error::handleError(Error::Domain::NetworkError, event, "Code: " + std::to_string(code));
}

bool cachedReplyFits(const std::string& path, const char* name)
{
    const long long size = FileManager::getInstance()->getFileSize(path);
    if (size <= static_cast<long long>(kMaxJsonReplyBytes)) return true;
    Error::handleError(Error::Domain::FileSystemError, name,
                       "Larger than " + std::to_string(kMaxJsonReplyBytes) + " bytes: not read");
    return false;
}

bool writeFileWhole(const std::string& data, const std::string& path)
{
    // The file service writes beside the target and renames over it once all bytes are out.
    if (path.empty() || data.empty()) return false;
    return FileManager::getInstance()->writeStringToFile(data, path);
}

}  // namespace transfer
}  // namespace tolvane
