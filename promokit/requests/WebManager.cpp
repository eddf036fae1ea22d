/*
 * Sends the kit's requests and turns each answer into a typed reply item. Every public send
 * operation pairs a request kind with a reply class and goes through one of three templates: plain
 * JSON upload, gzip upload or configuration download. The template notes the time, hands the
 * exchange to transfer::send() and leaves behind a handler that reports the duration or the
 * failure and then runs the caller's callback. Configuration downloads also carry an entity tag,
 * which is stored only after the callback has accepted the body.
 */
#include "promokit/requests/WebManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "promokit/core/runtime/DeviceInfoManager.h"
#include "promokit/core/runtime/ZipUtil.h"
#include "promokit/model/RespondItems.h"
#include "promokit/model/TracedItems.h"
#include "promokit/model/UserTracedItems.h"
#include "promokit/requests/EntityTag.h"
#include "promokit/requests/KitEndpoints.h"
#include "promokit/requests/KitTransfer.h"
#include "promokit/requests/RequestTimes.h"

namespace tolvane {
namespace {

// One request kind: where it goes and the names its respond time and failures carry.
struct Kind {
    // Appended to the kit server's base. It is empty for the two configuration kinds, whose full
    // URLs come from appConfigURL() and localCBURL().
    const char* path;
    // Reaches the listener behind a prefix, so "ScreenStart" arrives as "TLRequest_ScreenStart".
    const char* timeName;
    const char* errorEvent;
};

const Kind kInit{"app/init", "Init", "Init Request"};
// The five start kinds share one path, as do the five catch kinds below. Kind tells them apart
// only in time and error reports.
const Kind kScreenStart{"app/start", "ScreenStart", "Screen Start Request"};
const Kind kStickeeStart{"app/start", "StickeeStart", "Stickee Start Request"};
const Kind kAlertStart{"app/start", "AlertStart", "Alert Start Request"};
const Kind kBannerStart{"app/start", "BannerStart", "Banner Start Request"};
const Kind kNativeStart{"app/start", "NativeStart", "Native Start Request"};
const Kind kScreenCatch{"app/catch", "ScreenCatch", "Screen Catch Request"};
const Kind kStickeeCatch{"app/catch", "StickeeCatch", "Stickee Catch Request"};
const Kind kAlertCatch{"app/catch", "AlertCatch", "Alert Catch Request"};
const Kind kBannerCatch{"app/catch", "BannerCatch", "Banner Catch Request"};
const Kind kNativeCatch{"app/catch", "NativeCatch", "Native Catch Request"};
const Kind kMore{"app/more", "More", "More Request"};
const Kind kMark{"app/mark", "Mark", "Mark Request"};
const Kind kShow{"app/show", "Show", "Show Request"};
const Kind kClick{"app/click", "Click", "Click Request"};
const Kind kAction{"app/action", "Action", "Action Request"};
// The time name contains a space, so the listener sees "TLRequest_User Track".
const Kind kUserTrack{"track/event", "User Track", "User Track Request"};
const Kind kAppConfig{"", "AppConfig", "AppConfig Request"};
const Kind kLocalCB{"", "LocalCB", "LocalCB Request"};

// Reply handler of the JSON and gzip kinds: every body is read by its reply class. The init
// reader takes any body but the server's refusal, so a refused init keeps the gate closed.
template <class Reply>
transfer::ReplyHandler jsonReplyHandler(const Kind& kind, WebManager::ReplyCallback callback, double sent)
{
    // The handler runs after the send function has returned, so it owns copies of the kind and the
    // callback and refers to nothing on the caller's stack.
    return [kind, callback = std::move(callback), sent](const transfer::Reply& r) {
        Reply item;
        if (r.succeeded) {
            RequestTimes::reportSince(kind.timeName, sent);
            // A finished exchange reports its time even when the body cannot be read. That case
            // shows only as success false in the item and is not reported as a network failure.
            item.setSuccess(item.deserialize(r.body));
        } else {
            transfer::reportNetworkFailure(kind.errorEvent, r.code);
        }
        // The item lives only as long as this handler, so a callback that needs its data later
        // must copy it.
        callback(item);
    };
}

template <class Reply>
void sendJson(const Kind& kind, const Serializable& record, WebManager::ReplyCallback callback)
{
    std::string text = record.serialize();
    std::vector<char> body(text.begin(), text.end());
    // Read after serializing, so the reported time covers the exchange and not the preparation of
    // the body.
    double sent = RequestTimes::now();
    transfer::send(transfer::Method::Post, kitEndpoints().kitServer + kind.path, std::move(body), {},
                   transfer::kMaxJsonReplyBytes, jsonReplyHandler<Reply>(kind, std::move(callback), sent));
}

template <class Reply>
void sendGzip(const Kind& kind, const Serializable& record, WebManager::ReplyCallback callback)
{
    std::vector<unsigned char> packed;
    // No exchange takes place on this path, so neither a time nor a network failure is reported.
    if (!ZipUtil::gzipCompress(record.serialize(), packed)) {
        Reply failed;
        callback(failed);
        return;
    }
    // The length is that of the packed bytes, since those are what is sent.
    std::vector<std::string> headers{"Content-Encoding: gzip", "Content-Length: " + std::to_string(packed.size())};
    std::vector<char> body(packed.begin(), packed.end());
    double sent = RequestTimes::now();
    transfer::send(transfer::Method::Post, kitEndpoints().kitServer + kind.path, std::move(body), std::move(headers),
                   transfer::kMaxJsonReplyBytes, jsonReplyHandler<Reply>(kind, std::move(callback), sent));
}

// GET of a configuration file, revalidated with the tag of its last whole reply. A new tag is
// kept only once the caller has parsed and written the body, so that a body lost on the way
// to disk is fetched again instead of being answered with 304.
template <class Reply>
void sendConfig(const Kind& kind, const std::string& url, WebManager::ConfigReplyCallback callback)
{
    std::vector<std::string> headers;
    std::string tag = transfer::storedTag(url);
    // Without a stored tag the request carries no condition and asks for the whole file.
    if (!tag.empty()) headers.push_back(ifNoneMatchLine(tag));
    double sent = RequestTimes::now();
    transfer::send(transfer::Method::Get, url, {}, std::move(headers), transfer::kMaxJsonReplyBytes,
                   [kind, callback = std::move(callback), sent](const transfer::Reply& r) {
                       Reply item;
                       if (r.succeeded) {
                           RequestTimes::reportSince(kind.timeName, sent);
                           std::string newTag = entityTagOfHeaders(r.headers);
                           item.setUseCache(false);
                           item.setSuccess(item.deserialize(r.body));
                           // The callback has to run before the tag is stored, because its answer
                           // is one of the three conditions. If the body is unreadable, was not
                           // kept or came without a tag, the tag stored earlier is left as it is.
                           bool kept = callback(item, r.body);
                           if (item.getSuccess() && kept && !newTag.empty()) transfer::storeTag(r.url, newTag);
                       } else if (r.code == 304) {
                           RequestTimes::reportSince(kind.timeName, sent);
                           item.setSuccess(true);
                           item.setUseCache(true);
                           callback(item, std::string());
                       } else {
                           transfer::reportNetworkFailure(kind.errorEvent, r.code);
                           // The callback's answer is ignored here, since there is no new tag to
                           // store.
                           callback(item, std::string());
                       }
                   });
}

}  // namespace

// In this and the following operations the template argument fixes the class of the item passed to
// the callback. A callback that casts to another class would not find its type, so the kind and
// the reply class have to be changed together.
void WebManager::sendInitRequest(const TracedItemInit& record, ReplyCallback callback)
{
    sendJson<RespondItemInit>(kInit, record, std::move(callback));
}
void WebManager::sendScreenStartRequest(const TracedItemScreenStart& record, ReplyCallback callback)
{
    sendJson<RespondItemScreenStart>(kScreenStart, record, std::move(callback));
}
void WebManager::sendStickeeStartRequest(const TracedItemStickeeStart& record, ReplyCallback callback)
{
    sendJson<RespondItemStickeeStart>(kStickeeStart, record, std::move(callback));
}
void WebManager::sendAlertStartRequest(const TracedItemAlertStart& record, ReplyCallback callback)
{
    sendJson<RespondItemAlertStart>(kAlertStart, record, std::move(callback));
}
void WebManager::sendBannerStartRequest(const TracedItemBannerStart& record, ReplyCallback callback)
{
    sendJson<RespondItemBannerStart>(kBannerStart, record, std::move(callback));
}
void WebManager::sendNativeStartRequest(const TracedItemNativeStart& record, ReplyCallback callback)
{
    sendJson<RespondItemNativeStart>(kNativeStart, record, std::move(callback));
}
void WebManager::sendScreenCatchRequest(const TracedItemScreenCatch& record, ReplyCallback callback)
{
    sendJson<RespondItemScreenCatch>(kScreenCatch, record, std::move(callback));
}
void WebManager::sendStickeeCatchRequest(const TracedItemStickeeCatch& record, ReplyCallback callback)
{
    sendJson<RespondItemStickeeCatch>(kStickeeCatch, record, std::move(callback));
}
void WebManager::sendAlertCatchRequest(const TracedItemAlertCatch& record, ReplyCallback callback)
{
    sendJson<RespondItemAlertCatch>(kAlertCatch, record, std::move(callback));
}
void WebManager::sendBannerCatchRequest(const TracedItemBannerCatch& record, ReplyCallback callback)
{
    sendJson<RespondItemBannerCatch>(kBannerCatch, record, std::move(callback));
}
void WebManager::sendNativeCatchRequest(const TracedItemNativeCatch& record, ReplyCallback callback)
{
    sendJson<RespondItemNativeCatch>(kNativeCatch, record, std::move(callback));
}
void WebManager::sendMoreRequest(const TracedItemMore& record, ReplyCallback callback)
{
    sendJson<RespondItemMore>(kMore, record, std::move(callback));
}
void WebManager::sendMarkRequest(const TracedItemMark& record, ReplyCallback callback)
{
    sendJson<RespondItemMark>(kMark, record, std::move(callback));
}
void WebManager::sendShowRequest(const TracedItemShowGroup& record, ReplyCallback callback)
{
    sendJson<RespondItemShow>(kShow, record, std::move(callback));
}
void WebManager::sendClickRequest(const TracedItemClickGroup& record, ReplyCallback callback)
{
    sendJson<RespondItemClick>(kClick, record, std::move(callback));
}
// This and the user track request are the two uploads sent compressed; the other uploads go out as
// plain JSON.
void WebManager::sendActionRequest(const TracedItemActionGroup& record, ReplyCallback callback)
{
    sendGzip<RespondItemAction>(kAction, record, std::move(callback));
}
void WebManager::sendUserTrackRequest(const UserTracedItem& record, ReplyCallback callback)
{
    sendGzip<RespondItemUserTrack>(kUserTrack, record, std::move(callback));
}

void WebManager::sendAppConfigRequest(ConfigReplyCallback callback)
{
    sendConfig<RespondItemAppConfig>(kAppConfig, appConfigURL(), std::move(callback));
}

void WebManager::sendLocalCBRequest(const std::string& name, ConfigReplyCallback callback)
{
    // LocalCBManagerAux::start() makes the same check, but this operation is public and can be
    // reached without it. The callback runs on the calling thread before this function returns.
    if (!isSafeListName(name)) {
        RespondItemLocalCB refused;
        callback(refused, std::string());
        return;
    }
    sendConfig<RespondItemLocalCB>(kLocalCB, localCBURL(name), std::move(callback));
}

// For package "game" and version "1.4" the URL is the base followed by "game/1.4.json". No
// separator is put after the base. A new app version has its own URL and therefore its own stored
// tag.
std::string WebManager::appConfigURL()
{
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    return kitEndpoints().appConfig + device->getPackageName() + "/" + device->getAppVersion() + ".json";
}

// The name is inserted as it stands, so it should have passed isSafeListName() first.
std::string WebManager::localCBURL(const std::string& name)
{
    return kitEndpoints().localCB + DeviceInfoManager::getInstance()->getOSName() + "/" + name + ".json";
}

void WebManager::forgetStoredTag(const std::string& url)
{
    // sendConfig() treats an empty tag as none and leaves out the condition header.
    transfer::storeTag(url, std::string());
}

// "list_2.1" passes, while "a/b" fails on the slash and "a..b" on the double dot. The character
// ranges are written out, so the result does not depend on the locale, and bytes outside ASCII are
// refused.
bool WebManager::isSafeListName(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace tolvane
