#pragma once
#include <functional>
#include <string>

#include "promokit/core/runtime/Singleton.h"

namespace tolvane {

class RespondItem;
class UserTracedItem;
class TracedItemInit;
class TracedItemScreenStart;
class TracedItemStickeeStart;
class TracedItemAlertStart;
class TracedItemBannerStart;
class TracedItemNativeStart;
class TracedItemScreenCatch;
class TracedItemStickeeCatch;
class TracedItemAlertCatch;
class TracedItemBannerCatch;
class TracedItemNativeCatch;
class TracedItemMore;
class TracedItemMark;
class TracedItemShowGroup;
class TracedItemClickGroup;
class TracedItemActionGroup;

// Turns the kit's requests into HTTP exchanges with the kit server and the configuration
// bucket (bases in KitEndpoints.h). Every send operation hands one request to the kit's HTTP
// client and returns at once; its callback runs exactly once, on the kit main thread, with a
// fresh reply item of the request's reply class (success false unless the exchange and the
// body were good). Failed exchanges are reported as "TLError_NetworkError" with
// "Code: <response code>"; finished ones report their respond time (RequestTimes).
// The web manager keeps no state; send operations may be called from any thread.
class WebManager : public Singleton<WebManager> {
public:
    using ReplyCallback = std::function<void(const RespondItem&)>;
    // Configuration downloads also get the raw body (empty for 304 and failures). The callback
    // answers whether it took a new body in whole (parsed and written out); only then is the
    // body's entity tag kept for the next request's revalidation.
    using ConfigReplyCallback = std::function<bool(const RespondItem&, const std::string& body)>;

    WebManager() = default;
    ~WebManager() = default;

    void sendInitRequest(const TracedItemInit& record, ReplyCallback callback);
    void sendScreenStartRequest(const TracedItemScreenStart& record, ReplyCallback callback);
    void sendStickeeStartRequest(const TracedItemStickeeStart& record, ReplyCallback callback);
    void sendAlertStartRequest(const TracedItemAlertStart& record, ReplyCallback callback);
    void sendBannerStartRequest(const TracedItemBannerStart& record, ReplyCallback callback);
    void sendNativeStartRequest(const TracedItemNativeStart& record, ReplyCallback callback);
    void sendScreenCatchRequest(const TracedItemScreenCatch& record, ReplyCallback callback);
    void sendStickeeCatchRequest(const TracedItemStickeeCatch& record, ReplyCallback callback);
    void sendAlertCatchRequest(const TracedItemAlertCatch& record, ReplyCallback callback);
    void sendBannerCatchRequest(const TracedItemBannerCatch& record, ReplyCallback callback);
    void sendNativeCatchRequest(const TracedItemNativeCatch& record, ReplyCallback callback);
    void sendMoreRequest(const TracedItemMore& record, ReplyCallback callback);
    void sendMarkRequest(const TracedItemMark& record, ReplyCallback callback);
    void sendShowRequest(const TracedItemShowGroup& record, ReplyCallback callback);
    void sendClickRequest(const TracedItemClickGroup& record, ReplyCallback callback);
    // Gzip uploads. When the body cannot be compressed (an empty text, a zlib failure) the
    // callback gets a failed item at once, on the calling thread, and nothing is sent.
    void sendActionRequest(const TracedItemActionGroup& record, ReplyCallback callback);
    void sendUserTrackRequest(const UserTracedItem& record, ReplyCallback callback);

    // GET of this app version's configuration, revalidated with the stored tag.
    void sendAppConfigRequest(ConfigReplyCallback callback);
    // GET of the local cross-promotion list `name`. A name that is not a plain file name
    // (letters, digits, '.', '_', '-', no "..") is refused: the callback gets a failed item at
    // once and nothing is sent.
    void sendLocalCBRequest(const std::string& name, ConfigReplyCallback callback);

    // The URLs of the two configuration downloads (also the keys of their stored tags).
    static std::string appConfigURL();
    static std::string localCBURL(const std::string& name);
    // Drops the stored revalidation tag of a URL, so that its next request fetches it whole.
    static void forgetStoredTag(const std::string& url);
    // Whether a local cross-promotion list name may go into a URL path.
    static bool isSafeListName(const std::string& name);
};

}  // namespace tolvane
