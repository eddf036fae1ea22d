#include "promokit/model/AppItems.h"

#include "promokit/model/ItemImage.h"
#include "promokit/model/ModelJson.h"
#include "promokit/model/NumberClamp.h"

namespace tolvane {
namespace {

// A protocol-relative URL ("//host/path") gets the http scheme.
std::string withScheme(const std::string& url)
{
    if (url.size() > 2 && url[0] == '/' && url[1] == '/') return "http:" + url;
    return url;
}

// An empty text is replaced by the localized text of the key.
std::string orLocalized(const std::string& text, const char* key)
{
    if (!text.empty()) return text;
    return itemServices()->localizedString(key);
}

}  // namespace

// --- interstitial ---

std::string AppScreenItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("package")
        .string(getPackage())
        .key("store_url")
        .string(getStoreURL())
        .key("screen_url")
        .string(getImageURL())
        .endObject();
    return finishJson(out, "AppScreenItem");
}

bool AppScreenItem::deserialize(const std::string& text)
{
    return readJsonRecord("AppScreenItem", text, [this](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setImageURL(doc.stringValue("/screen_url"));
    });
}

std::string AppScreenItem::getLocalImagePath() const
{
    return localImagePath(ImageOwner::Screen, getImageURL(), getPackage());
}

// --- stickee ---

std::string AppStickeeItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("package")
        .string(getPackage())
        .key("store_url")
        .string(getStoreURL())
        .key("stickee_url")
        .string(getImageURL())
        .key("stickee_frame")
        .integer(static_cast<int>(getStickeeFrames()))
        .key("stickee_speed")
        .integer(clampToInt(getStickeeSpeed() * 1000.0f))
        .endObject();
    return finishJson(out, "AppStickeeItem");
}

bool AppStickeeItem::deserialize(const std::string& text)
{
    return readJsonRecord("AppStickeeItem", text, [this](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setImageURL(doc.stringValue("/stickee_url"));
        setStickeeFrames(static_cast<unsigned int>(doc.intValue("/stickee_frame")));
        setStickeeSpeed(static_cast<float>(doc.intValue("/stickee_speed")) / 1000.0f);
    });
}

std::string AppStickeeItem::getLocalImagePath() const
{
    return localImagePath(ImageOwner::Stickee, getImageURL(), getPackage());
}

// --- alert ---

std::string AppAlertItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("package")
        .string(getPackage())
        .key("store_url")
        .string(getStoreURL())
        .key("icon_url")
        .string(getImageURL())
        .key("name")
        .string(getName())
        .key("popup_desc")
        .string(getDescription())
        .endObject();
    return finishJson(out, "AppAlertItem");
}

bool AppAlertItem::deserialize(const std::string& text)
{
    const char* event = "AppAlertItem";
    return readJsonRecord(event, text, [this, event](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setName(doc.stringValue("/name"));
        readSkippable(event, [&] { setImageURL(withScheme(doc.stringValue("/icon_url"))); });
        setDescription(orLocalized(doc.stringValue("/popup_desc"), "alert_description"));
    });
}

// --- banner ---

bool AppBannerItem::deserialize(const std::string& text)
{
    const char* event = "AppBannerItem";
    return readJsonRecord(event, text, [this, event](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setName(doc.stringValue("/name"));
        readSkippable(event, [&] { setImageURL(withScheme(doc.stringValue("/icon_url"))); });
        setButton(orLocalized(doc.stringValue("/button"), "more_install"));
    });
}

std::string AppBannerItem::getLocalImagePath() const
{
    return localImagePath(ImageOwner::Banner, getImageURL(), getPackage());
}

// --- native ---

std::string AppNativeItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("c_tag")
        .integer(static_cast<int>(getTag()))
        .key("c_native_img_url")
        .string(getLocalImagePath())
        .key("package")
        .string(getPackage())
        .key("store_url")
        .string(getStoreURL())
        .key("name")
        .string(getName())
        .key("native_desc")
        .string(getDescription())
        .key("native_img_url")
        .string(getImageURL())
        .key("button")
        .string(getButton())
        .endObject();
    return finishJson(out, "AppNativeItem");
}

bool AppNativeItem::deserialize(const std::string& text)
{
    const char* event = "AppNativeItem";
    return readJsonRecord(event, text, [this, event](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setName(doc.stringValue("/name"));
        setDescription(doc.stringValue("/native_desc"));
        readSkippable(event, [&] { setImageURL(withScheme(doc.stringValue("/native_img_url"))); });
        setButton(orLocalized(doc.stringValue("/button"), "more_install"));
    });
}

std::string AppNativeItem::getLocalImagePath() const
{
    return localImagePath(ImageOwner::Native, getImageURL(), getPackage());
}

// --- more games ---

std::string AppMoreItem::serialize() const
{
    JsonOut out;
    out.startObject()
        .key("package")
        .string(getPackage())
        .key("store_url")
        .string(getStoreURL())
        .key("icon_url")
        .string(getImageURL())
        .key("name")
        .string(getName())
        .endObject();
    return finishJson(out, "AppMoreItem");
}

bool AppMoreItem::deserialize(const std::string& text)
{
    const char* event = "AppMoreItem";
    return readJsonRecord(event, text, [this, event](const JsonDoc& doc) {
        setPackage(doc.stringValue("/package"));
        setStoreURL(doc.stringValue("/store_url"));
        setName(doc.stringValue("/name"));
        readSkippable(event, [&] { setImageURL(withScheme(doc.stringValue("/icon_url"))); });
    });
}

}  // namespace tolvane
