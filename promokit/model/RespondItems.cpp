#include "promokit/model/RespondItems.h"

#include <map>
#include <string>

#include "promokit/core/runtime/TypeConvert.h"
#include "promokit/model/ItemServices.h"
#include "promokit/model/ModelJson.h"
#include "promokit/model/NumberClamp.h"

namespace tolvane {
namespace {

std::string tooManyItems(const char* where)
{
    return std::string("Deserialize Error: ") + where + " holds more than " + std::to_string(kMaxListItems) + " items";
}

// The common road of every item-carrying reply: parse, the server's refusal, the reply's
// required values (all before the items, so every item gets the final ones), the optional
// values, then the items, split by whether their app is installed.
template <class Reply, class Required, class Optional, class Apply>
bool readItemReply(Reply& reply, const char* event, const std::string& body, Required&& required, Optional&& optional,
                   Apply&& apply)
{
    using Item = typename Reply::ItemType;
    JsonDoc doc;
    if (!doc.parse(body)) {
        reportJsonError(event, kJsonNullResult);
        return false;
    }
    std::string refusal;
    if (doc.serverError(refusal)) {
        reportServerError(event, refusal);
        return false;
    }
    try {
        required(doc);
    } catch (const std::runtime_error& e) {
        reportJsonError(event, e.what());
        return false;
    }
    optional(doc);

    reply.setApps(std::vector<Item>());
    if (doc.arraySize("/apps") > kMaxListItems) {
        reportJsonError(event, tooManyItems("\"/apps\""));
        return false;
    }
    std::vector<std::string> elements;
    switch (doc.arrayElements("/apps", elements)) {
        case JsonDoc::Shape::Missing: reportJsonError(event, "Deserialize Error: \"/apps\" is not found"); return false;
        case JsonDoc::Shape::Wrong:
            reportJsonError(event, "Deserialize Error: \"/apps\" value is not array");
            return false;
        case JsonDoc::Shape::Ok: break;
    }
    if (elements.empty()) return true;

    auto services = itemServices();
    std::vector<Item> apps;
    std::map<std::string, Item> installed;  // one per package, the later one wins
    for (const std::string& text : elements) {
        Item item;
        if (!item.deserialize(text)) continue;  // the item has reported why
        apply(item);
        if (services->isAppInstalled(item.getPackage()))
            installed[item.getPackage()] = item;
        else
            apps.push_back(item);
    }
    reply.setApps(apps);
    std::vector<Item> installedList = reply.getInstalledApps();
    for (const auto& entry : installed) installedList.push_back(entry.second);
    reply.setInstalledApps(installedList);
    return !reply.getApps().empty() || !reply.getInstalledApps().empty();
}

const auto kNoOptional = [](const JsonDoc&) {};

template <class Reply>
void readOptionalScreenKeys(Reply& reply, const char* event, const JsonDoc& doc)
{
    if (doc.contains("/full_close_mode")) {
        try {
            reply.setCheckEnable(doc.booleanValue("/full_close_mode"));
        } catch (const std::runtime_error&) {
            reportJsonError(event, "Deserialize Error: \"/full_close_mode\" is not found");
        }
    }
    if (doc.contains("/download_mode")) {
        try {
            reply.setDownloadMode(TypeConvert::toDownloadMode(doc.intValue("/download_mode")));
        } catch (const std::runtime_error&) {
            reportJsonError(event, "Deserialize Error: \"/download_mode\" is not found");
        }
    }
}

float readFloat(const JsonDoc& doc, const char* path)
{
    return clampToFloat(doc.doubleValue(path));
}

float readMillisecondsAsSeconds(const JsonDoc& doc, const char* path)
{
    return clampToFloat(doc.doubleValue(path) / 1000.0);
}

StoreJumpAction readJumpAction(const JsonDoc& doc)
{
    return TypeConvert::toStoreJumpAction(doc.intValue("/ios_jump_mode"));
}

template <class Reply>
void applyScreenValues(const Reply& reply, AppScreenItem& item)
{
    item.setFrame(reply.getFrame());
    item.setStartFullDelayTime(reply.getStartFullDelayTime());
    item.setStoreJumpAction(reply.getStoreJumpAction());
    item.setStoreMode(reply.getStoreMode());
}

template <class Reply>
void applyStickeeValues(const Reply& reply, AppStickeeItem& item)
{
    item.setShowClose(reply.getShowClose());
    item.setStoreJumpAction(reply.getStoreJumpAction());
}

template <class Reply, class Item>
void applyJumpAction(const Reply& reply, Item& item)
{
    item.setStoreJumpAction(reply.getStoreJumpAction());
}

bool readAcknowledgement(const char* event, const std::string& body)
{
    if (body.empty()) return true;
    JsonDoc doc;
    if (!doc.parse(body)) {
        reportJsonError(event, kJsonNullResult);
        return false;
    }
    std::string refusal;
    if (doc.serverError(refusal)) {
        reportServerError(event, refusal);
        return false;
    }
    return true;
}

}  // namespace

// --- start replies ---

bool RespondItemScreenStart::deserialize(const std::string& body)
{
    const char* event = "RespondItemScreenStart";
    return readItemReply(
        *this, event, body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setFrame(TypeConvert::toFrameType(doc.intValue("/frame")));
            setCache(doc.intValue("/cache"));
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setStartFullDelayTime(readMillisecondsAsSeconds(doc, "/full_delay_time"));
            setStoreJumpAction(readJumpAction(doc));
            setStoreMode(TypeConvert::toStoreMode(doc.intValue("/full_store_mode")));
            setStartFullShowMode(TypeConvert::toStartFullShowMode(doc.stringValue("/full_show_mode").c_str()));
        },
        [this, event](const JsonDoc& doc) { readOptionalScreenKeys(*this, event, doc); },
        [this](AppScreenItem& item) { applyScreenValues(*this, item); });
}

bool RespondItemStickeeStart::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemStickeeStart", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setSwitchTime(readFloat(doc, "/stickee_time"));
            setShowClose(doc.intValue("/stickee_close") != 0);
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppStickeeItem& item) { applyStickeeValues(*this, item); });
}

bool RespondItemAlertStart::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemAlertStart", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppAlertItem& item) { applyJumpAction(*this, item); });
}

bool RespondItemBannerStart::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemBannerStart", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setRefreshInterval(doc.intValue("/banner_time"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppBannerItem& item) { applyJumpAction(*this, item); });
}

bool RespondItemNativeStart::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemNativeStart", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppNativeItem& item) { applyJumpAction(*this, item); });
}

// --- catch replies ---

bool RespondItemScreenCatch::deserialize(const std::string& body)
{
    const char* event = "RespondItemScreenCatch";
    return readItemReply(
        *this, event, body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setFrame(TypeConvert::toFrameType(doc.intValue("/frame")));
            setCache(doc.intValue("/cache"));
            setStartFullDelayTime(readMillisecondsAsSeconds(doc, "/full_delay_time"));
            setStoreJumpAction(readJumpAction(doc));
            setStoreMode(TypeConvert::toStoreMode(doc.intValue("/full_store_mode")));
            setStartFullShowMode(TypeConvert::toStartFullShowMode(doc.stringValue("/full_show_mode").c_str()));
        },
        [this, event](const JsonDoc& doc) { readOptionalScreenKeys(*this, event, doc); },
        [this](AppScreenItem& item) { applyScreenValues(*this, item); });
}

bool RespondItemStickeeCatch::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemStickeeCatch", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setSwitchTime(readFloat(doc, "/stickee_time"));
            setShowClose(doc.intValue("/stickee_close") != 0);
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppStickeeItem& item) { applyStickeeValues(*this, item); });
}

bool RespondItemAlertCatch::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemAlertCatch", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppAlertItem& item) { applyJumpAction(*this, item); });
}

bool RespondItemBannerCatch::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemBannerCatch", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setRefreshInterval(doc.intValue("/banner_time"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppBannerItem& item) { applyJumpAction(*this, item); });
}

bool RespondItemNativeCatch::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemNativeCatch", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setMethod(readFloat(doc, "/method"));
            setCache(doc.intValue("/cache"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppNativeItem& item) { applyJumpAction(*this, item); });
}

bool RespondItemMore::deserialize(const std::string& body)
{
    return readItemReply(
        *this, "RespondItemMore", body,
        [this](const JsonDoc& doc) {
            setTime(doc.doubleValue("/time"));
            setRestartInterval(minutesToSeconds(doc.intValue("/time_interval")));
            setTrackInterval(doc.intValue("/merge_interval"));
            setStoreJumpAction(readJumpAction(doc));
        },
        kNoOptional, [this](AppMoreItem& item) { applyJumpAction(*this, item); });
}

// --- configuration downloads ---

bool RespondItemAppConfig::deserialize(const std::string& body)
{
    AppConfigItem item;
    bool ok = item.deserialize(body);
    setAppConfigItem(item);
    return ok;
}

bool RespondItemLocalCB::deserialize(const std::string& body)
{
    const char* event = "RespondItemLocalCB";
    JsonDoc doc;
    if (!doc.parse(body)) {
        reportJsonError(event, kJsonNullResult);
        return false;
    }
    if (doc.arraySize("") > kMaxListItems) {
        reportJsonError(event, tooManyItems("root value"));
        return false;
    }
    std::vector<std::string> elements;
    if (doc.arrayElements("", elements) != JsonDoc::Shape::Ok) {
        reportJsonError(event, "Deserialize Error: root value is not array");
        return false;
    }
    if (elements.empty()) return true;
    std::vector<LocalCBItem> items = getLocalCBItems();
    int accepted = 0;
    for (const std::string& text : elements) {
        LocalCBItem item;
        if (!item.deserialize(text)) continue;
        item.setSafeIndex(++accepted);
        items.push_back(item);
    }
    setLocalCBItems(items);
    return !getLocalCBItems().empty();
}

// --- acknowledgements ---

// The init reply acknowledges whatever body it gets, except the server's refusal: taking a
// refusal as done would mark the first launch as initialised for good.
bool RespondItemInit::deserialize(const std::string& body)
{
    JsonDoc doc;
    std::string refusal;
    if (!body.empty() && doc.parse(body) && doc.serverError(refusal)) {
        reportServerError("RespondItemInit", refusal);
        return false;
    }
    return true;
}

bool RespondItemShow::deserialize(const std::string& body)
{
    return readAcknowledgement("RespondItemShow", body);
}
bool RespondItemClick::deserialize(const std::string& body)
{
    return readAcknowledgement("RespondItemClick", body);
}
bool RespondItemAction::deserialize(const std::string& body)
{
    return readAcknowledgement("RespondItemAction", body);
}
bool RespondItemUserTrack::deserialize(const std::string& body)
{
    return readAcknowledgement("RespondItemUserTrack", body);
}
bool RespondItemMark::deserialize(const std::string& body)
{
    return readAcknowledgement("RespondItemMark", body);
}

}  // namespace tolvane
